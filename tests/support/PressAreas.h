// Presses on the drawn boxes of a page's picture: a box that opens a text when pressed at its middle opens that same
// text wherever it is pressed, and a press just outside it, on no other box, opens nothing.
#pragma once

#include "platform/picture/PictureBox.h"
#include "shell/SharedWindows.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

// The filled boxes of a picture's draw log, in picture units, in drawing order. A drop shadow (a box of the same size
// drawn 2 units right of and 2 units or 2 scaled units below another) is no box of its own, and a box that vertical lines cross from top to
// bottom counts as the cells between them, as a register's bits are drawn.
inline std::vector<QRectF> filledBoxes(const picture::PictureBox& picture) {
    std::vector<QRectF> drawn;
    std::vector<double> lines;
    std::vector<std::pair<double, double>> spans;
    for (const picture::DrawOp& op : picture.drawLog()) {
        if (op.kind == picture::DrawOp::FilledBox) drawn.push_back(QRectF(op.p1, op.p2).normalized());
        if (op.kind == picture::DrawOp::Line && op.p1.x() == op.p2.x()) {
            lines.push_back(op.p1.x());
            spans.emplace_back(std::min(op.p1.y(), op.p2.y()), std::max(op.p1.y(), op.p2.y()));
        }
    }
    std::vector<QRectF> boxes;
    for (const QRectF& r : drawn) {
        const bool shadow = std::any_of(drawn.begin(), drawn.end(), [&](const QRectF& o) {
            const QPointF d = r.topLeft() - o.topLeft();
            return o.size() == r.size() && d.x() == 2 && d.y() >= 2 && d.y() < 2.6;
        });
        if (shadow) continue;
        std::vector<double> cuts{r.left()};
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] > r.left() + 1 && lines[i] < r.right() - 1 && spans[i].first <= r.top() + 1 &&
                spans[i].second >= r.bottom() - 1)
                cuts.push_back(lines[i]);
        cuts.push_back(r.right());
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (size_t i = 0; i + 1 < cuts.size(); ++i)
            boxes.push_back(QRectF(QPointF(cuts[i], r.top()), QPointF(cuts[i + 1], r.bottom())));
    }
    return boxes;
}

// What a search over the drawn boxes found: the boxes that open a text and the presses that did not agree.
struct BoxPresses {
    int checked = 0;
    QStringList wrong;
};

// The bounds of the shapes a page builds of slanted lines (a trapezoid's filling, a loudspeaker's cone): each run of
// lines of one colour drawn one after another, each slanted or starting where the line before it ended, that holds a
// slanted line.
inline std::vector<QRectF> slantedShapes(const picture::PictureBox& picture) {
    std::vector<QRectF> shapes;
    QRectF run;
    bool inRun = false, slantedRun = false, lastSlanted = false;
    QColor colour;
    QPointF end;
    const auto close = [&] {
        if (inRun && slantedRun) shapes.push_back(run);
        inRun = slantedRun = false;
    };
    for (const picture::DrawOp& op : picture.drawLog()) {
        if (op.kind != picture::DrawOp::Line) {
            close();
            continue;
        }
        const bool slanted = op.p1.x() != op.p2.x() && op.p1.y() != op.p2.y();
        const QRectF bounds = QRectF(op.p1, op.p2).normalized();
        const bool joins = inRun && op.colour == colour && ((slanted && lastSlanted) || op.p1 == end);
        if (!joins) {
            close();
            run = bounds;
            inRun = true;
        } else {
            run = run.united(bounds);
        }
        slantedRun = slantedRun || slanted;
        lastSlanted = slanted;
        colour = op.colour;
        end = op.p2;
    }
    close();
    return shapes;
}

// Every box at least minSide units on each side that holds no other box (a panel's boxes are its own) and that opens
// a text at its middle is pressed `in` units inside each corner and side, where it must open the same text, and
// `in` + 1 units outside each side, where a point on no drawn box and no slanted shape must open nothing. shownAt gives what a press at a
// point opens (empty for nothing).
// With partsInside, a box may hold named parts of its own (a processor's ALU and decoder): a press inside it must then
// open some text, its own or a part's.
inline BoxPresses pressDrawnBoxes(const std::vector<QRectF>& boxes, const std::vector<QRectF>& shapes,
                                  const std::function<QString(QPointF)>& shownAt, bool partsInside = false,
                                  double minSide = 10, double in = 2) {
    BoxPresses found;
    const auto onABox = [&](const QPointF& pt) {
        const auto on = [&](const QRectF& o) { return o.adjusted(-1, -1, 1, 1).contains(pt); };
        return std::any_of(boxes.begin(), boxes.end(), on) || std::any_of(shapes.begin(), shapes.end(), on);
    };
    const auto where = [](const QPointF& pt) {
        return QString::number(pt.x()) + QStringLiteral(",") + QString::number(pt.y());
    };
    for (const QRectF& r : boxes) {
        if (r.width() < minSide || r.height() < minSide) continue;
        const bool panel = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& o) {
            return o != r && o.width() >= minSide && o.height() >= minSide && r.contains(o);
        });
        if (panel) continue;
        const QString centre = shownAt(r.center());
        if (centre.isEmpty()) continue;
        ++found.checked;
        const QPointF inside[] = {r.topLeft() + QPointF(in, in),     r.topRight() + QPointF(-in, in),
                                  r.bottomLeft() + QPointF(in, -in), r.bottomRight() + QPointF(-in, -in),
                                  QPointF(r.left() + in, r.center().y()), QPointF(r.right() - in, r.center().y()),
                                  QPointF(r.center().x(), r.top() + in),  QPointF(r.center().x(), r.bottom() - in)};
        for (const QPointF& pt : inside) {
            const QString shown = shownAt(pt);
            if (partsInside ? shown.isEmpty() : shown != centre)
                found.wrong << centre.left(30) + QStringLiteral(" at ") + where(pt) + QStringLiteral(" shows '") +
                                   shown.left(30) + QStringLiteral("'");
        }
        const double out = in + 1;
        const QPointF outside[] = {QPointF(r.left() - out, r.center().y()), QPointF(r.right() + out, r.center().y()),
                                   QPointF(r.center().x(), r.top() - out), QPointF(r.center().x(), r.bottom() + out)};
        for (const QPointF& pt : outside) {
            if (onABox(pt)) continue;
            const QString shown = shownAt(pt);
            if (!shown.isEmpty())
                found.wrong << centre.left(30) + QStringLiteral(": outside at ") + where(pt) + QStringLiteral(" shows '") +
                                   shown.left(30) + QStringLiteral("'");
        }
    }
    return found;
}

// The bounds of a drawn symbol in picture units, as its draw log gives them: a box, a filled box, a polygon or a
// text from its corners, a circle or an ellipse from its centre and radii, an arc from its ends and the quarter
// points it passes (counter-clockwise from its start angle to its end, with the centre when a radius is drawn).
inline QRectF drawnBounds(const picture::DrawOp& op) {
    switch (op.kind) {
        case picture::DrawOp::Circle: {
            const double rx = op.aspect > 1 ? op.radius / op.aspect : op.radius;
            const double ry = op.aspect > 1 ? op.radius : op.radius * std::abs(op.aspect);
            if (op.start == 0 && op.end == 0) return QRectF(op.p1.x() - rx, op.p1.y() - ry, 2 * rx, 2 * ry);
            constexpr double kQuarter = 1.5707963267948966;
            const double a0 = std::abs(op.start);
            double span = std::abs(op.end) - a0;
            if (span <= 0) span += 4 * kQuarter;
            std::vector<QPointF> points;
            const auto at = [&](double a) { points.push_back(op.p1 + QPointF(rx * std::cos(a), -ry * std::sin(a))); };
            at(a0);
            at(a0 + span);
            for (int k = int(std::ceil(a0 / kQuarter)); k * kQuarter < a0 + span; ++k) at(k * kQuarter);
            if (op.startRadius || op.endRadius) points.push_back(op.p1);
            double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
            for (const QPointF& pt : points) {
                left = std::min(left, pt.x());
                right = std::max(right, pt.x());
                top = std::min(top, pt.y());
                bottom = std::max(bottom, pt.y());
            }
            return QRectF(QPointF(left, top), QPointF(right, bottom));
        }
        case picture::DrawOp::Text:
            return QRectF(op.p1, QSizeF(picture::textPixelWidth(op.fontName, op.fontSize, op.bold, op.text),
                                        picture::textPixelHeight(op.fontName, op.fontSize, op.bold)));
        default:
            return QRectF(op.p1, op.p2).normalized();
    }
}

// The printed lines of a picture, in picture units: each text from its start to the end of its text in its font, and
// from its top one line pitch (`pitch` drawing units, scaled by yScale as the top was) down.
inline std::vector<QRectF> printedLines(const picture::PictureBox& picture, int pitch, double yScale) {
    std::vector<QRectF> lines;
    for (const picture::DrawOp* op : picture.texts()) {
        const int y = qRound(op->p1.y() / yScale);
        const double width = picture::textPixelWidth(op->fontName, op->fontSize, op->bold, op->text);
        lines.push_back(
            QRectF(QPointF(op->p1.x(), qRound(y * yScale)), QPointF(op->p1.x() + width, qRound((y + pitch) * yScale))));
    }
    return lines;
}

// Every printed line that opens a text at its middle is pressed 1 unit inside each corner and side, where it must
// open that same text, and 1 unit outside its top and bottom and 3 outside its ends, where it must open the text of
// the line there or nothing on none: a list's lines meet without gap, and no area reaches past its own text. Lines
// that open a text must not overlap. With `only`, just the lines of those texts that start within `region` (when
// given) are pressed, the others lying on drawn shapes whose areas hold them; a press outside a pressed line may
// then also open the text of another printed line there, whose text the press is on.
inline void verifyPressedLines(const picture::PictureBox& picture, int pitch, double yScale,
                               const std::function<QString(QPointF)>& shownAt, int expected,
                               const QStringList& only = {}, const QRectF& region = QRectF()) {
    std::vector<std::pair<QRectF, QString>> opening;
    const std::vector<QRectF> lines = printedLines(picture, pitch, yScale);
    // The texts are read before any press: a press may have the page drawn again.
    QStringList texts;
    std::vector<QRectF> printed;
    for (const picture::DrawOp* op : picture.texts()) {
        texts << op->text;
        printed.push_back(drawnBounds(*op));
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!only.isEmpty() && !only.contains(texts[qsizetype(i)])) continue;
        if (region.isValid() && !region.contains(lines[i].topLeft())) continue;
        if (const QString centre = shownAt(lines[i].center()); !centre.isEmpty())
            opening.emplace_back(lines[i], centre);
    }
    // Whether the point lies on a printed text, not a pressed line, whose middle opens `shown`.
    const auto onAnotherText = [&](const QPointF& pt, const QString& shown) {
        if (only.isEmpty() || shown.isEmpty()) return false;
        for (const QRectF& b : printed)
            if (b.contains(pt) && shownAt(b.center()) == shown) return true;
        return false;
    };
    const auto where = [](const QPointF& pt) {
        return QString::number(pt.x()) + QStringLiteral(",") + QString::number(pt.y());
    };
    const auto lineAt = [&](const QPointF& pt) {
        for (const auto& [r, caption] : opening)
            if (pt.x() > r.left() && pt.x() < r.right() && pt.y() > r.top() && pt.y() < r.bottom()) return caption;
        return QString();
    };
    QStringList wrong;
    for (size_t i = 0; i < opening.size(); ++i) {
        const QRectF r = opening[i].first;
        const QString& centre = opening[i].second;
        for (size_t j = i + 1; j < opening.size(); ++j)
            if (r.intersects(opening[j].first))
                wrong << centre.left(30) + QStringLiteral(" overlaps ") + opening[j].second.left(30);
        const QPointF inside[] = {r.topLeft() + QPointF(1, 1),           r.topRight() + QPointF(-1, 1),
                                  r.bottomLeft() + QPointF(1, -1),       r.bottomRight() + QPointF(-1, -1),
                                  QPointF(r.left() + 1, r.center().y()), QPointF(r.right() - 1, r.center().y()),
                                  QPointF(r.center().x(), r.top() + 1),  QPointF(r.center().x(), r.bottom() - 1)};
        for (const QPointF& pt : inside)
            if (const QString shown = shownAt(pt); shown != centre)
                wrong << centre.left(30) + QStringLiteral(" at ") + where(pt) + QStringLiteral(" shows '") +
                             shown.left(30) + QStringLiteral("'");
        const QPointF outside[] = {QPointF(r.left() - 3, r.center().y()), QPointF(r.right() + 3, r.center().y()),
                                   QPointF(r.center().x(), r.top() - 1), QPointF(r.center().x(), r.bottom() + 1)};
        for (const QPointF& pt : outside)
            if (const QString shown = shownAt(pt); shown != lineAt(pt) && !onAnotherText(pt, shown))
                wrong << centre.left(30) + QStringLiteral(": outside at ") + where(pt) + QStringLiteral(" shows '") +
                             shown.left(30) + QStringLiteral("', not '") + lineAt(pt).left(30) + QStringLiteral("'");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    QCOMPARE(int(opening.size()), expected);
}

// A drawn symbol of a page: the text its area opens and its bounds in picture units.
struct DrawnSymbol {
    QString title;
    QRectF bounds;
};

// The symbol's bounds are those of what is drawn there: the shapes, lines and texts that lie wholly within them (a
// link or a wire that runs on past them does not) reach each of their four edges, to half a unit. Its area then
// opens its text `in` units inside each corner and side, and 3 units outside each side, on no other of the page's
// symbols, a press opens nothing.
inline void verifyPressedSymbol(const picture::PictureBox& picture, const DrawnSymbol& symbol,
                                const std::vector<DrawnSymbol>& page, const std::function<QString(QPointF)>& shownAt,
                                double in = 2) {
    const QRectF r = symbol.bounds;
    // Compared and joined edge by edge: a horizontal or vertical line's bounds have no area, which QRectF's own
    // containment and union pass over.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const picture::DrawOp& op : picture.drawLog()) {
        if (op.kind == picture::DrawOp::Point || op.kind == picture::DrawOp::Image) continue;
        const QRectF b = drawnBounds(op);
        if (b.left() < r.left() - 0.5 || b.top() < r.top() - 0.5 || b.right() > r.right() + 0.5 ||
            b.bottom() > r.bottom() + 0.5)
            continue;
        left = std::min(left, b.left());
        top = std::min(top, b.top());
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    const QRectF reached(QPointF(left, top), QPointF(right, bottom));
    QVERIFY2(std::abs(reached.left() - r.left()) <= 0.5 && std::abs(reached.top() - r.top()) <= 0.5 &&
                 std::abs(reached.right() - r.right()) <= 0.5 && std::abs(reached.bottom() - r.bottom()) <= 0.5,
             qPrintable(QStringLiteral("drawn within: %1,%2 to %3,%4")
                            .arg(reached.left())
                            .arg(reached.top())
                            .arg(reached.right())
                            .arg(reached.bottom())));
    const auto where = [](const QPointF& pt) {
        return QString::number(pt.x()) + QStringLiteral(",") + QString::number(pt.y());
    };
    QStringList wrong;
    const QPointF inside[] = {r.topLeft() + QPointF(in, in),          r.topRight() + QPointF(-in, in),
                              r.bottomLeft() + QPointF(in, -in),      r.bottomRight() + QPointF(-in, -in),
                              QPointF(r.left() + in, r.center().y()), QPointF(r.right() - in, r.center().y()),
                              QPointF(r.center().x(), r.top() + in),  QPointF(r.center().x(), r.bottom() - in)};
    for (const QPointF& pt : inside)
        if (const QString shown = shownAt(pt); shown != symbol.title)
            wrong << QStringLiteral("at ") + where(pt) + QStringLiteral(" shows '") + shown + QStringLiteral("'");
    const QPointF outside[] = {QPointF(r.left() - 3, r.center().y()), QPointF(r.right() + 3, r.center().y()),
                               QPointF(r.center().x(), r.top() - 3), QPointF(r.center().x(), r.bottom() + 3)};
    for (const QPointF& pt : outside) {
        const bool onAnother = std::any_of(page.begin(), page.end(), [&](const DrawnSymbol& o) {
            return o.bounds != r && o.bounds.adjusted(-1, -1, 1, 1).contains(pt);
        });
        if (onAnother) continue;
        if (const QString shown = shownAt(pt); !shown.isEmpty())
            wrong << QStringLiteral("outside at ") + where(pt) + QStringLiteral(" shows '") + shown +
                         QStringLiteral("'");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
}

// The caption of the text a press opened in the sub-text window, or empty when it opened none.
inline QString subTextShown() {
    shell::SubTextWindow* sub = shell::subTextWindow();
    return sub->isVisible() ? sub->Caption() : QString();
}

// Presses the given boxes as pressDrawnBoxes does: no press may open another box's text or one outside every box,
// and `expected` boxes open a text at their middle.
inline void verifyPressedCells(const std::vector<QRectF>& boxes, const std::vector<QRectF>& shapes,
                               const std::function<QString(QPointF)>& shownAt, int expected, bool partsInside = false) {
    const BoxPresses found = pressDrawnBoxes(boxes, shapes, shownAt, partsInside);
    QVERIFY2(found.wrong.isEmpty(), qPrintable(found.wrong.join(QStringLiteral(" | "))));
    QCOMPARE(found.checked, expected);
}

// The same for every filled box and slanted shape the picture draws.
inline void verifyPressedBoxes(const picture::PictureBox& picture, const std::function<QString(QPointF)>& shownAt,
                               int expected, bool partsInside = false) {
    verifyPressedCells(filledBoxes(picture), slantedShapes(picture), shownAt, expected, partsInside);
}

}  // namespace testsupport
