// A picture drawn again from its record of drawing operations, at a finer resolution than the screen's (printing).
#pragma once

#include <QImage>

namespace picture {

class PictureBox;

// Set on a picture while it holds what its record does not describe (an image set in whole).
inline constexpr char kUnrecordedProperty[] = "voltaruneUnrecorded";

// The picture at ratio device pixels to each of its pixels, drawn again from its record on its own background, so
// lines and text are as sharp as the resolution allows. Where the record cannot say everything the picture shows (an
// image set or painted in), the shown image is enlarged instead, pixel for pixel.
QImage renderRecord(const PictureBox& picture, double ratio);

// The ratio every picture is fixed to (PictureBox::setPixelRatioOverride), 0 when they follow their screens.
double pixelRatioOverride();

}  // namespace picture
