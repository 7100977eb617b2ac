// Labels a figure draws last, each at the first of its candidate places that keeps clear of what the picture holds.
#pragma once

#include "drawing/symbols/ValueLabels.h"
#include "platform/picture/PictureBox.h"

#include <QLineF>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <vector>

namespace topics::kit {

// What the labels keep clear of: every line, box, arc and text on the current picture when it is made, the areas kept
// free for texts drawn later, and the labels placed before. Places are in the caller's units.
class LabelPlaces {
public:
    // Lines in the colours given (a grid's faint lines, which every label on the grid crosses) are not kept clear of;
    // with solidOnly, dotted and dashed lines of those colours (a point's projections onto the axes) still are.
    explicit LabelPlaces(std::initializer_list<int> ignoredLineColours = {}, bool solidOnly = false);

    // An area kept free for texts that are drawn after the labels.
    void keepFree(const QRectF& area);

    // Takes in what the picture drew since these places were made or last caught up, as making them again would.
    void catchUp();

    // A corner's letter inside the corner at (px, py) between the directions a and b: within the corner's arc and
    // beyond it first, then anywhere around the corner.
    void corner(double px, double py, double ax, double ay, double bx, double by, const QString& name, int colour);

    // A plain size-8 label at the first of the places (its top-left corners) clear of everything by `clear` units
    // (a couple unless given; 0 takes any place it lies on nothing at), or else where it lies on least; returns the
    // place used.
    QPointF label(const std::vector<QPointF>& topLefts, const QString& s, int colour, double clear = 2.5);

    // The place label would take for a size-8 text of this width, without drawing it; taken() then keeps the text
    // drawn there clear of the next labels.
    QPointF choose(const std::vector<QPointF>& topLefts, double width, double clear = 2.5) const;
    void taken(QPointF topLeft, double width);
    // Whether a size-8 text of this width at the place keeps `clear` units from everything.
    bool clearOf(QPointF topLeft, double width, double clear = 2.5) const;

    // Top-left places for a label that belongs beside a point (x, y): at each x in turn, at y and then stepping
    // away from it, up and down by turns, `rows` steps each way.
    static std::vector<QPointF> around(std::initializer_list<double> xs, double y, double step = 7, int rows = 4);

    // Top-left places for a label of this width that names a marked point (x, y): above it to the left first, then
    // above to the right, below to the right and below to the left, each a little further out in turn.
    static std::vector<QPointF> besidePoint(double x, double y, double width);

private:
    void take(const picture::DrawOp& op);
    QRectF inkAt(QPointF topLeft, double width) const;
    // How far the glyphs stand from the nearest line or text; where they lie on some, minus how much.
    double clearance(const QRectF& ink) const;

    // A line with its bounding box widened by a hair for the rounding of the points along it.
    struct Line {
        QLineF line;
        double left, right, top, bottom, hair;
    };
    std::vector<Line> lines_;        // solid, picture units
    std::vector<Line> brokenLines_;  // dotted or dashed
    std::vector<QRectF> boxes_;  // the glyphs' bands, picture units
    std::vector<QRectF> fills_;  // filled boxes, picture units
    QRectF inside_;              // the picture within its margin
    double textHeight_ = 13;     // a size-8 line, picture units

    // The picture's draw log as far as it is taken in.
    QPointer<const picture::PictureBox> picture_;
    std::vector<QColor> ignored_;
    bool solidOnly_ = false;
    double unitsPerPixelX_ = 1, unitsPerPixelY_ = 1;
    std::size_t seen_ = 0, compactions_ = 0;
};

// Draws the value labels a page's symbols left to it, each in its own picture: at the symbol's own place where the
// label lies on nothing there, otherwise at the first of its other places that keeps clear of the lines and texts
// drawn after its symbol, a point smaller where none does at its size; where none does either way, at its own
// place still.
void placeValueLabels(const std::vector<drawing::symbols::ValueLabel>& labels);

}  // namespace topics::kit
