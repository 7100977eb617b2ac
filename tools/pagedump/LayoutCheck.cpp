// Text boxes are measured in pixels of the picture with each text's own font; a finding needs more than a
// pixel or two of overlap, so texts that only touch (a label set against its wire) do not count.
#include "LayoutCheck.h"

#include "platform/forms/Desktop.h"
#include "platform/picture/PictureBox.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineF>
#include <QPainterPath>
#include <QPushButton>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>
#include <vector>

namespace pagedump {

namespace {

constexpr double kSlack = 1.5;  // pixels a box may share with another before it counts

struct TextBox {
    QRectF rect;  // pixels
    QString text;
    size_t index;   // in the draw log
    double points;  // the font's size
    QColor colour;
};

// Each text's box in pixels, measured in its own font; the picture's font is put back afterwards.
std::vector<TextBox> measuredTexts(picture::PictureBox* pic) {
    std::vector<TextBox> boxes;
    const QString fontName = pic->FontName;
    const double fontSize = pic->FontSize;
    const bool bold = pic->FontBold, italic = pic->FontItalic, underline = pic->FontUnderline;
    const double ux = std::abs(pic->unitsPerPixelX()), uy = std::abs(pic->unitsPerPixelY());
    for (const picture::DrawOp* op : pic->texts()) {
        if (op->text.trimmed().isEmpty()) continue;
        pic->FontName = op->fontName;
        pic->FontSize = op->fontSize;
        pic->FontBold = op->bold;
        pic->FontItalic = op->italic;
        pic->FontUnderline = op->underline;
        QString inked = op->text;
        while (inked.endsWith(u' ')) inked.chop(1);
        const QPointF at = pic->toPixels(op->p1.x(), op->p1.y());
        boxes.push_back({QRectF(at.x(), at.y(), pic->TextWidth(inked) / ux, pic->TextHeight(inked) / uy),
                         op->text.trimmed(), size_t(op - pic->drawLog().data()), op->fontSize, op->colour});
    }
    pic->FontName = fontName;
    pic->FontSize = fontSize;
    pic->FontBold = bold;
    pic->FontItalic = italic;
    pic->FontUnderline = underline;
    return boxes;
}

QString number(double v) {
    return QString::number(v, 'f', 1);
}

// The glyphs' band of a text box: the line's top and bottom leading and a pixel or two at the ends take no ink.
QRectF inkOf(const QRectF& r) {
    return r.adjusted(kSlack, r.height() * 0.25, -kSlack, -r.height() * 0.2);
}

// Whether the segment a-b passes through the rectangle's inside.
bool crosses(const QRectF& r, QPointF a, QPointF b) {
    if (r.contains(a) || r.contains(b)) return true;
    const QLineF segment(a, b);
    const QLineF edges[4] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& e : edges)
        if (segment.intersects(e, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// The area a shape paints over in pixels: a filled box, a box or disc or pie slice with a solid fill, drawn
// with the plain pen. Empty for everything that leaves what lies under it to be seen.
QPainterPath coverArea(picture::PictureBox* pic, const picture::DrawOp& op) {
    QPainterPath area;
    if (op.mode != picture::CopyPen) return area;
    const bool solid = op.fillStyle == picture::FillSolid;
    if (op.kind == picture::DrawOp::FilledBox || (op.kind == picture::DrawOp::Box && solid)) {
        const QRectF r = QRectF(pic->toPixels(op.p1.x(), op.p1.y()), pic->toPixels(op.p2.x(), op.p2.y())).normalized();
        // A filled box takes its last row and column too, so one of no width still paints a line.
        area.addRect(op.kind == picture::DrawOp::FilledBox ? r.adjusted(0, 0, 1, 1) : r);
    } else if (op.kind == picture::DrawOp::Circle && solid) {
        const bool pie = op.startRadius && op.endRadius;
        if (op.start != 0 || op.end != 0) {
            if (!pie) return area;  // an arc encloses nothing
        }
        // The same radii the picture draws with: the radius is along x unless the aspect stretches y.
        const double ux = std::abs(pic->unitsPerPixelX());
        const double r = std::abs(op.radius) / (ux == 0 ? 1 : ux);
        const double rx = op.aspect > 1 ? r / op.aspect : r, ry = op.aspect > 1 ? r : r * std::abs(op.aspect);
        const QPointF c = pic->toPixels(op.p1.x(), op.p1.y());
        const QRectF bounds(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
        if (!pie) {
            area.addEllipse(bounds);
        } else {
            const double a0 = std::abs(op.start) * 180 / M_PI, a1 = std::abs(op.end) * 180 / M_PI;
            double span = a1 - a0;
            if (span <= 0) span += 360;
            area.moveTo(c);
            area.arcTo(bounds, a0, span);
            area.closeSubpath();
        }
    }
    return area;
}

// The area each operation of the draw log paints over, in log order.
std::vector<QPainterPath> coverAreas(picture::PictureBox* pic) {
    std::vector<QPainterPath> areas;
    areas.reserve(pic->drawLog().size());
    for (const picture::DrawOp& op : pic->drawLog()) areas.push_back(coverArea(pic, op));
    return areas;
}

// The colour a shape of coverArea paints its area in.
QColor fillOf(const picture::DrawOp& op) {
    return op.kind == picture::DrawOp::FilledBox ? op.colour : op.fillColour;
}

// The texts still to be seen: a text a filled shape was later drawn over is gone from the picture, and one printed
// in the colour it stands on (an old digit printed over in its box's colour before the new one) never showed.
std::vector<TextBox> visibleTexts(picture::PictureBox* pic, const std::vector<QPainterPath>& areas) {
    std::vector<TextBox> visible;
    const auto& log = pic->drawLog();
    for (const TextBox& box : measuredTexts(pic)) {
        bool hidden = false;
        for (size_t k = box.index + 1; k < areas.size() && !hidden; ++k) hidden = areas[k].contains(inkOf(box.rect));
        QColor under = pic->BackColor();
        for (size_t k = 0; k < box.index; ++k)
            if (areas[k].contains(inkOf(box.rect).center())) under = fillOf(log[k]);
        if (!hidden && log[box.index].colour != under) visible.push_back(box);
    }
    return visible;
}

// Texts that a filled shape drawn after them partly hides: the reader sees them cut. A text wholly under a later
// shape is gone from the picture (an erasure before a redraw) and is left to the caller; a text printed again
// after the shape that covers it is whole again.
QStringList coveredFindings(picture::PictureBox* pic, const std::vector<TextBox>& boxes,
                            const std::vector<QPainterPath>& areas) {
    QStringList out;
    const auto& log = pic->drawLog();
    for (const TextBox& box : boxes) {
        // As for the other findings, a shape that only grazes the glyphs' band does not count.
        const QRectF ink = inkOf(box.rect).adjusted(0, kSlack, 0, -kSlack);
        if (!ink.isValid()) continue;
        for (size_t k = box.index + 1; k < log.size(); ++k) {
            const QPainterPath& area = areas[k];
            if (area.isEmpty() || !area.intersects(ink) || area.contains(ink)) continue;
            bool redrawn = false;
            for (size_t j = k + 1; j < log.size() && !redrawn; ++j)
                redrawn = log[j].kind == picture::DrawOp::Text && log[j].text.trimmed() == box.text &&
                          (pic->toPixels(log[j].p1.x(), log[j].p1.y()) - box.rect.topLeft()).manhattanLength() < 2;
            if (!redrawn) {
                out << QStringLiteral("covered: ") + box.text;
                break;
            }
        }
    }
    return out;
}

}  // namespace

QStringList layoutFindings(picture::PictureBox* pic, const QList<QColor>& gridColours) {
    QStringList out;
    if (!pic) return out;
    const std::vector<QPainterPath> areas = coverAreas(pic);
    const std::vector<TextBox> boxes = visibleTexts(pic, areas);
    const auto& log = pic->drawLog();
    auto coverAt = [&](size_t k, const QPointF& point) { return areas[k].contains(point); };
    out << coveredFindings(pic, boxes, areas);

    const QRectF picture(0, 0, pic->pixelWidth(), pic->pixelHeight());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QRectF inner = boxes[i].rect.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        // A text printed wholly off the picture is a measurement, not something the user sees -- unless it starts
        // across the picture and just below its foot, where a list that ran too long ends up.
        if (!inner.isValid()) continue;
        if (!picture.intersects(inner)) {
            if (inner.left() >= 0 && inner.left() < picture.width() && inner.top() >= picture.height() &&
                inner.top() < picture.height() + 60)
                out << QStringLiteral("below: ") + boxes[i].text;
            continue;
        }
        if (!picture.contains(inner)) out << QStringLiteral("outside: ") + boxes[i].text;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& other = boxes[j];
            // The same text printed again in its place is a redraw, and one that goes on from it (the whole
            // number, then the number with its fraction) covers it glyph for glyph.
            if ((other.text.startsWith(boxes[i].text) || boxes[i].text.startsWith(other.text)) &&
                (other.rect.topLeft() - boxes[i].rect.topLeft()).manhattanLength() < 2)
                continue;
            // Lines set closer than their leading (letters stacked down a bar) only meet where their glyphs do.
            if (inkOf(boxes[i].rect).intersects(inkOf(other.rect)))
                out << QStringLiteral("overlap: ") + boxes[i].text + QStringLiteral(" | ") + other.text;
        }
        // Glyphs fill the middle of a text box; a line through the top or bottom leading does not hit them.
        const QRectF ink =
            boxes[i].rect.adjusted(kSlack, boxes[i].rect.height() * 0.25, -kSlack, -boxes[i].rect.height() * 0.2);
        // A filled box drawn under the text hides the lines drawn before it.
        size_t first = 0;
        for (size_t k = 0; k < boxes[i].index; ++k)
            if (coverAt(k, ink.center())) first = k + 1;
        for (size_t k = first; k < log.size(); ++k) {
            const picture::DrawOp& op = log[k];
            if (op.kind != picture::DrawOp::Line && op.kind != picture::DrawOp::Box) continue;
            if (op.colour == pic->BackColor()) continue;  // an erasure
            if (op.kind == picture::DrawOp::Line && gridColours.contains(op.colour) &&
                (op.style == picture::Solid || op.style == picture::InsideSolid))
                continue;
            const QPointF a = pic->toPixels(op.p1.x(), op.p1.y()), b = pic->toPixels(op.p2.x(), op.p2.y());
            bool hit = false;
            if (op.kind == picture::DrawOp::Line)
                hit = crosses(ink, a, b);
            else {
                const QPointF c(a.x(), b.y()), d(b.x(), a.y());
                hit = crosses(ink, a, c) || crosses(ink, c, b) || crosses(ink, b, d) || crosses(ink, d, a);
            }
            if (hit) {
                out << QStringLiteral("crosses: ") + boxes[i].text + QStringLiteral(" | line ") + number(op.p1.x()) +
                           u' ' + number(op.p1.y()) + u' ' + number(op.p2.x()) + u' ' + number(op.p2.y());
                break;
            }
        }
    }
    return out;
}

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'.';
}

constexpr double kNear = 2.0;  // pixels between the end of one text and the start of the next

// Texts set side by side on purpose as one typeset term: a piece printed at the pen right after the one before, a
// base and the index printed next to it (smaller, or raised or lowered), and digits or letters of one size on one
// line printed one text each (a number, a row of bits). i and j are the two texts' places among the texts.
bool oneTerm(const TextBox& a, const TextBox& b, size_t i, size_t j, double gap) {
    if (b.index == a.index + 1 && std::abs(gap) <= 0.5) return true;
    if (j == i + 1 && (a.points != b.points || std::abs(a.rect.top() - b.rect.top()) >= kSlack)) return true;
    return a.text.size() == 1 && b.text.size() == 1 && a.points == b.points &&
           std::abs(a.rect.top() - b.rect.top()) < 1;
}

}  // namespace

QStringList nearFindings(picture::PictureBox* pic) {
    QStringList out;
    if (!pic) return out;
    const std::vector<TextBox> boxes = visibleTexts(pic, coverAreas(pic));
    const QRectF picture(0, 0, pic->pixelWidth(), pic->pixelHeight());
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = 0; j < boxes.size(); ++j) {
            const TextBox &a = boxes[i], &b = boxes[j];
            if (i == j || a.text.isEmpty() || b.text.isEmpty()) continue;
            // Texts printed off the picture are measurements nobody sees.
            if (!picture.intersects(a.rect) || !picture.intersects(b.rect)) continue;
            // On one line: the two boxes share most of their height.
            const double shared = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top());
            if (shared < 0.6 * std::min(a.rect.height(), b.rect.height())) continue;
            const double gap = b.rect.left() - a.rect.right();
            // A gap below the overlap slack is an overlap, which layoutFindings reports.
            if (gap < -kSlack || gap > kNear) continue;
            if (oneTerm(a, b, i, j, gap)) continue;
            // Only where the two read as one word: letters or digits meet end to end.
            if (isWordCharacter(a.text.back()) && isWordCharacter(b.text.front()))
                out << QStringLiteral("near: ") + a.text + QStringLiteral(" | ") + b.text;
        }
    return out;
}

namespace {

// Whether a text was printed with a bar over it: a filled box a pixel or two high along its top, drawn just before
// it. Such a term (the W of R/W, the A of Q = A) is set apart by its bar from the text it completes.
bool overbarred(picture::PictureBox* pic, const TextBox& box) {
    if (box.index == 0) return false;
    const picture::DrawOp& op = pic->drawLog()[box.index - 1];
    if (op.kind != picture::DrawOp::FilledBox) return false;
    const QRectF bar = QRectF(pic->toPixels(op.p1.x(), op.p1.y()), pic->toPixels(op.p2.x(), op.p2.y())).normalized();
    return bar.height() <= 3 && std::abs(bar.top() - box.rect.top()) <= 3 && bar.width() >= 0.5 * box.rect.width();
}

}  // namespace

QStringList touchFindings(picture::PictureBox* pic) {
    QStringList out;
    if (!pic) return out;
    const std::vector<TextBox> boxes = visibleTexts(pic, coverAreas(pic));
    const QRectF picture(0, 0, pic->pixelWidth(), pic->pixelHeight());
    // How far one text may start back under the other's end and still meet it end to end, a line up or down.
    constexpr double kUnder = 6.0;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = 0; j < boxes.size(); ++j) {
            const TextBox &a = boxes[i], &b = boxes[j];
            if (i == j || a.text.isEmpty() || b.text.isEmpty() || a.colour != b.colour) continue;
            // An index or power set smaller beside its term (the 3 of a cube root after its equals sign).
            if (a.points != b.points) continue;
            if (!picture.intersects(a.rect) || !picture.intersects(b.rect)) continue;
            // b goes on where a ends, on a's line or half a line up or down: their boxes share some height.
            const double shared = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top());
            if (shared < kSlack) continue;
            const double gap = b.rect.left() - a.rect.right();
            // Letters stacked down a column (a word written downwards) start where the one above starts.
            if (gap > kNear || gap < -kUnder || b.rect.left() <= a.rect.center().x()) continue;
            // Glyphs that meet are an overlap, which layoutFindings reports.
            if (inkOf(a.rect).intersects(inkOf(b.rect))) continue;
            // A piece printed at the pen right after the one before continues it on purpose, and one printed
            // right after it a little up or down is typeset with it (a fraction's name and its denominator); a
            // barred term is set apart by its bar.
            if (b.index == a.index + 1 && std::abs(gap) <= 0.5) continue;
            if (j == i + 1 && std::abs(a.rect.top() - b.rect.top()) >= kSlack) continue;
            if (overbarred(pic, a) || overbarred(pic, b)) continue;
            const bool oneLine = shared >= 0.6 * std::min(a.rect.height(), b.rect.height());
            // Digits or letters printed one text each on one line spell a number or a row of bits.
            if (oneLine && a.text.size() == 1 && b.text.size() == 1 && std::abs(a.rect.top() - b.rect.top()) < 1)
                continue;
            // On one line, a text set a little up or down beside another is its index or suffix (D and its 0).
            if (oneLine && std::abs(a.rect.top() - b.rect.top()) >= kSlack) continue;
            // A single glyph set up or down beside another text is typeset with it: a root's index after its equals
            // sign, the letters and digits of labels written down a column (D over 7, 1 over 8).
            if (!oneLine && (a.text.size() == 1 || b.text.size() == 1)) continue;
            // Letters or digits that meet on one line are near findings.
            if (oneLine && gap >= -kSlack && isWordCharacter(a.text.back()) && isWordCharacter(b.text.front()))
                continue;
            out << QStringLiteral("touch: ") + a.text + QStringLiteral(" | ") + b.text;
        }
    return out;
}

QStringList pastRightEdgeFindings(picture::PictureBox* pic) {
    QStringList out;
    if (!pic) return out;
    const double right = pic->pixelWidth();
    for (const TextBox& box : visibleTexts(pic, coverAreas(pic))) {
        const QRectF inner = box.rect.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        // A text printed wholly beyond the edge is a measurement nobody sees.
        if (!inner.isValid() || inner.left() >= right) continue;
        // The last glyph's side bearing is all the room a text's box may take past the edge: a pixel more and the
        // box cuts the glyph ("255.41µ" and half an s).
        if (box.rect.right() > right + 0.5) out << QStringLiteral("past edge: ") + box.text;
    }
    return out;
}

QStringList cutCaptionFindings(QWidget* client) {
    QStringList out;
    if (!client) return out;
    for (auto* l : client->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(client) || l->wordWrap() || l->text().isEmpty() || l->text().contains(u'\n')) continue;
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const QMargins m = l->contentsMargins();
        const int room = l->width() - m.left() - m.right() - 2 * l->margin() - 2 * l->frameWidth();
        if (QFontMetrics(l->font()).horizontalAdvance(l->text()) > room)
            out << QStringLiteral("cut: ") + l->objectName() + QStringLiteral(" | ") + l->text();
    }
    // A button's caption stands inside its frame; past it the style clips the caption at both ends.
    for (auto* b : client->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(client) || b->text().isEmpty() || b->text().contains(u'\n')) continue;
        QStyleOptionButton option;
        option.initFrom(b);
        option.rect = b->rect();
        const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
        const QString caption = forms::shownCaption(b->text());
        if (QFontMetrics(b->font()).horizontalAdvance(caption) > room)
            out << QStringLiteral("cut: ") + b->objectName() + QStringLiteral(" | ") + caption;
    }
    return out;
}

}  // namespace pagedump
