// Drawing a picture's record again on a twin picture that draws at a fixed, finer pixel ratio.
#include "platform/picture/PictureRecord.h"

#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace picture {

namespace {

bool recordTellsAll(const PictureBox& picture) {
    if (picture.property(kUnrecordedProperty).toBool()) return false;
    for (const DrawOp& op : picture.drawLog())
        if (op.kind == DrawOp::Image) return false;
    return true;
}

QImage enlarged(const PictureBox& picture, double ratio) {
    const QSize size(int(std::ceil(std::max(picture.pixelWidth(), 1) * ratio)),
                     int(std::ceil(std::max(picture.pixelHeight(), 1) * ratio)));
    QImage out = picture.image().scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    out.setDevicePixelRatio(ratio);
    return out;
}

// Every picture draws at the given ratio while it lives, then at the one before (the replay runs no events, so no
// other picture draws meanwhile).
class RatioScope {
public:
    explicit RatioScope(double ratio) : previous_(pixelRatioOverride()) { PictureBox::setPixelRatioOverride(ratio); }
    ~RatioScope() { PictureBox::setPixelRatioOverride(previous_); }
    RatioScope(const RatioScope&) = delete;
    RatioScope& operator=(const RatioScope&) = delete;

private:
    double previous_;
};

void replay(PictureBox& twin, const DrawOp& op) {
    twin.DrawWidth = op.width;
    twin.DrawStyle = op.style;
    twin.DrawMode = op.mode;
    twin.FillStyle = op.fillStyle;
    twin.FillColor = op.fillColour;
    switch (op.kind) {
        case DrawOp::Line:
        case DrawOp::Box:
        case DrawOp::FilledBox:
            twin.Line(op.p1.x(), op.p1.y(), op.p2.x(), op.p2.y(), op.colour, op.kind != DrawOp::Line,
                      op.kind == DrawOp::FilledBox);
            break;
        case DrawOp::Circle: {
            const bool angles = op.start != 0 || op.end != 0 || op.startRadius || op.endRadius;
            twin.Circle(op.p1.x(), op.p1.y(), op.radius, op.colour, op.start, op.end, op.aspect, angles);
            break;
        }
        case DrawOp::Point:
            twin.PSet(op.p1.x(), op.p1.y(), op.colour);
            break;
        case DrawOp::Polygon:
            twin.Polygon(op.points, op.colour);
            break;
        case DrawOp::Text:
            twin.ForeColor = op.colour;
            twin.FontName = op.fontName;
            twin.FontSize = op.fontSize;
            twin.FontBold = op.bold;
            twin.FontItalic = op.italic;
            twin.FontUnderline = op.underline;
            twin.CurrentX = op.p1.x();
            twin.CurrentY = op.p1.y();
            twin.Print(op.text, false);
            break;
        case DrawOp::Image:
            break;
    }
}

}  // namespace

QImage renderRecord(const PictureBox& picture, double ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    if (!recordTellsAll(picture)) return enlarged(picture, ratio);
    RatioScope scope(ratio);
    PictureBox twin;
    twin.setPixelGeometry(0, 0, std::max(picture.pixelWidth(), 1), std::max(picture.pixelHeight(), 1));
    if (picture.hasLogicalWidth()) twin.setScaleWidth(picture.ScaleWidth());
    if (picture.hasLogicalHeight()) twin.setScaleHeight(picture.ScaleHeight());
    twin.setScaleLeft(picture.ScaleLeft());
    twin.setScaleTop(picture.ScaleTop());
    twin.setBackColor(picture.BackColor());
    for (const DrawOp& op : picture.drawLog()) vb::skip([&] { replay(twin, op); });
    return twin.image();
}

}  // namespace picture
