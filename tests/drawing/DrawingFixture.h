// Shared set-up of the drawing tests: a topic-sized picture, fixed text metrics and readable draw-log entries.
#pragma once

#include <QtTest>

#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "support/TestCore.h"

#include <memory>

namespace drawingtest {

// Every character is as wide as the font's point size (one unit more when bold) and a line is twice the point
// size high, so expected positions can be worked out by hand.
inline void useFixedMetrics() {
    drawing::setTextMetrics({
        [](const picture::PictureBox& p, const QString& t) { return t.size() * (p.FontSize + (p.FontBold ? 1 : 0)); },
        [](const picture::PictureBox& p, const QString&) { return 2 * p.FontSize; },
    });
}

// A 702 x 407 pixel picture with a logical scale of one unit per pixel, made current.
inline std::unique_ptr<picture::PictureBox> makePicture(int xOffset = 0, double yScale = 1.0, double zoom = 0) {
    testsupport::resetCore();
    drawing::resetContext();
    auto p = std::make_unique<picture::PictureBox>();
    p->setPixelGeometry(0, 0, 702, 407);
    p->setScaleWidth(702);
    p->setScaleHeight(407);
    p->Cls();
    drawing::CurrentPicture = p.get();
    drawing::XOffset = xOffset;
    drawing::YScale = yScale;
    drawing::ZoomStep = zoom;
    useFixedMetrics();
    return p;
}

inline QString num(double v) { return QString::number(v, 'g', 6); }
inline QString point(const QPointF& p) { return num(p.x()) + u',' + num(p.y()); }
inline QString colourName(const QColor& c) { return c.name(); }

// One line per figure: lines and boxes with their ends, colour, width and dash style.
inline QString describeShape(const picture::DrawOp& op) {
    using picture::DrawOp;
    switch (op.kind) {
    case DrawOp::Line:
    case DrawOp::Box:
    case DrawOp::FilledBox: {
        const char* kind = op.kind == DrawOp::Line ? "L" : op.kind == DrawOp::Box ? "B" : "F";
        QString s =
            QString::fromLatin1(kind) + u' ' + point(op.p1) + u' ' + point(op.p2) + u' ' + colourName(op.colour);
        if (op.width != 1) s += QStringLiteral(" w") + QString::number(op.width);
        if (op.style != 0 && op.kind != DrawOp::FilledBox) s += QStringLiteral(" s") + QString::number(op.style);
        return s;
    }
    case DrawOp::Circle: {
        QString s = QStringLiteral("C ") + point(op.p1) + QStringLiteral(" r") + num(op.radius) + u' ' +
                    colourName(op.colour);
        if (op.start != 0 || op.end != 0)
            s += QStringLiteral(" a") + num(std::round(op.start * 57.29578)) + u'/' +
                 num(std::round(op.end * 57.29578));
        if (op.fillStyle == picture::FillSolid) s += QStringLiteral(" fill ") + colourName(op.fillColour);
        if (op.width != 1) s += QStringLiteral(" w") + QString::number(op.width);
        if (op.style != 0) s += QStringLiteral(" s") + QString::number(op.style);
        if (op.aspect != 1) s += QStringLiteral(" asp") + num(op.aspect);
        return s;
    }
    case DrawOp::Text:
        return QStringLiteral("T ") + point(op.p1) + u' ' + op.text + u' ' + colourName(op.colour) +
               QStringLiteral(" ") + num(op.fontSize) + (op.bold ? QStringLiteral(" bold") : QString()) +
               (op.underline ? QStringLiteral(" ul") : QString());
    default:
        return QStringLiteral("?");
    }
}

// The whole draw log, one entry per operation.
inline QStringList describeLog(const picture::PictureBox& p) {
    QStringList out;
    for (const auto& op : p.drawLog()) out << describeShape(op);
    return out;
}

// Runs a statement that must raise VbError with the given code.
template <class F>
bool raises(vb::ErrorCode code, F&& statement) {
    try {
        statement();
    } catch (const vb::VbError& e) {
        return e.code() == code;
    }
    return false;
}

inline bool atRest(const picture::PictureBox& p) {
    return p.ForeColor == QColor(Qt::black) && p.DrawStyle == picture::Solid && p.DrawWidth == 1 &&
           p.FillStyle == picture::FillTransparent && !p.FontUnderline;
}

}  // namespace drawingtest
