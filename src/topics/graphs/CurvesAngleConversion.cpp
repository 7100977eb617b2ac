// Curves and angle conversion: one cycle of each curve with its instantaneous value, two sine curves and their
// resultant, and an angle in degrees and radians shown as a sector of a circle.
#include "topics/graphs/CurvesAngleConversion.h"

#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "drawing/Lines.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <array>
#include <cmath>

namespace topics::graphs {

namespace curves {

double sineValue(double amplitude, double degrees) {
    return amplitude * kit::sinDegrees(degrees);
}

double cosineValue(double amplitude, double degrees) {
    return amplitude * kit::cosDegrees(degrees);
}

double tangentValue(double degrees) {
    return 10 * std::tan(degrees * kDegreesToRadians);
}

Resultant combineSines(double a, double b, double theta) {
    Resultant r;
    if (!values::divideInto(r.s, 80, std::fabs(a) + std::fabs(b))) return r;
    r.As = a * r.s;
    r.Bs = b * r.s;
    r.Y = r.As * kit::sinDegrees(theta);
    r.X = r.As * kit::cosDegrees(theta) + r.Bs;
    r.Rs = std::sqrt(r.Y * r.Y + r.X * r.X);
    r.scaled = values::divideInto(r.R, r.Rs, r.s);
    double ratio = 0;
    if (values::divideInto(ratio, r.Y, r.X)) {
        r.phi = std::atan(ratio) / kDegreesToRadians;
        r.angled = true;
    } else if (r.Y != 0) {
        // No horizontal component: the ratio is infinite and the resultant stands at right angles to B.
        r.phi = r.Y > 0 ? 90.0 : -90.0;
        r.upright = true;
    }
    return r;
}

double resultantLag(double theta, const Resultant& r) {
    if (!r.scaled) return 0;
    // The resultant's angle is measured from B, which lags A by theta; atan2 keeps a zero b (B of 0 at 90°) right.
    return theta - std::atan2(r.Y, r.X) / kDegreesToRadians;
}

std::array<QString, 2> componentTexts(const Resultant& r) {
    if (!r.scaled) return {};
    const double a = r.Y / r.s, b = r.X / r.s;
    std::array<QString, 2> texts;
    // Two decimals at least; as many as the smallest amplitudes (a thousandth of a centimetre) need, and no more.
    for (int decimals = 2; decimals <= 9; ++decimals) {
        // Rounded once, half away from zero, from each value's shortest decimal.
        texts = {QString::number(kit::worked_detail::roundedTo(a, decimals), 'f', decimals),
                 QString::number(kit::worked_detail::roundedTo(b, decimals), 'f', decimals)};
        const double shownA = texts[0].toDouble(), shownB = texts[1].toDouble();
        // Against the texts the page shows: the amplitude as a length, the angle as an angle.
        const bool amplitude =
            values::LengthText(double(std::sqrt(shownA * shownA + shownB * shownB))) == values::LengthText(r.R);
        const bool angle = !r.angled || shownB == 0 ||
                           values::AngleText(double(std::atan(shownA / shownB) / double(kDegreesToRadians))) ==
                               values::AngleText(r.phi);
        if (amplitude && angle) break;
    }
    return texts;
}

double degreesToRadians(double degrees) {
    return degrees * kDegreesToRadians;
}

double radiansToDegrees(double radians) {
    return radians * kDegreesPerRadian;
}

}  // namespace curves

namespace {

using namespace kit;
using CA = CurvesAngleConversion;

constexpr int kTopicNumber = 76;
constexpr double kYScale = 1.28;
constexpr const char* kLength = "Length.";
constexpr const char* kAngle = "Positive Angle.";

QString angle(double degrees) {
    return values::AngleText(degrees);
}
QString decimal(double value) {
    return values::DecimalText(value, -1);
}
QString number(double value) {
    return values::NumberText(value, 0);
}
// An angle in radians: below 0.0005, where the decimal text falls back on the general form (.000279253, no zero
// before the point), the worked form with its leading zero (0.000279253).
QString radians(double value) {
    return value != 0 && std::fabs(value) < 0.0005 ? values::RoundedWorkedText(value) : decimal(value);
}
// An amplitude in centimetres; one too small for the hundredths of LengthText keeps three significant figures
// (0.000707cm, not 0.001cm), so that it still reads as the factor times the peak.
QString amplitudeText(double v, const QString& otherwise) {
    return v != 0 && std::fabs(v) < 0.01 ? values::WorkedText(v) + QStringLiteral("cm") : otherwise;
}

QString twoPlaces(double value) {
    return values::Format(value, QStringLiteral("0.00"));
}
// The phase angle as the value texts name it: two decimals where they hold it, else every digit it holds (12.345°,
// not 12.35°, whose sine is another value).
QString heldAngle(double degrees) {
    if (values::Format(degrees, QStringLiteral("0.00")).toDouble() == degrees) return angle(degrees);
    return values::DecimalText(degrees, 0) + degree();
}
// An entry in a worked line: as shown where two decimals hold it, else with every digit it holds (5.123, 45.678),
// so that the line gives its result.
QString held(double value, QString (*shown)(double) = number) {
    if (values::Format(value, QStringLiteral("0.00")).toDouble() == value) return shown(value);
    return values::DecimalText(value, 0);
}
// A factor of a worked product with the digits the product needs; a negative one in brackets, as the numbers are.
QString signedFactor(double factor, double other, double product) {
    const QString digits = factorText(std::fabs(factor), std::fabs(other), std::fabs(product));
    return factor < 0 ? QStringLiteral("(-") + digits + QStringLiteral(")") : digits;
}
QString timesSign() {
    return QStringLiteral(" ") + times() + QStringLiteral(" ");
}

const ValueButton kPeakAmplitude{"Peak Amplitude", kLength, &CA::PeakAmplitude, values::LengthText};
const ValueButton kPhaseAngle{"Phase angle", kAngle, &CA::PhaseAngle, angle};

Page curvePage(const char* title, std::vector<ValueButton> buttons) {
    return {.title = title,
            .tools = kCalculationTools,
            .buttons = std::move(buttons),
            .xOffset = 50,
            .yScale = kYScale,
            .calcboxHeight = 148};
}

const Page kPageTable[] = {
    curvePage("Sine Curve.", {kPeakAmplitude, kPhaseAngle}),
    curvePage("Combining Sine Curves.", {{"Sine Curve A", kLength, &CA::AmplitudeA, values::LengthText},
                                         {"Sine Curve B", kLength, &CA::AmplitudeB, values::LengthText},
                                         {"angle A, B", kAngle, &CA::AngleAB, angle}}),
    curvePage("Cosine Curve.", {kPeakAmplitude, kPhaseAngle}),
    curvePage("Tangent Curve.", {kPhaseAngle}),
    curvePage("Degrees to Radians.", {{"angle ø", kAngle, &CA::AngleDegrees, angle}}),
    curvePage("Radians to Degrees.", {{"ø in Radians", "Positive Decimal No.", &CA::AngleRadians, decimal}}),
};

// What an entry does, by page and button: stored by its magnitude, and the limit of its magnitude (0 for none).
struct Entry {
    bool magnitude;
    double limit;
};
constexpr std::array<std::array<Entry, 3>, 6> kEntries = {{
    {{{true, 0}, {true, 0}}},
    {{{true, 0}, {true, 0}, {true, 90}}},
    {{{true, 0}, {true, 0}}},
    {{{true, 80}}},
    {{{false, 360}}},
    {{{false, values::kTwoPi}}},
}};

const TheoryNotes kConversionNotes = {
    "The radian measure is common in physics and engineering mathematics, where the angle in radians multiplied by "
    "the radius gives the length of an arc of a circle (s = r × ø). Degrees are easier to visualise and are the scale of drawing instruments and CAD packages.",
    "Either method can be selected on a scientific calculator.",
    "A radian is the angle at which the arc of a circle equals the length of the radius.", nullptr};

const TheoryNotes kTheory[] = {
    {"One cycle of a sine curve is drawn through 360°.",
     "In this example 0 to 180 degrees are plotted in a positive and 180 to 360 degrees in a negative direction. "
     "Any instantaneous amplitude in the cycle is found with the function Sin.",
     "The two halves are symmetrical, so 90° and 270° have equal but opposite amplitudes.", nullptr},
    {"The resultant amplitude of two combined sine curves needs the rules of number signs.",
     "Instantaneous values are added throughout the 360° cycle.",
     "In practice positive and negative amplitudes cancel, leaving a resultant; here the phase difference is "
     "restricted to 90°. The relative amplitudes influence the phase angle of the resultant.",
     "The phase of the resultant shifts towards the sine curve of greater amplitude."},
    {"The same comments apply to the sine and cosine curves: superimposed, they would show a 90° shift.",
     "Instantaneous amplitudes of the cosine curve are found with the function Cos.", nullptr, nullptr},
    {"The tan curves are drawn as a series of parallel graphs.",
     "The vertical scale theoretically goes to infinity at 90° and 270°, so the curve cannot be drawn to scale, but "
     "it is close enough to show the principle.",
     "The instantaneous amplitude can be found for each phase angle.", nullptr},
    kConversionNotes,
    kConversionNotes,
};

// A mark beside the axis: where it stands, and where it goes instead when the value's marker would run through it
// there ({0, 0}: it never would). The second place lies across the axis from the marker, clear of the curve and the
// guides.
struct AxisMark {
    QPoint at, instead;
};

// What the three single-curve pages do differently.
struct CurveStyle {
    const char* name;   // Sin, Cos, Tan
    double scaleHeight;  // the drawn peak height (0: none, the tangent)
    int colour, firstColour;
    double yAxisFrom, yAxisLength;
    QPoint plusY, minusY;
    int guideStyle, guide270;
    int valueX;
    std::array<int, 3> valueY;
    // Where the 0°, 90°, 180°, 270° and 360° marks stand: beside the guide and on the side of the axis the curve
    // leaves free, so that neither the curve nor the 180° guide runs through them; +y and -y stand left of the y
    // axis, where the marker, which ends on it, never runs.
    std::array<AxisMark, 5> marks;
};

const CurveStyle kSine{"Sin", 75, 12, 12, 215, 150, {82, 65}, {82, 205}, 3, 235, 350, {30, 60, 90},
                       {{{{102, 140}, {82, 140}},
                         {{135, 140}, {120, 128}},
                         {{193, 128}, {}},
                         {{225, 128}, {}},
                         {{270, 128}, {}}}}};
const CurveStyle kCosine{"Cos", 75, 1, 15, 215, 150, {82, 65}, {82, 205}, 3, 235, 400, {30, 60, 90},
                         {{{{102, 140}, {102, 128}},
                           {{149, 128}, {151, 140}},
                           {{193, 128}, {193, 140}},
                           {{239, 140}, {}},
                           {{282, 140}, {}}}}};
const CurveStyle kTangent{"Tan", 0, 12, 12, 250, 230, {105, 25}, {105, 238}, 2, 234, 400, {30, 50, 70},
                          {{{{102, 140}, {}},
                            {{135, 140}, {}},
                            {{193, 140}, {}},
                            {{225, 128}, {}},
                            {{270, 128}, {}}}}};

// Whether the value's marker, up (or down) from the axis at markerX by w and then along to the y axis, runs through
// a size 8 text at the place: its letters fill the band from 2 to 9.5 units below the text's top.
bool markerRunsThrough(QPoint place, const QString& text, double markerX, double w) {
    int width = 16;
    draw([&] { width = drawing::SubSupTextWidth(text, 8, false); });
    const double left = place.x(), right = place.x() + width, top = place.y() + 2.0, bottom = place.y() + 9.5;
    const double legY = 140 - w;
    const bool along = legY > top && legY < bottom && markerX > left;
    const bool up = markerX >= left && markerX <= right && std::max(140.0, legY) > top && std::min(140.0, legY) < bottom;
    return along || up;
}

QPoint markPlace(const AxisMark& m, const QString& text, double markerX, double w) {
    if (m.instead.isNull() || !markerRunsThrough(m.at, text, markerX, w)) return m.at;
    return m.instead;
}

constexpr int kGrey = 8;
constexpr int kLightBlue = 9;

void yAxis(const CurveStyle& c) {
    line(0, 100, c.yAxisFrom, 0, -c.yAxisLength, kGrey);
}

}  // namespace

CurvesAngleConversion::CurvesAngleConversion()
    : KitWindow({.name = "CurvesAngleConversion",
                 .topicNumber = kTopicNumber,
                 .heading = "CURVES AND ANGLE CONVERSION",
                 .inputs = 4,
                 .yScaleAfter = kYScale}) {}

std::span<const Page> CurvesAngleConversion::pages() const {
    return kPageTable;
}

void CurvesAngleConversion::presetDefaults(int) {
    PeakAmplitude = 75;
    PhaseAngle = 45;
    AmplitudeA = 5;
    AmplitudeB = 10;
    AngleAB = 45;
    AngleDegrees = 45;
    AngleRadians = 2.3;
}

void CurvesAngleConversion::createOwnControls(QWidget*) {
    layOutValuePanel(*this, {});
}

void CurvesAngleConversion::valueEntered(int page, int index) {
    if (page < 0 || page >= int(kEntries.size()) || index < 0) return;
    const auto& buttons = kPageTable[page].buttons;
    if (index >= int(buttons.size())) return;
    const Entry& e = kEntries[size_t(page)][size_t(index)];
    double& value = this->*buttons[size_t(index)].value;
    if (e.magnitude) value = std::fabs(value);
    if (e.limit > 0) limitEntered(value, e.limit, -1);
}

void CurvesAngleConversion::TheoryButton() {
    showPageTheory(kTheory);
}

void CurvesAngleConversion::drawPage(int page) {
    switch (page) {
        case 0:
            DrawSingleCurvePage(Curve::Sine);
            break;
        case 1:
            DrawCombinedSinesPage();
            break;
        case 2:
            DrawSingleCurvePage(Curve::Cosine);
            break;
        case 3:
            DrawSingleCurvePage(Curve::Tangent);
            break;
        case 4:
            DrawConversionPage(true);
            break;
        case 5:
            DrawConversionPage(false);
            break;
        default:
            break;
    }
}

void CurvesAngleConversion::DrawSingleCurvePage(Curve curve) {
    captionPage();
    const CurveStyle& c = curve == Curve::Sine ? kSine : curve == Curve::Cosine ? kCosine : kTangent;
    const double phase = PhaseAngle, peak = PeakAmplitude;

    line(0, 100, 140, 225, 0, kGrey);
    text(330, 133, QStringLiteral("x"), kGrey);
    yAxis(c);
    text(c.plusY.x(), c.plusY.y(), QStringLiteral("+y"), kGrey);
    text(c.minusY.x(), c.minusY.y(), QStringLiteral("-y"), kGrey);
    line(c.guideStyle, 145, 140, 0, -75, kGrey);
    line(c.guideStyle, 190, 65, 0, 150, kGrey);
    line(c.guideStyle, double(c.guide270), 140, 0, 75, kGrey);
    line(c.guideStyle, 280, 140, 0, 75, kGrey);
    const double v = curve == Curve::Sine     ? curves::sineValue(peak, phase)
                    : curve == Curve::Cosine ? curves::cosineValue(peak, phase)
                                             : curves::tangentValue(phase);
    const QString phaseText = heldAngle(phase);
    text(c.valueX, c.valueY[0],
         curve == Curve::Tangent ? QStringLiteral("Y Scale = 10")
                                 : QStringLiteral("Peak amplitude = ") + values::LengthText(peak),
         12, 8, true);
    text(c.valueX, c.valueY[1], "angle " + phi() + " = " + phaseText, 5, 8, true);
    text(c.valueX, c.valueY[2], "Amplitude at " + phaseText + " = " + amplitudeText(v, values::LengthText(v)), 2, 8,
         true);

    // The sine and cosine are drawn at one height whatever the amplitude and the angle, their peaks on the ends of
    // the y axis, 75 units from the x axis; the tangent at 10 units a unit.
    double k = 0, a = 10, w = v;
    if (curve != Curve::Tangent) {
        values::divideInto(k, c.scaleHeight, std::fabs(peak));
        a = peak * k;
        w = v * k;
    }
    double px = 100, py = 140;
    for (int i = 1; i <= 90; ++i) {
        const double t = double(4 * i) * curves::kDegreesToRadians;
        const double height = curve == Curve::Sine     ? a * std::sin(t)
                             : curve == Curve::Cosine ? a * std::cos(t)
                                                      : 10 * std::tan(t);
        const double x = double(100 + 2 * i), y = 140 - height;
        // The tangent has no value at 90° and 270°: its branches are not joined across them.
        const int from = 4 * (i - 1), to = 4 * i;
        const bool acrossAsymptote = curve == Curve::Tangent && ((from < 90 && to > 90) || (from < 270 && to > 270));
        if (!acrossAsymptote) lineTo(px, py, x, y, i == 1 ? c.firstColour : c.colour);
        px = x;
        py = y;
    }
    if (curve == Curve::Cosine) yAxis(c);
    if (curve == Curve::Tangent) box(100, 280, 150, 75, 15, true);

    line(2, 100 + phase / 2, 140, 0, -w, 2);
    line(2, 100 + phase / 2, 140 - w, -phase / 2, 0, 2);
    const QString deg = degree();
    const std::array<QString, 5> markTexts{"0" + deg, "90" + deg, "180" + deg, "270" + deg, "360" + deg};
    for (size_t i = 0; i < markTexts.size(); ++i) {
        const QPoint at = markPlace(c.marks[i], markTexts[i], 100 + phase / 2, w);
        text(at.x(), at.y(), markTexts[i], kLightBlue);
    }

    const QString x = times();
    switch (curve) {
        case Curve::Sine:
            text(-20, 265, "The sine curve is made up of instantaneous values ", 6, 8, true);
            text(-20, 280, "measured through 360" + deg + " on the x axis.", 6, 8, true);
            text(-20, 295, "Instantaneous values of y = Sin(" + phi() + ") " + x + " peak amplitude.", 2, 8, true);
            break;
        case Curve::Cosine:
            text(-20, 265, "Throughout the curve instantaneous values of amplitude ", 3, 8, true);
            text(-20, 280, "can be measured from 0 to 360" + deg + " on the x axis.", 3, 8, true);
            text(-20, 295, "Instantaneous values of y = Cos(" + phi() + ") " + x + " peak amplitude.", 3, 8, true);
            break;
        case Curve::Tangent:
            text(300, 255, "The Tan curve is drawn through 360" + deg + " on the x axis.", 5, 7, true);
            text(300, 270, "Instantaneous values of y = tan(" + phi() + ") " + x + " Y scale.", 5, 7, true);
            text(300, 285, "90" + deg + " and 270" + deg + " are not allowed as the curve ", 5, 7, true);
            text(300, 300, "peaks at infinity. Y scale is only a relative value.", 5, 7, true);
            break;
    }

    beginCalculation(*this);
    // The sine, cosine or tangent carries the digits that its product with the amplitude needs for the result.
    const QString first = " = " + QString::fromLatin1(c.name) + "(" + held(phase) + ")" + " " + x + " ";
    switch (curve) {
        case Curve::Sine:
            text(10, 15, first + held(peak), kLightBlue);
            text(10, 40, " = " + signedFactor(kit::sinDegrees(phase), peak, v) + timesSign() + held(peak),
                 kLightBlue);
            text(10, 65, " = " + amplitudeText(v, number(v) + "cm"), kLightBlue);
            break;
        case Curve::Cosine:
            text(10, 15, first + held(peak), kLightBlue);
            text(10, 40, " = " + signedFactor(kit::cosDegrees(phase), peak, v) + timesSign() + held(peak, twoPlaces),
                 kLightBlue);
            text(10, 65, " = " + amplitudeText(v, values::LengthText(v)), kLightBlue);
            break;
        case Curve::Tangent:
            text(10, 15, first + "10", kLightBlue);
            text(10, 40, " = " + signedFactor(v / 10, 10, v) + timesSign() + "10", kLightBlue);
            text(10, 65, " = " + values::LengthText(v), kLightBlue);
            break;
    }
}

void CurvesAngleConversion::DrawCombinedSinesPage() {
    captionPage();
    const double A = AmplitudeA, B = AmplitudeB, theta = AngleAB;

    line(0, 50, 130, 225, 0, kGrey);
    line(3, 50, 130, 0, -75, kGrey);
    line(3, 95, 130, 0, -75, kGrey);
    line(3, 140, 55, 0, 150, kGrey);
    line(3, 185, 130, 0, 75, kGrey);
    line(3, 230, 130, 0, 75, kGrey);
    const QString deg = degree();
    labels({{45, 130, "0" + deg, kLightBlue},
            // The 180° mark stands just before its guide, below the axis, where every curve is still above it (A
            // falls through the axis at 180°, B and the resultant later); 90° makes room for it.
            {83, 130, "90" + deg, kLightBlue},
            {111, 130, "180" + deg, kLightBlue},
            {187, 118, "270" + deg, kLightBlue},
            {220, 118, "360" + deg, kLightBlue}});
    text(350, 20, "Sine Curve A. Amplitude = " + values::LengthText(A), 12, 8, true);
    text(350, 40, "Sine Curve B. Amplitude = " + values::LengthText(B), 5, 8, true);
    text(350, 60, "Angle between A and B = " + angle(theta), 3, 8, true);

    const curves::Resultant r = curves::combineSines(A, B, theta);
    text(350, 80, "Resultant Amplitude = " + values::LengthText(r.R), 2, 8, true);
    // With no resultant at all its angle cannot be worked (0 over 0).
    text(350, 100,
         r.angled || r.upright ? "Resultant angle. = " + angle(r.phi)
                               : QStringLiteral("Resultant angle cannot be worked."),
         kLightBlue, 8, true);

    // The three curves are plotted at whole units of height.
    sineChain({50, 130, 90, 2, 4, r.As, 12, true});
    sineChain({50 + theta / 2, 130, 90, 2, 4, r.Bs, 5, true});
    sineChain({50 + curves::resultantLag(theta, r) / 2, 130, 90, 2, 4, r.Rs, 2, true});

    const QString x = times(), sq = squared();
    text(350, 165, "Instantaneous Amplitude a = Sin(" + phi() + ") " + x + " A", 12);
    text(350, 185, "Instantaneous Amplitude b = (Cos(" + phi() + ") " + x + " A) + B", 5);
    squareRoot(350, 205, QStringLiteral("Resultant Amplitude"), true, "a" + sq + " + b" + sq, 2, 8, false);
    const QString inverseTan = QStringLiteral("Resultant angle = tansup(-1) (");
    const int end = fraction(350, 225, inverseTan, false, QStringLiteral("a"), QStringLiteral("b"), kLightBlue);
    text(end + 5, 225, QStringLiteral(")"), kLightBlue);
    text(-20, 275, "Values extending above the zero line are positive (+) and those below are negative (-)", kGrey);
    text(-20, 288, "Amplitude is measured from 0 to peak (+) or peak (-).", kGrey);
    text(-20, 301, "Positive and negative values will cancel producing the resultant and its difference angle.", kGrey);

    beginCalculation(*this);
    // Without a scale the components cannot be shown unscaled: those lines are left out.
    if (!r.scaled) return;
    const std::array<QString, 2> components = curves::componentTexts(r);
    const QString a = components[0], b = components[1];
    // Long entries and the components' extra decimals are written smaller rather than cut at the box's edge.
    workedLine(10, 15, "Instantaneous Amplitude a = Sin(" + held(theta) + ") " + x + " " + held(A) + " = " + a,
               kLightBlue);
    workedLine(10, 40,
               "Instantaneous Amplitude b = (Cos(" + held(theta) + ") " + x + " " + held(A) + " ) + " + held(B) +
                   " = " + b,
               kLightBlue);
    const int rootEnd =
        squareRoot(10, 65, QStringLiteral("Resultant Amplitude"), true, a + sq + " + " + b + sq, kLightBlue, 8, false);
    text(rootEnd + 10, 65, " = " + values::LengthText(r.R), kLightBlue);
    if (r.upright) {
        // a over a b of 0 cannot be formed: the angle is a right angle, said in words.
        text(10, 90, "Resultant angle = " + angle(r.phi) + ", at right angles to B as b is 0", kLightBlue);
        return;
    }
    const int barEnd = fraction(10, 90, inverseTan, false, a, b, kLightBlue);
    text(barEnd + 5, 90, ") = " + angle(r.phi), kLightBlue);
}

void CurvesAngleConversion::DrawConversionPage(bool toRadians) {
    captionPage();
    if (toRadians)
        AngleRadians = curves::degreesToRadians(AngleDegrees);
    else
        AngleDegrees = curves::radiansToDegrees(AngleRadians);
    const int hatchColour = toRadians ? 14 : 13, hatchStyle = toRadians ? 7 : 4, sectorColour = toRadians ? 12 : 1;

    draw([&] {
        auto& p = drawing::picture();
        p.FillColor = drawing::colourOf(hatchColour);
        p.FillStyle = hatchStyle;
    });
    draw([] { drawing::DrawCircle(0, 250, 150, 100, 0, 0, 0, 1); });
    lineTo(145, 150, 355, 150, 0);
    lineTo(250, 68, 250, 232, 0);
    const QString deg = degree();
    labels({{360, 140, "0 or 360" + deg, 0},
            {245, 55, "90" + deg, 0},
            {120, 140, "180" + deg, 0},
            {240, 235, "270" + deg, 0}});

    const QString degreesText = "Degrees = " + angle(AngleDegrees);
    const QString radiansText = "Radians = " + radians(AngleRadians);
    text(400, 50, toRadians ? degreesText : radiansText, toRadians ? 12 : 1, 10, true);
    text(400, 80, toRadians ? radiansText : degreesText, 6, 10, true);

    // An angle of 0 has no sector. A whole turn is the whole disc: 360 in single-precision radians lies just
    // beyond 2 pi, where the surface takes no arc.
    const double end = AngleDegrees * curves::kDegreesToRadians;
    if (end != 0) {
        draw([&] {
            auto& p = drawing::picture();
            p.FillStyle = picture::FillSolid;
            p.FillColor = drawing::colourOf(sectorColour);
        });
        if (AngleDegrees >= 360)
            draw([&] { drawing::DrawCircle(0, 250, 150, 100, sectorColour, 0, 0, 1); });
        else
            draw([&] { drawing::DrawCircle(0, 250, 150, 100, sectorColour, -0.00001, -end, 1); });
    }
    line(0, 250, 150, 100, 0, 0);
    draw([] { drawing::picture().FillStyle = picture::FillTransparent; });

    const QString x = times();
    // Pi radians are 180 degrees exactly: the conversions work with pi, not with a rounded 57.3.
    if (toRadians)
        fraction(0, 250, QStringLiteral("Radians "), true, "Degrees " + x + " pi", QStringLiteral("180"), 12, 8, true);
    else
        text(0, 250, "Degrees = Radians " + x + " 180 / pi", 1, 8, true);
    text(0, 280, "1 radian = 180 / pi = 57.2958" + deg, 6, 8, true);
    text(0, 300, "2 " + x + " pi radians = 6.2832 radians = 360" + deg, 6, 8, true);

    beginCalculation(*this);
    if (toRadians) {
        // The degrees with the digits the shown radians need (0.0082, not 0.008, for 0.000143117).
        const QString radiansShown = radians(AngleRadians);
        const auto gives = [&](double worked) { return radians(worked) == radiansShown; };
        QString degreesFactor = number(AngleDegrees);
        if (!gives(curves::degreesToRadians(degreesFactor.toDouble())))
            degreesFactor = workedFactorsUntil<1>(
                                {AngleDegrees},
                                [](const std::array<double, 1>& v) { return curves::degreesToRadians(v[0]); }, gives, 7)
                                .texts[0];
        const int barEnd = fraction(10, 25, QStringLiteral("Radians "), true, degreesFactor + " " + x + " pi",
                                    QStringLiteral("180"), kLightBlue);
        text(barEnd + 10, 25, "= " + radians(AngleRadians), kLightBlue);
    } else {
        // The radians carry the digits their product with 180 / pi needs.
        const int width = text(10, 25,
                               "Degrees = " + signedFactor(AngleRadians, curves::kDegreesPerRadian, AngleDegrees) +
                                   " " + x + " 180 / pi",
                               kLightBlue);
        text(10 + width + 10, 25, "= " + angle(AngleDegrees), kLightBlue);
    }
}

}  // namespace topics::graphs
