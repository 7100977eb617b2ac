// Finds texts of a drawn picture that run into each other, into lines drawn through them, under filled shapes
// drawn after them, or past the picture's edges: the faults a wider font or a scaled picture shows first.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace picture {
class PictureBox;
}

namespace pagedump {

// One line per finding: "overlap: A | B", "crosses: A | line x1 y1 x2 y2", "covered: A", "outside: A",
// "below: A". Solid lines in the colours given (a graph's grid, which every label on it stands across) are not
// counted as crossing a text.
QStringList layoutFindings(picture::PictureBox* picture, const QList<QColor>& gridColours = {});

// "near: A | B" for two texts on one line whose ink comes within a pixel or two of each other end to end, where
// one reads as the other's continuation ("pin 7" beside a "1" reads "pin 71").
QStringList nearFindings(picture::PictureBox* picture);

// "touch: A | B" for two texts of one colour on one line that meet end to end with no space between, so that they
// read as one phrase ("(53.40V)" against "-32.28°"); where letters or digits meet, nearFindings reports them.
QStringList touchFindings(picture::PictureBox* picture);

// "past edge: A" for each text whose glyphs run past the picture's right edge, where a calculation box cuts them
// off ("= 11.42mA" shown as "= 11.42m").
QStringList pastRightEdgeFindings(picture::PictureBox* picture);

// "cut: NAME | TEXT" for each shown label or push button of the window whose one-line text is wider than the room
// the control gives it.
QStringList cutCaptionFindings(QWidget* client);

}  // namespace pagedump
