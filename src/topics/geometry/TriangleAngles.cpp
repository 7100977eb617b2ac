// The triangle angles window: its pages, the page buttons, the object icon of the locus page and the notes.
#include "topics/geometry/TriangleAngles.h"

#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"

#include <algorithm>

namespace topics::geometry {

namespace {

using namespace kit;

constexpr int kTopicNumber = 56;
constexpr int kOctagonPage = 4;
constexpr int kLocusPage = 5;
constexpr int kEnlargementPage = 6;
constexpr int kNegativeScalePage = 7;

constexpr Triggers kNewAngles{"New Angles"};
constexpr Triggers kSizeButtons{"Maximise", "Minimise"};
constexpr Triggers kScaleButtons{"Scale UP", "Scale DOWN"};

Page anglePage(const char* title, int tools, Triggers triggers, int calcboxHeight, int xOffset = 0) {
    return {.title = title,
            .tools = tools,
            .triggers = triggers,
            .xOffset = xOffset,
            .yScale = 1,
            .calcboxHeight = calcboxHeight};
}

std::vector<Page> anglePages(int calculationHeight) {
    return {
        anglePage("Triangle Interior Angles.", kCalculationTools, kNewAngles, calculationHeight),
        anglePage("Congruent Triangles.", kPlainTools, kNewAngles, 0),
        anglePage("Quadrilateral Interior Angles.", kCalculationTools, kNewAngles, calculationHeight),
        anglePage("Exterior Angles.", kCalculationTools, kNewAngles, 167),
        anglePage("Octagonal Angles.", kCalculationTools, kSizeButtons, calculationHeight),
        anglePage("Locus or Loci.", kPlainTools, kNoTriggers, 0),
        anglePage("Enlargement.", kPlainTools, kScaleButtons, 0),
        anglePage("Negative Scale Factor.", kCalculationTools, kScaleButtons, calculationHeight, 75),
    };
}

std::array<QString, 4> theory(int page) {
    const QString deg = degree();
    switch (page) {
        case 0:
            return {QStringLiteral("A triangle is a three sided polygon."),
                    QStringLiteral("There will be three internal angles formed, the sum of which will always equal "
                                   "180") +
                        deg +
                        QStringLiteral(". When any two angles are known the third can be found by subtracting the "
                                       "addition of the two known angles from 180."),
                    QStringLiteral("In electronics angles are met through right-angle triangles: a compound AC "
                                   "phasor angle can be split into right-angle triangles, whose internal angles still "
                                   "add to 180 degrees."),
                    QStringLiteral("The sides of such triangles commonly stand for voltage or current amplitudes, "
                                   "with their phase angles between them.")};
        case 1:
            return {QStringLiteral("Congruent means consistent or the same as."),
                    QStringLiteral("The two triangles have the same size and shape. They are drawn on a common base "
                                   "line for clarity, and remain congruent however they are rotated."),
                    QStringLiteral("Identical triangles from a circuit calculation mean equal voltages, currents and "
                                   "phase angles."),
                    QString()};
        case 2:
            return {QStringLiteral("A quadrilateral is a four sided shape, quad meaning four."),
                    QStringLiteral("A square or a rectangle keeps its four internal angles at 90") + deg +
                        QStringLiteral(" whatever its side lengths; in other quadrilaterals the angles differ. In "
                                       "every quadrilateral the individual angles when summed will always equal 360") +
                        deg +
                        QStringLiteral(". Knowing three and the fourth can be determined by adding those known and "
                                       "subtracting the result from 360."),
                    QStringLiteral("To find a cross sectional area, for example of a conductor when working out its "
                                   "resistivity, a quadrilateral end shape can be split into squares and right-angle "
                                   "triangles."),
                    QStringLiteral("The individual areas can then be added to find the total cross sectional area.")};
        case 3:
            return {
                QStringLiteral("To measure exterior angles it is necessary to extend the lines which make up the "
                               "sides of a triangle."),
                QStringLiteral("They can also be found mathematically by subtracting each internal angle from 180") +
                    deg + QStringLiteral("."),
                QString(), QString()};
        case 4:
            return {QStringLiteral("An octagon is an eight sided figure."),
                    QStringLiteral("In a regular octagon, as drawn, all the sides and all the angles are equal, and "
                                   "the angles do not depend on its size. Its area is eight times the area of one "
                                   "of the eight triangles drawn from its centre."),
                    QString(), QString()};
        case 5:
            return {
                QStringLiteral("A locus (plural loci) is the path of all the points that obey a rule: here the path "
                               "of a moving object that stays the same distance from two fixed points."),
                QStringLiteral("At any instant along the object path the object is the same distance from the "
                               "fixed points A and B."),
                QString(), QString()};
        case 6:
            return {QStringLiteral("Enlargement or reduction applies a scale factor to all of the object's "
                                   "measurements."),
                    QStringLiteral("The result is an image of the object. Scale factors greater than one will increase "
                                   "the image size and those less than one (not shown) a reduction."),
                    QString(), QString()};
        case 7:
            return {QStringLiteral("Apply a negative scale factor and the image turns upside down."),
                    QStringLiteral("The size of the scale factor is found as d2 divided by d1, or as any image "
                                   "measurement divided by the same measurement of the object; its minus sign says "
                                   "that the image lies on the far side of the centre of enlargement."),
                    QString(), QString()};
        default:
            return {};
    }
}

}  // namespace

TriangleAngles::TriangleAngles()
    : TriangleAngles(
          {.name = "TriangleAngles", .topicNumber = kTopicNumber, .heading = "TRIANGLE ANGLES", .triggers = 3}, {}) {}

TriangleAngles::TriangleAngles(const Frame& frame, const TriangleAnglesLook& look)
    : KitWindow(frame), look_(look), pages_(anglePages(look.calculationHeight)) {}

std::span<const Page> TriangleAngles::pages() const {
    return pages_;
}

void TriangleAngles::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
    if (!Picture1) return;
    Picture2 = addSmallPicture(*this, Picture1, QStringLiteral("Picture2"), QRect(0, 0, 33, 33), nullptr);
    Picture2->setBackColor(Qt::white);
    Picture2->DragEnabled = true;
    Picture2->hide();
}

void TriangleAngles::presetDefaults(int) {
    OctagonSize = 100;
    ObjectX = kObjectStartX;
    ScaleFactor = 3;
    IconTop = look_.iconTop;
}

void TriangleAngles::setUpPage(int page) {
    IconLeft = kIconStartLeft;
    if (Picture2) Picture2->setVisible(page == kLocusPage);
}

void TriangleAngles::TheoryButton() {
    std::array<QString, 4> notes = theory(page());
    for (size_t i = size_t(std::max(0, look_.theoryParagraphs)); i < notes.size(); ++i) notes[i].clear();
    showTheory(notes);
}

void TriangleAngles::drawPage(int page) {
    switch (page) {
        case 0:
            DrawInteriorAngles();
            break;
        case 1:
            DrawCongruentTriangles();
            break;
        case 2:
            DrawQuadrilateralAngles();
            break;
        case 3:
            DrawExteriorAngles();
            break;
        case kOctagonPage:
            DrawOctagonAngles();
            break;
        case kLocusPage:
            DrawLocus();
            break;
        case kEnlargementPage:
            DrawEnlargement();
            break;
        case kNegativeScalePage:
            DrawNegativeScaleFactor();
            break;
        default:
            break;
    }
}

const TriangleFigure& TriangleAngles::triangleFor(TriangleKind kind) {
    if (firstDrawOfChange() || !HasTriangle || TriangleFor != kind) {
        Triangle = randomTriangle(kind, randomSource);
        TriangleFor = kind;
        HasTriangle = true;
    }
    return Triangle;
}

void TriangleAngles::DrawInteriorAngles() {
    captionPage();
    drawInteriorAngles(*this, triangleFor(TriangleKind::Interior));
}

void TriangleAngles::DrawCongruentTriangles() {
    captionPage();
    drawCongruentTriangles(triangleFor(TriangleKind::Congruent));
}

void TriangleAngles::DrawQuadrilateralAngles() {
    captionPage();
    if (firstDrawOfChange() || !HasQuadrilateral) {
        Quadrilateral = randomQuadrilateral(randomSource);
        HasQuadrilateral = true;
    }
    drawQuadrilateralAngles(*this, Quadrilateral);
}

void TriangleAngles::DrawExteriorAngles() {
    captionPage();
    drawExteriorAngles(*this, triangleFor(TriangleKind::Exterior));
}

void TriangleAngles::DrawOctagonAngles() {
    captionPage();
    drawOctagonAngles(*this, OctagonSize, look_.octagonTimesSign);
}

void TriangleAngles::DrawLocus() {
    captionPage();
    if (Picture1) Picture1->setToolTipText(locusToolTip());
    if (Picture1 && Picture2) placeObjectIcon(*Picture1, *Picture2, IconLeft, IconTop);
    drawLocus(ObjectX, IconLeft, IconTop);
}

void TriangleAngles::DrawEnlargement() {
    captionPage();
    drawEnlargement(ScaleFactor, look_.rayColour, look_.imageLabelsRight);
}

void TriangleAngles::DrawNegativeScaleFactor() {
    captionPage();
    drawNegativeScaleFactor(*this, ScaleFactor, look_.rayColour, QString::fromUtf8(look_.distanceUnit));
}

void TriangleAngles::Trigger_Click(int index) {
    const int p = page();
    if (index != 0 && index != 1) return;
    if (p == kOctagonPage) OctagonSize = int16_t(octagonAfter(OctagonSize, index == 0));
    if (p == kEnlargementPage || p == kNegativeScalePage) ScaleFactor = int16_t(scaleAfter(ScaleFactor, index == 0));
    results();
}

void TriangleAngles::Picture1_DragDrop(QWidget* source, double x, double) {
    if (page() == kLocusPage && source && source == Picture2.data()) {
        ObjectX = double(x);
        IconLeft = ObjectX;
    }
    results();
}

}  // namespace topics::geometry
