// The vectors window: the bearings page with its column matrices and the vector parallelogram page.
#include "topics/geometry/Vectors.h"

#include "drawing/Drawing.h"
#include "drawing/Equations.h"
#include "platform/vb/Vb.h"
#include "topics/geometry/GeometryFigures.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QLineF>
#include <QRectF>
#include <cmath>
#include <limits>
#include <vector>

namespace topics::geometry {

namespace {

using namespace kit;
using values::AngleText;
using values::LengthText;

constexpr int kTopicNumber = 63;
constexpr int kBearingsPage = 0;
constexpr int kParallelogramPage = 1;
constexpr int kXOffset = 60;
constexpr int kDotted = 2;

// The chart's centre on the page: the origin of the coordinates.
constexpr int kCentreX = 290, kCentreY = 135;
// The parallelogram's origin O.
constexpr double kOriginX = 225, kOriginY = 145;

QString wholeText(double value) {
    return values::DecimalText(value, -1);
}

// The plain number text: a blank before a value that is not negative.
QString S(int value) {
    return values::PlainText(value);
}

// A coordinate or difference with its sign: "+100", "-80", "+0".
QString G(int value) {
    return value >= 0 ? QStringLiteral("+") + QString::number(value) : QString::number(value);
}

// Where the one-letter name of a corner stands: the first of twelve places around it whose box stays on the chart's
// face, clear of every line given and of the names already placed; the first place when none is clear.
QPoint cornerName(QPoint corner, const std::vector<QLineF>& lines, const std::vector<QRectF>& taken,
                  const QRectF& face) {
    static constexpr QPoint kPlaces[] = {{3, 5},   {3, -16},  {-13, 5},  {-13, -16}, {6, -6},   {-16, -6},
                                         {-4, 7},  {-4, -19}, {10, 10},  {10, -24},  {-22, 10}, {-22, -24}};
    for (const QPoint d : kPlaces) {
        const QRectF box(corner.x() + d.x(), corner.y() + d.y() + 1, 10, 12);
        if (!face.contains(box)) continue;
        bool clear = true;
        for (const QLineF& l : lines) clear = clear && !segmentMeets(box, l.p1(), l.p2());
        for (const QRectF& t : taken) clear = clear && !t.intersects(box);
        if (clear) return corner + d;
    }
    return corner + kPlaces[0];
}

using W = Vectors;
const Page kPages[] = {
    {.title = "Bearings.",
     .tools = kCalculationTools,
     .buttons = {{"A (x, )", "Integer No.", &W::Ax, wholeText},
                 {"A (  ,y)", "Integer No.", &W::Ay, wholeText},
                 {"B (x, )", "Integer No.", &W::Bx, wholeText},
                 {"B (  ,y)", "Integer No.", &W::By, wholeText},
                 {"C (x, )", "Integer No.", &W::Cx, wholeText},
                 {"C (  ,y)", "Integer No.", &W::Cy, wholeText}},
     .xOffset = kXOffset,
     .yScale = 1,
     .calcboxHeight = 234},
    {.title = "Vector Parallelogram.",
     .tools = kPlainTools,
     .buttons = {{"Line O to A", "Length.", &W::LineOA, LengthText},
                 {"angle O'A", "Angle.", &W::AngleOA, AngleText},
                 {"Line O to B", "Length.", &W::LineOB, LengthText},
                 {"angle O'B", "Angle.", &W::AngleOB, AngleText}},
     .xOffset = kXOffset,
     .yScale = 1},
};

const TheoryNotes kTheory[] = {
    {"A vector is a line representing a distance between two points e.g. A to B.",
     "A bearing is the direction of one point from another, measured clockwise from north. The distance C to A is "
     "calculated from two other vector lines drawn graphically on a scale of x horizontal and y vertical "
     "coordinates, and can also be found through the use of simple matrices.",
     "The top row representing the x distances and the bottom row the y distances.", nullptr},
    {"A vector parallelogram is a useful way of graphically determining the resultant of two vectors: its size and "
     "its direction, the angle measured anticlockwise from the +x axis.",
     "Equal and opposite vectors will cancel, whilst those with the same phase angle will add together.", nullptr,
     nullptr},
};

// The furthest a coordinate may lie from the chart's centre: x across, y up and down.
constexpr int kXLimit = 240, kYLimit = 120;

}  // namespace

Vectors::Vectors() : KitWindow({.name = "Vectors", .topicNumber = kTopicNumber, .heading = "VECTORS", .inputs = 6}) {}

std::span<const Page> Vectors::pages() const {
    return kPages;
}

void Vectors::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

void Vectors::presetDefaults(int) {
    Ax = -80;
    Ay = -70;
    Bx = 100;
    By = 55;
    Cx = -170;
    Cy = -20;
    LineOA = 100;
    AngleOA = 56;
    LineOB = 75;
    AngleOB = -85;
}

void Vectors::valueEntered(int page, int index) {
    if (page == kBearingsPage) {
        int16_t* const coordinates[] = {&Ax, &Ay, &Bx, &By, &Cx, &Cy};
        if (index >= 0 && index < 6) limitEntered(*coordinates[index], index % 2 == 0 ? kXLimit : kYLimit, 1);
    } else if (page == kParallelogramPage) {
        if (index == 0) LineOA = std::fabs(LineOA);
        if (index == 2) LineOB = std::fabs(LineOB);
    }
}

void Vectors::TheoryButton() {
    if (page() == kParallelogramPage) {
        showTheory({QString::fromUtf8(kTheory[1][0]), QString::fromUtf8(kTheory[1][1]),
                    QStringLiteral("Proved by giving both vectors the same phase angle, say 12") + degree() +
                        QStringLiteral(" and making lines O-A 2.5cm and O-B 3.5cm long."),
                    QString()});
        return;
    }
    showPageTheory(kTheory);
}

void Vectors::drawPage(int page) {
    if (page == kBearingsPage)
        DrawBearings();
    else if (page == kParallelogramPage)
        DrawVectorParallelogram();
}

void Vectors::DrawBearings() {
    captionPage();
    // As on any x-y chart, y counts upwards from the centre.
    const QPoint a(kCentreX + Ax, kCentreY - Ay), b(kCentreX + Bx, kCentreY - By), c(kCentreX + Cx, kCentreY - Cy);

    // The chart: its shadow, the white face, its outline and the axes through the centre.
    box(0, 45, 15, 500, 250, 8, drawing::kFilledBox);
    box(0, 40, 10, 500, 250, 15, drawing::kFilledBox);
    box(0, 40, 10, 500, 250, 13, drawing::kBox);
    lineTo(40, kCentreY, 540, kCentreY, 13);
    lineTo(kCentreX, 10, kCentreX, 260, 13);
    for (int v = -kYLimit; v <= kYLimit; v += 20) draw([&] { drawing::PrintTextRight(35, 130 - v, S(v), 8, 7, 0); });
    // Each mile figure stands centred under the place a point of that x is drawn.
    for (int u = -kXLimit; u <= kXLimit; u += 30) centredText(kCentreX + u, 268, S(u), 8, 7);
    text(200, 285, QStringLiteral("Scale in miles from centre."), 1, 8, true);

    lineTo(double(a.x()), double(a.y()), double(b.x()), double(b.y()), 12);
    lineTo(double(b.x()), double(b.y()), double(c.x()), double(c.y()), 5);
    lineTo(double(c.x()), double(c.y()), double(a.x()), double(a.y()), 2);
    // Each corner's name beside it, off the triangle's sides, the axes and the chart's frame.
    const std::vector<QLineF> figureLines = {{QPointF(a), QPointF(b)}, {QPointF(b), QPointF(c)},
                                             {QPointF(c), QPointF(a)}, {QPointF(40, kCentreY), QPointF(540, kCentreY)},
                                             {QPointF(kCentreX, 10), QPointF(kCentreX, 260)}};
    const QRectF face(41, 11, 498, 248);
    std::vector<QRectF> taken;
    QPoint names[3];
    const QPoint corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        names[i] = cornerName(corners[i], figureLines, taken, face);
        taken.emplace_back(names[i].x(), names[i].y() + 1, 10, 12);
    }
    labels({{names[0].x(), names[0].y(), QStringLiteral("A"), 12},
            {names[1].x(), names[1].y(), QStringLiteral("B"), 5},
            {names[2].x(), names[2].y(), QStringLiteral("C"), 2},
            {475, 300, QStringLiteral("A  x = ") + G(Ax) + QStringLiteral(" , y = ") + G(Ay), 12},
            {475, 320, QStringLiteral("B  x = ") + G(Bx) + QStringLiteral(" , y = ") + G(By), 5},
            {475, 340, QStringLiteral("C  x = ") + G(Cx) + QStringLiteral(" , y = ") + G(Cy), 2},
            {-50, 320, QStringLiteral("Vectors have both magnitude (distance) and direction."), 6},
            {-50, 340, QStringLiteral("A bearing is the direction from one point to another, clockwise from north."), 2},
            {-50, 360, QStringLiteral("The distance C to A is the length of the vector sum AB + BC."), 2},
            {-50, 380, QStringLiteral("Represented as a Matrix for the calculations, then x is top row, y bottom row."),
             6}},
           true);

    const Bearings d = bearings(Ax, Ay, Bx, By, Cx, Cy);
    beginCalculation(*this);
    const int k = kCalculationColour;
    text(10, 5, QStringLiteral("Start A.  x = ") + wholeText(Ax) + QStringLiteral(":  y = ") + wholeText(Ay), k);
    lineAtAngle(10, 28, 30, 0, k, true);
    text(10, 35, QStringLiteral("AB = ") + S(d.ab) + QStringLiteral(" miles"), k);
    lineAtAngle(10, 58, 30, 0, k, true);
    text(10, 65, QStringLiteral("BC = ") + S(d.bc) + QStringLiteral(" miles"), k);

    PrintColumnVector(30, 100, 8, k, Bx - Ax, By - Ay);
    text(penX(), 100, QStringLiteral(" + "), k);
    PrintColumnVector(penX() + 10, 100, 8, k, Cx - Bx, Cy - By);
    text(penX(), 100, QStringLiteral(" = "), k);
    PrintColumnVector(penX() + 10, 100, 8, k, Cx - Ax, Cy - Ay);

    // A negative difference is squared whole: (-90)², not -90².
    const auto square = [](int v) { return (v < 0 ? QStringLiteral("(") + S(v) + QStringLiteral(")") : S(v)) + squared(); };
    const int end = squareRoot(10, 155, QStringLiteral("C to A is "), true,
                               square(Cx - Ax) + QStringLiteral(" + ") + square(Cy - Ay), k);
    text(end + 10, 155, QStringLiteral(" = ") + S(d.ca) + QStringLiteral(" miles"), k);
    text(10, 185, QStringLiteral("Note. AX to BX = ") + S(Bx - Ax) + QStringLiteral(" : BX to CX = ") + S(Cx - Bx), k);
    text(10, 205, QStringLiteral("also. AY to BY = ") + S(By - Ay) + QStringLiteral(" : BY to CY = ") + S(Cy - By), k);
}

void Vectors::PrintColumnVector(int x, int y, int size, int colour, int top, int bottom) {
    const QString upper = G(top), lower = G(bottom);
    int wt = 0, wb = 0, h = 0;
    draw([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), vb::cint(double(size) + double(drawing::ZoomStep)), false);
        wt = vb::cint(drawing::textWidth(upper));
        wb = vb::cint(drawing::textWidth(lower));
        h = vb::cint(drawing::textHeight(QStringLiteral("0")));
    });
    const int yc = vb::cint(h / 2.0 + y);
    const int xl = x + vb::cint(h / 2.0);
    // The narrower entry is centred on the wider one.
    const int indent = vb::cint(std::abs(wt - wb) / 2.0);
    text(xl + (wt < wb ? indent : 0), yc - h, upper, colour, size);
    text(xl + (wb < wt ? indent : 0), yc, lower, colour, size);
    circle(0, double(xl - 20), double(yc), 60, colour, 1, 5.934119, 0.3490658);
    circle(0, double(x + 55), double(yc), 60, colour, 1, 2.7925267, 3.4906585);
    draw([&] {
        drawing::picture().CurrentX = x + 55 + drawing::XOffset;
        drawing::picture().CurrentY = yc * drawing::YScale;
    });
}

void Vectors::DrawVectorParallelogram() {
    captionPage();
    line(0, 100, 145, 250, 0, 0);
    line(0, 225, 25, 0, 240, 0);
    labels({{215, 10, QStringLiteral("+90") + degree(), 0},
            {355, 139, QStringLiteral("0") + degree(), 0},
            {75, 129, QStringLiteral("180") + degree(), 0},
            {215, 270, QStringLiteral("-90") + degree(), 0}});
    labels({{420, 200, QStringLiteral("O to A = ") + LengthText(LineOA), 12},
            {420, 220, QStringLiteral("O'A angle = ") + AngleText(AngleOA), 12},
            {420, 240, QStringLiteral("O to B = ") + LengthText(LineOB), 5},
            {420, 260, QStringLiteral("O'B angle = ") + AngleText(AngleOB), 5}},
           true);

    const VectorSum sum = vectorSum(LineOA, AngleOA, LineOB, AngleOB);
    text(420, 280, QStringLiteral("Resultant line = ") + LengthText(sum.r), 9, 8, true);

    // Each vector from O with its arrowhead, and the parallelogram's dotted sides.
    struct Drawn {
        double length, angle;
        int colour;
        const char* name;
    };
    const Drawn vectors[] = {
        {LineOA, AngleOA, 12, "O to A."}, {LineOB, AngleOB, 5, "O to B."}, {sum.r, sum.phase, 9, "Resultant line."}};
    Point tips[3];
    for (size_t i = 0; i < 3; ++i) {
        const Drawn& v = vectors[i];
        int length = 0;
        draw([&] { length = vb::cint(double(v.length) * double(sum.scale)); });
        // A vector of no length points no way: no arrowhead stands at O for it (cancelling vectors leave a resultant
        // whose phase cannot be worked). A short one keeps its head, which still shows its direction.
        if (v.length != 0) lineAtAngle(int(kOriginX), int(kOriginY), length, v.angle, v.colour, true);
        tips[i] = vectorTip(kOriginX, kOriginY, length, v.angle);
    }
    lineTo(kDotted, tips[0].x, tips[0].y, tips[2].x, tips[2].y, 6);
    lineTo(kDotted, tips[1].x, tips[1].y, tips[2].x, tips[2].y, 6);

    // The names go on once every line is drawn: O beside the origin, each vector's name beside its tip, each at the
    // first place clear of the lines, the axes' labels and the names before it, inside the drawing's room.
    const QPointF origin(kOriginX, kOriginY);
    std::vector<QLineF> lines = {{QPointF(100, kOriginY), QPointF(350, kOriginY)},
                                 {QPointF(kOriginX, 25), QPointF(kOriginX, 265)},
                                 {QPointF(tips[0].x, tips[0].y), QPointF(tips[2].x, tips[2].y)},
                                 {QPointF(tips[1].x, tips[1].y), QPointF(tips[2].x, tips[2].y)}};
    std::vector<QRectF> taken;
    for (const Point& t : tips) {
        lines.emplace_back(origin, QPointF(t.x, t.y));
        taken.emplace_back(t.x - 5, t.y - 5, 10, 10);  // the arrowhead
    }
    const auto widthOf = [](const QString& name) {
        int w = 0;
        draw([&] { w = drawing::SubSupTextWidth(name, 8, false); });
        return double(w);
    };
    for (const Label& l : std::initializer_list<Label>{{215, 10, QStringLiteral("+90") + degree(), 0},
                                                       {355, 139, QStringLiteral("0") + degree(), 0},
                                                       {75, 129, QStringLiteral("180") + degree(), 0},
                                                       {215, 270, QStringLiteral("-90") + degree(), 0}})
        taken.emplace_back(l.x, l.y + 1, widthOf(l.text), 11);
    const QRectF room(-55, 2, 470, 326);
    const auto place = [&](QPointF at, const QString& name, double w) {
        const QPointF offsets[] = {{5, -5},  {5, -18},      {5, 6},      {-w - 5, -5}, {-w - 5, -18}, {-w - 5, 6},
                                   {-w / 2, -20}, {-w / 2, 8}, {12, -5}, {-w - 12, -5}, {5, -30},   {-w - 5, -30},
                                   {5, 18}, {-w - 5, 18}, {20, 6}, {-w - 20, 6}, {20, -18}, {-w - 20, -18},
                                   {5, 30}, {-w - 5, 30}, {-w / 2, -32}, {-w / 2, 20}};
        // With no place clear, the one that meets the fewest lines and names.
        QPointF best = offsets[0];
        int fewest = std::numeric_limits<int>::max();
        for (const QPointF d : offsets) {
            const QRectF box(at.x() + d.x(), at.y() + d.y() + 1, w, 11);
            if (!room.contains(box)) continue;
            int met = 0;
            for (const QLineF& l : lines) met += segmentMeets(box, l.p1(), l.p2()) ? 1 : 0;
            for (const QRectF& t : taken) met += t.intersects(box) ? 1 : 0;
            if (met == 0) return at + d;
            if (met < fewest) {
                fewest = met;
                best = d;
            }
        }
        return at + best;
    };
    const QString oName = QStringLiteral("O");
    const double oWidth = widthOf(oName);
    QPointF oAt = origin + QPointF(-15, -15);
    for (const QPointF d : {QPointF(-15, -15), QPointF(-15, 3), QPointF(4, -15), QPointF(4, 3), QPointF(-15, -6),
                            QPointF(4, -6)}) {
        const QRectF box(kOriginX + d.x(), kOriginY + d.y() + 1, oWidth, 11);
        bool clear = true;
        for (size_t i = 2; i < lines.size(); ++i) clear = clear && !segmentMeets(box, lines[i].p1(), lines[i].p2());
        if (clear) {
            oAt = origin + d;
            break;
        }
    }
    text(vb::cint(oAt.x()), vb::cint(oAt.y()), oName, 1);
    taken.emplace_back(oAt.x(), oAt.y() + 1, oWidth, 11);
    std::array<DrawnVector, 3> drawn;
    for (size_t i = 0; i < 3; ++i) {
        const QString name = QString::fromUtf8(vectors[i].name);
        const double w = widthOf(name);
        const QPointF at = place(QPointF(tips[i].x, tips[i].y), name, w);
        const int x = vb::cint(at.x()), y = vb::cint(at.y());
        taken.emplace_back(double(x), double(y) + 1, w, 11);
        drawn[i] = {tips[i], double(text(x, y, name, vectors[i].colour)), double(y), double(x)};
    }
    // A resultant of no length points no way: its phase cannot be worked.
    text(420, 300,
         sum.r == 0 ? QStringLiteral("Phase cannot be worked.") : QStringLiteral("Phase = ") + AngleText(sum.phase), 9,
         8, true);

    labels({{"The resultant's size and direction", -50, 335},
            {"may be found by drawing a parallelogram.", -50, 355},
            {"Positive (+) angles are shown anti-clockwise Negative (-) clockwise.", -50, 375}},
           3, 8, true);
    // The example stands clear of the vectors: under the axis, or above it when they point down to the left.
    const int top = exampleTop({kOriginX, kOriginY}, drawn);
    text(20, top, QStringLiteral("Example."), 8, 8, false, drawing::Underlined);
    labels({{"Line O to A 25cm", 20, top + 20}, {"Line O to B 25cm", 20, top + 60}}, 8);
    text(20, top + 40, QStringLiteral("angle O'A  45") + degree(), 8);
    text(20, top + 80, QStringLiteral("angle O'B  -45") + degree(), 8);
}

void Vectors::Picture1_DragDrop(QWidget*, double, double) {
    results();
}

}  // namespace topics::geometry
