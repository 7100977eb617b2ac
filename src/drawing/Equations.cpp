// Equation typesetting on top of the text, line and command primitives.
#include "drawing/Equations.h"

#include "drawing/Commands.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace drawing {

namespace {

const QString kVerdana = QStringLiteral("Verdana");

// Rounds halves to even and raises Overflow outside the 16-bit range; positions and widths in this
// file pass through it or sum16.
int round16(double v) { return vb::checkedInt16(v); }
// Adds in long long, so the range check sees the true sum. In nested calls each partial sum has to
// fit as well.
int sum16(long long a, long long b) { return vb::checkedInt16(a + b); }

// Turns a distance in picture units into caller units, for a y that will be multiplied by YScale
// again when it is printed.
double dividedByYScale(double v) {
    if (YScale == 0) vb::raise(vb::ErrorCode::DivisionByZero);
    return v / YScale;
}

// Must run before textWidth or textHeight, which measure in whatever font the picture has.
void formulaFont(int size, int bold) { setTextFont(kVerdana, fontPoints(size), bold != 0); }

QString namePart(const QString& name, int equals) { return equals != 0 ? name + QStringLiteral(" = ") : name; }

// Prints at a picture point without moving to the next line.
void printPiece(double x, double y, const QString& text) {
    if (text.isEmpty()) return;
    auto& p = picture();
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(text, false);
}

// The widths of numerator and denominator, the bar length and the indent of each.
struct FractionLayout {
    int bar = 0, numeratorIndent = 0, denominatorIndent = 0;
};

// The shorter text is centred on the longer: widths 80 and 50 give a bar of 80 and a denominator
// indent of 15. Equal widths give two indents of 0.
FractionLayout layout(int numeratorWidth, int denominatorWidth) {
    FractionLayout f;
    const int indent = round16(std::abs(numeratorWidth - denominatorWidth) / 2.0);
    if (numeratorWidth > denominatorWidth) {
        f.bar = numeratorWidth;
        f.denominatorIndent = indent;
    } else {
        f.bar = denominatorWidth;
        f.numeratorIndent = indent;
    }
    return f;
}

// The rest must not begin with a digit, which would run into the colour: in "c12f5" the number
// ends at f.
QString radical(int colour, const QString& rest) { return QStringLiteral("c") + IntegerText(colour) + rest; }

// A text's plain head, its one "sub(...)" or "sup(...)" group and the tail after it, with the group's lowering
// (positive) or raising per point of size; an unclosed group raises VbError.
struct SubSupParts {
    QString head, group, tail;
    double shift = 0;
};

// "Vsub(in) x" splits into "V", "in" and " x". A "sub(" is sought first, so a "sup(" in the same
// text stays plain text, and the group ends at the first closing bracket, so brackets cannot nest.
// Without a group the whole text is the head.
SubSupParts subSupParts(const QString& text) {
    SubSupParts parts;
    const QString t = vb::Trim(text);
    parts.head = t;
    qsizetype at = t.indexOf(QStringLiteral("sub("));
    if (at >= 0) {
        // The shift is multiplied by the size when printing: at YScale 1, size 8 lowers the group
        // by 2 units.
        parts.shift = 0.25 * YScale;
    } else {
        at = t.indexOf(QStringLiteral("sup("));
        if (at >= 0) parts.shift = -0.25 * YScale;
    }
    if (at >= 0) {
        const qsizetype close = t.indexOf(u')', at + 4);
        if (close < 0) vb::raise(vb::ErrorCode::InvalidCall, QStringLiteral("A sub- or superscript is not closed"));
        parts.head = t.left(at);
        parts.group = t.mid(at + 4, close - at - 4);
        parts.tail = t.mid(close + 1);
    }
    return parts;
}

}  // namespace

// Measures all three parts in the full-size font, which matches the width PrintSubSupText reports,
// so a caller can lay out before printing. It leaves that font set on the picture.
int SubSupTextWidth(const QString& text, Int16 size, bool bold) {
    const SubSupParts parts = subSupParts(text);
    setTextFont(kVerdana, fontPoints(size), bold);
    return round16(textWidth(parts.group) + textWidth(parts.head) + textWidth(parts.tail));
}

// The bold argument comes in as a flag and goes out as the width. It may be overwritten only after
// the last setTextFont, which still needs the flag.
void PrintSubSupText(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold) {
    auto& p = picture();
    SetColour(colour);
    const int X = pictureX(x);
    const int Y = pictureY(y);
    const SubSupParts parts = subSupParts(text);
    const QString &head = parts.head, &group = parts.group, &tail = parts.tail;
    const double shift = parts.shift;

    const int points = fontPoints(size);
    setTextFont(kVerdana, points, bold != 0);
    const double headWidth = textWidth(head);
    const double tailWidth = textWidth(tail);
    const double groupFullWidth = textWidth(group);
    printPiece(X, Y, head);

    // The group is one point smaller and is measured again in that font, since the tail must start
    // where the small text ends.
    setTextFont(kVerdana, points - 1, bold != 0);
    const double groupWidth = textWidth(group);
    printPiece(X + headWidth, Y + double(size) * shift, group);

    setTextFont(kVerdana, points, bold != 0);
    printPiece(X + headWidth + groupWidth, Y, tail);

    // Counts the group at its full-size width, so the reported width can exceed what was printed
    // by a little.
    const int width = round16(groupFullWidth + headWidth + tailWidth);
    bold = width;
    // Leaves the pen at a picture x, with XOffset included; PrintReciprocalSum takes the offset
    // off again.
    p.CurrentX = sum16(X, width);
    p.ForeColor = Qt::black;
}

void PrintFraction(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                   const QString& numerator, const QString& denominator, int& bold) {
    // Kept because bold is overwritten at the end with a position. The int(flag) arguments pass a
    // plain value, so the widths of those texts do not come back.
    const int flag = bold;
    formulaFont(size, flag);
    const int N = round16(textWidth(numerator));
    const int D = round16(textWidth(denominator));
    // Serves both as the gap before the bar and as its drop below y. It shrinks with zoom: size 8
    // gives 8 at step 0, and at step 3 gives 6.5 and so 6.
    const int f = round16(double(size) - vb::roundHalfEven(ZoomStep) / 2);

    int t = flag;
    PrintSubSupText(x, y, namePart(name, equals), colour, size, t);
    const FractionLayout fl = layout(N, D);
    const int left = sum16(sum16(x, t), f);

    // For y 100, size 8 and no zoom at YScale 1, the bar lies at 107, the numerator at 90 and the
    // denominator at 108.
    DrawLine(0, left, double(y) + double(f) - 1, 0, fl.bar, 0, colour, QString());
    PrintText(sum16(left, fl.numeratorIndent), FractionNumeratorY(y, size), numerator, colour, size, int(flag),
              PlainText);
    PrintText(sum16(left, fl.denominatorIndent), FractionDenominatorY(y, size), denominator, colour, size, int(flag),
              PlainText);

    // What goes back is the right end of the bar, not a width. It is a caller x without XOffset,
    // and CurrentX gets the same value so that the next fraction can follow on.
    bold = sum16(left, fl.bar);
    picture().CurrentX = bold;
}

// The rise of twice f is divided by YScale because y is scaled later; the numerator so stays the
// same number of picture units above the bar at any scale.
int FractionNumeratorY(Int16 y, Int16 size) {
    const int f = round16(double(size) - vb::roundHalfEven(ZoomStep) / 2);
    return round16(double(y) + double(f) - 2 - dividedByYScale(2.0 * double(f)));
}

int FractionDenominatorY(Int16 y, Int16 size) {
    return sum16(y, round16(double(size) - vb::roundHalfEven(ZoomStep) / 2));
}

// Counts the gap before the bar and the bar itself, but no name. It must use the same font and gap
// as PrintFraction to agree with it.
int FractionWidth(Int16 size, const QString& numerator, const QString& denominator, int bold) {
    formulaFont(size, bold);
    const int N = round16(textWidth(numerator));
    const int D = round16(textWidth(denominator));
    const int f = round16(double(size) - vb::roundHalfEven(ZoomStep) / 2);
    return sum16(f, layout(N, D).bar);
}

void PrintReciprocalSum(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 ignored,
                        const QString& a, const QString& b, const QString& c, int& bold) {
    const int flag = bold;
    // The line height is taken at the point size fontPoints gives for 8, whatever size is passed.
    setTextFont(kVerdana, vb::checkedInt16(vb::roundHalfEven(ZoomStep) + 9), false);
    const int h = round16(textHeight(name));

    PrintSubSupText(x, int(y) - h, name + QStringLiteral(" = "), colour, size, int(flag));
    auto& p = picture();
    // PrintSubSupText left a picture x, so the offset comes off here. The later reads of CurrentX
    // follow PrintFraction, which leaves a caller x, and need no such correction.
    const int l = round16(p.CurrentX - XOffset);
    PrintFraction(l, y, size, QString(), colour, 0, QStringLiteral("1"), a, int(flag));
    PrintFraction(round16(p.CurrentX + 10), y, size, QStringLiteral("+"), colour, 0, QStringLiteral("1"), b,
                  int(flag));
    PrintFraction(round16(p.CurrentX + 10), y, size, QStringLiteral("+"), colour, 0, QStringLiteral("1"), c,
                  int(flag));
    // The span from the first fraction's start to the end of the last bar; it sets the length of
    // the outer bar and the place of the "1" above it.
    const int u = round16(p.CurrentX - l);

    PrintText(round16(l + u / 2.0), round16(double(y) - dividedByYScale(1.8 * double(h))), QStringLiteral("1"),
              colour, size, bold, PlainText);
    DrawLine(0, double(l) + double(h) / 2, double(y) - double(h) / 2, 0, u, 0, colour, QString());
    bold = round16(p.CurrentX);
}

void PrintSquareRoot(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                     const QString& radicand, Int16 bold) {
    formulaFont(size, bold);
    // The middle of the text line. Size 8 at y 100 gives 104 and a top of 100 again.
    const int m = round16(double(size) / 2 + double(y));
    const int top = round16(double(m) - double(size) / 2);

    // Goes in as the bold flag and comes out as the width of the name part, as radicandWidth does
    // for the radicand.
    int w = bold;
    PrintSubSupText(x, top, namePart(name, equals), colour, size, w);
    int radicandWidth = bold;
    PrintText(sum16(sum16(x, w), 2 * size), top, radicand, colour, size, radicandWidth, PlainText);
    // The overline starts before the radicand, so it is longer by size: a radicand 40 wide with
    // size 8 gives 48.
    const int R = round16(double(size) + double(radicandWidth));

    // For size 8, colour 0 and R 48 the commands are "c0f5 m+5,-20r48": a stroke down, a steep
    // rise, then the overline. The number after the comma ends at r, which the scan then takes as
    // its own command.
    DrawCommands(double(sum16(x, w)) + double(size) / 4, sum16(m, size),
                 radical(colour, QStringLiteral("f5 m+5,-") + IntegerText(round16(2.5 * double(size))) +
                                     QStringLiteral("r") + IntegerText(R)));
}

void PrintRootOfFraction(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                         const QString& numerator, const QString& denominator, int& bold) {
    const int flag = bold;
    formulaFont(size, flag);
    const int N = round16(textWidth(numerator));
    const int D = round16(textWidth(denominator));
    const int h = round16(textHeight(name));
    // The height of the fraction bar. With h 14 and y 100 it is 107, the numerator prints at 95
    // and the denominator at 108.
    const int t = round16(double(h) / 2 + double(y));

    // Bold comes back as the width of the name part and keeps that value on return, unlike in
    // PrintFraction, which returns a right end.
    PrintText(x, round16(double(t) - double(h) / 2), namePart(name, equals), colour, size, bold, PlainText);
    const int C = bold;
    const FractionLayout fl = layout(N, D);
    const int left = sum16(sum16(x, C), h);

    PrintText(sum16(left, fl.numeratorIndent), sum16(t, 2 - h), numerator, colour, size, int(flag), PlainText);
    PrintText(sum16(left, fl.denominatorIndent), sum16(t, 1), denominator, colour, size, int(flag), PlainText);
    DrawLine(0, left, t, 0, fl.bar, 0, colour, QString());
    // The root encloses the whole fraction: the rise is 1.8 times the text height, 25 for h 14,
    // and the overline runs 5 units longer than the bar.
    DrawCommands(sum16(x, C), double(t) + double(h) / 2,
                 radical(colour, QStringLiteral("f5 m+5,-") + IntegerText(round16(1.8 * double(h))) +
                                     QStringLiteral("r") + IntegerText(sum16(fl.bar, 5))));
}

void PrintFractionOverRoot(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                           const QString& numerator, const QString& denominator, int& bold) {
    const int flag = bold;
    formulaFont(size, flag);
    const int N = round16(textWidth(numerator));
    const int D = round16(textWidth(denominator));
    const int h = round16(textHeight(name));
    const int o = round16(double(h) / 2 + double(y));

    PrintText(x, round16(double(o) - double(h) / 2), namePart(name, equals), colour, size, bold, PlainText);
    const int A = bold;
    // The bar must cover the wider text, and its length also serves as the overline, which here
    // covers the denominator alone.
    const FractionLayout fl = layout(N, D);
    const int left = sum16(sum16(x, A), h);

    PrintText(sum16(left, fl.numeratorIndent), sum16(o, -h), numerator, colour, size, int(flag), PlainText);
    // Set a third of the text height below the bar to leave room for the overline; the numerator
    // stands a full height above it.
    PrintText(sum16(left, fl.denominatorIndent), round16(double(o) + double(h) / 3), denominator, colour, size,
              int(flag), PlainText);
    DrawLine(0, left, o, 0, fl.bar, 0, colour, QString());
    DrawCommands(double(sum16(x, A)) + double(h) / 3, sum16(o, h),
                 radical(colour, QStringLiteral(" f5 m+5,-18 r") + IntegerText(fl.bar)));
}

int PrintTextThenRoot(Int16 x, Int16 y, const QString& lead, const QString& radicand, int colour, Int16 size,
                      Int16 bold) {
    int leadWidth = bold;
    PrintText(x, y, lead, colour, size, leadWidth, PlainText);
    // The tick takes 3 units down and the rise 5 across; the radicand stands 3 units clear of the rise.
    const int tick = sum16(sum16(x, leadWidth), 3);
    // The 11 is the 3 of the tick, the 5 of the rise and the 3 of clearance.
    const int radicandX = sum16(tick, 11);
    int radicandWidth = bold;
    PrintText(radicandX, y, radicand, colour, size, radicandWidth, PlainText);
    // The overline starts 3 units before the radicand, so 5 more than its width reaches 2 beyond
    // its end.
    const int bar = sum16(radicandWidth, 5);
    DrawCommands(tick, sum16(y, 11), radical(colour, QStringLiteral(" m+3,+3 m+5,-15 R") + IntegerText(bar)));
    // Returns the x where the overline ends. With x 100, a lead 20 wide and a radicand 30 wide,
    // tick is 123, bar is 35 and the result is 166.
    return sum16(sum16(tick, 8), bar);
}

void SigmaSymbol(Int16 x, Int16 y, int colour) {
    const int width = ZoomStep == 2 ? 2 : 1;
    // Drawing starts at the upper right hook, runs left, down to the middle and back, then right
    // to the lower hook. The sideways moves cancel, so the pen ends at x, 5 units below y at
    // YScale 1.
    DrawCommands(x, y, QStringLiteral("c") + IntegerText(colour) + QStringLiteral("w") + IntegerText(width) +
                           QStringLiteral(" m-1,-2 l7 f5 g5 r7 m+1,-3"));
}

void DrawBrace(Int16 x, Int16 y, Int16 n, int colour, const QString& label1, const QString& label2,
               const QString& label3, Int16 bold) {
    // The two halves mirror each other around the point, 10 units right of x. The full height is
    // 2n + 20: n 9 gives 38, with the point 19 below y.
    DrawCommands(x, y, QStringLiteral("c") + IntegerText(colour) + QStringLiteral("f5 d") + IntegerText(n) +
                           QStringLiteral(" f5 g5 d") + IntegerText(n) + QStringLiteral(" g5"));
    // The label rows hang on this fixed middle, not on n: at YScale 1 they print at y, y + 14 and
    // y + 28. The 19 matches the point of a brace with n 9.
    const int u = round16(double(y) + 19 * YScale);
    const int labelX = sum16(sum16(x, n), 7);
    PrintText(labelX, round16(double(u) - 19 * YScale), label1, colour, 8, int(bold), PlainText);
    PrintText(labelX, round16(double(u) - 5 * YScale), label2, colour, 8, int(bold), PlainText);
    PrintText(labelX, round16(double(u) + 9 * YScale), label3, colour, 8, int(bold), PlainText);
}

}  // namespace drawing
