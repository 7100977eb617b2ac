// Finds texts of a drawn picture that run into each other, into lines drawn through them, under filled shapes
// drawn after them, or past the picture's edges: the faults a wider font or a scaled picture shows first.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace picture {
class PictureBox;
}

namespace pagedump {

// One line per finding: "overlap: A | B", "crosses: A | line x1 y1 x2 y2", "covered: A", "outside: A",
// "below: A".
QStringList layoutFindings(picture::PictureBox* picture);

// "near: A | B" for two texts on one line whose ink comes within a pixel or two of each other end to end, where
// one reads as the other's continuation ("pin 7" beside a "1" reads "pin 71").
QStringList nearFindings(picture::PictureBox* picture);

// "cut: NAME | TEXT" for each shown label or push button of the window whose one-line text is wider than the room
// the control gives it.
QStringList cutCaptionFindings(QWidget* client);

}  // namespace pagedump
