// Finds texts of a drawn picture that run into each other, into lines drawn through them, under filled shapes
// drawn after them, or past the picture's edges: the faults a wider font or a scaled picture shows first.
#pragma once

#include <QString>
#include <QStringList>

namespace picture {
class PictureBox;
}

namespace pagedump {

// One line per finding: "overlap: A | B", "crosses: A | line x1 y1 x2 y2", "covered: A", "outside: A",
// "below: A".
QStringList layoutFindings(picture::PictureBox* picture);

}  // namespace pagedump
