// The drawing-command interpreter.
#include "drawing/Commands.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace drawing {

namespace {

// Limited to ASCII digits; QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads a number from the start of text: an optional sign, digits, an optional point and digits. It stops at the
// first character that cannot continue the number and never reads an exponent, so "c12e5" is colour 12 and then
// a move e5. No number reads as 0.
double readNumber(const QString& text, qsizetype from = 0) {
    qsizetype i = from;
    const qsizetype n = text.size();
    QString num;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) num.append(text[i++]);
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        num.append(text[i++]);
        digits = true;
    }
    // Digits may stand on either side of the point: "5." reads 5 and ".5" reads 0.5, while a lone
    // sign or point leaves digits false and reads 0.
    if (i < n && text[i] == u'.') {
        num.append(text[i++]);
        while (i < n && isDigit(text[i])) {
            num.append(text[i++]);
            digits = true;
        }
    }
    if (!digits) return 0.0;
    const double v = num.toDouble();
    // A run of digits too long for a double converts to infinity, which must not reach the
    // coordinates.
    if (!std::isfinite(v)) vb::raise(vb::ErrorCode::Overflow);
    return v;
}

bool isCommand(QChar c) {
    switch (c.unicode()) {
    case u'u': case u'd': case u'l': case u'r': case u'e': case u'f': case u'g': case u'h':
    case u'm': case u'c': case u'w': case u'y': case u's':
        return true;
    default:
        return false;
    }
}

}  // namespace

void DrawCommands(double x, double y, const QString& commands) {
    auto& p = picture();
    // The added trailing space guarantees that the search for an argument's end succeeds for the
    // last command too, and lower-casing lets capitals such as the R in PrintTextThenRoot work.
    const QString s = u' ' + vb::Trim(commands).toLower() + u' ';
    // The pen is kept in picture coordinates: the offset goes in once, here, while the scale is
    // applied to the start and to each vertical step.
    double px = x + double(XOffset);
    double py = y * YScale;
    int k = 1;
    bool draw = true, move = true;

    // In "f5r10" the argument of f is "5r10", of which readNumber takes 5; the scan then passes
    // over the 5, which is no command, and finds r with its 10.
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (ch == u'b') draw = false;
        else if (ch == u'n') move = false;
        else if (ch == u' ') draw = move = true;
        if (!isCommand(ch)) continue;

        // The argument runs to the next space; the scan itself goes on inside it, character by character.
        const qsizetype space = s.indexOf(u' ', i);
        const QString arg = s.mid(i + 1, space - i - 1);
        double dx = 0, dy = 0;
        switch (ch.unicode()) {
        case u'c': SetColour(vb::clng(readNumber(arg))); continue;
        case u'w': setLineWidth(vb::cint(readNumber(arg))); continue;
        case u'y': setDashStyle(vb::cint(readNumber(arg))); continue;
        // The scale holds to the end of the string, unlike b and n, which the next space cancels.
        case u's': k = vb::cint(readNumber(arg)); continue;
        case u'm': {
            // The comma is sought in the whole string, since it may lie beyond the next space.
            // With scale 2 and YScale 1, "m5,-18" gives dx 10 and dy -36; the scan then passes
            // over the sign, digits and comma without effect.
            const qsizetype comma = s.indexOf(u',', i + 1);
            if (comma < 0) vb::raise(vb::ErrorCode::InvalidCall, QStringLiteral("A move has no comma"));
            qsizetype from = comma + 1;
            while (from < s.size() && s[from] == u' ') ++from;
            dx = double(readNumber(s.mid(i + 1, comma - i - 1))) * double(k);
            dy = double(readNumber(s, from)) * double(k) * YScale;
            break;
        }
        default: {
            const double n = double(readNumber(arg));
            const double step = (ch == u'h' ? n - 1 : n) * double(k);
            const double down = step * YScale;
            switch (ch.unicode()) {
            case u'u': dy = -down; break;
            case u'd': dy = down; break;
            case u'l': dx = -step; break;
            case u'r': dx = step; break;
            case u'e': dx = step; dy = -down; break;
            case u'f': dx = step; dy = down; break;
            case u'g': dx = -step; dy = down; break;
            case u'h': dx = -step; dy = -down; break;
            default: break;
            }
        }
        }
        // Checked before drawing, so a step that leaves the finite range draws no line and does
        // not move the pen.
        if (!std::isfinite(px + dx) || !std::isfinite(py + dy)) vb::raise(vb::ErrorCode::Overflow);
        // In "nr10 d5" the pen stays after the first line, so the second goes down from the same
        // start; "br10" moves the pen without a line.
        if (draw) p.Line(px, py, px + dx, py + dy, p.ForeColor);
        if (move) {
            px += dx;
            py += dy;
        }
    }

    if (YScale == 0) vb::raise(vb::ErrorCode::DivisionByZero);
    // The division undoes the scale, so a caller can use CurrentY as the y of its next call. The
    // restState after it drops the colour, width and dash style the string set.
    p.CurrentY = py / YScale;
    restState();
}

}  // namespace drawing
