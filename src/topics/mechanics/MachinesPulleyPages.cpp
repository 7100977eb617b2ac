// The Machines pulley pages: the dual pulley, the single pulley block and the multiple pulley block and tackle.
#include "topics/mechanics/Machines.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/mechanics/MachinesCalculations.h"
#include "topics/mechanics/MachinesDrawing.h"
#include "values/Formatting.h"
#include "values/Units.h"

namespace topics::mechanics {

using namespace kit;
using values::ForceText;
using values::LengthText;

namespace {

QString T(const char* s) {
    return QString::fromUtf8(s);
}

void forceArrow(int x, int y, int colour, const QString& caption, const QString& value, bool up) {
    draw([&] { drawing::symbols::ForceArrow(x, y, colour, caption, value, up ? -1 : 0, 0); });
}

void weight(int x, int y, const QString& label) {
    draw([&] { DrawHangingWeight(x, y, label); });
}

// A pulley wheel with a rope from its rim straight down 100 units and the force arrow 40 screen units below.
void wheelWithRope(double radius, int colour, bool labelRight, const QString& label, const QString& caption,
                   const QString& value, int arrowColour) {
    int rim = 370;
    draw([&] { rim = DrawPulleyWheel(370, 150, radius, colour, 0, label, labelRight); });
    line(0, double(rim), 150, 0, 100, 0);
    draw([&] {
        forceArrow(rim, vb::cint((250 * drawing::YScale + 40) / drawing::YScale), arrowColour, caption, value, false);
    });
}

// The travel marks beside a strand: a reference line at top with a tick down and an arrowhead, and one at the
// moved position with a tick up; returns the y of the moved line's tick top.
int travelMarks(int x, int top, int moved, int colour) {
    int y2 = moved - 25;
    line(0, double(x), double(top), 100, 0, colour);
    draw([&] {
        drawing::DrawLine(-2, 0, 0, drawing::Relative, 0, 25, colour, drawing::kLine);
        drawing::DrawArrowheadUp(x + 100, vb::cint((drawing::picture().CurrentY - 25) / drawing::YScale), colour, 8);
    });
    line(0, double(x), double(moved), 100, 0, colour);
    draw([&] {
        drawing::DrawLine(-2, 0, 0, drawing::Relative, 0, -25, colour, drawing::kLine);
        y2 = vb::cint(drawing::picture().CurrentY / drawing::YScale);
        drawing::DrawArrowheadDown(x + 100, y2 + 25, colour, 8);
    });
    return y2;
}

}  // namespace

// ---- Page 6 ----

void Machines::DrawDualPulleyPage() {
    captionPage();
    const QString x = times();
    const MachinesDualPulley d = machinesDualPulley(Load, RadiusRa, RadiusRb);
    if (d.effort) Effort = *d.effort;
    const QString effort = d.effort ? ForceText(*d.effort) : QString();
    const QString load = ForceText(Load);
    text(20, 20, T("Load = ") + load, 4, 8, true);
    text(20, 40, T("Pulley radius Ra = ") + LengthText(RadiusRa), 2, 8, true);
    text(20, 60, T("Pulley radius Rb = ") + LengthText(RadiusRb), 6, 8, true);
    const auto groupRb = [&] { wheelWithRope(d.drawnRb, 6, true, T("Rb"), T("Load"), load, 4); };
    const auto groupRa = [&] { wheelWithRope(d.drawnRa, 2, false, T("Ra"), T("Effort"), effort, 1); };
    if (RadiusRb > RadiusRa) {
        groupRb();
        groupRa();
    } else {
        groupRa();
        groupRb();
    }
    fraction(20, 120, T("Effort"), true, T("Load ") + x + T(" Rb"), T("Ra"), 1, 8, true);
    if (d.effort) text(61, 145, T(" = ") + effort, 1, 8, true);

    beginCalculation(*this);
    // No effort radius: a load that turns the pulley needs an infinite effort; none needs nothing worked.
    const QString noEffort = Load * RadiusRb != 0 ? T(" ") + infiniteResult() : T(" ") + notWorked();
    // The load and the radii with the digits the shown effort needs (120000 x 25 / 12.345, not 12.35).
    const auto lifted =
        d.effort ? kit::workedFactors<3>({Load, RadiusRb, RadiusRa},
                                         [](const std::array<double, 3>& f) { return f[0] * f[1] / f[2]; }, *d.effort,
                                         ForceText)
                       .texts
                 : std::array<QString, 3>{N(Load), N(RadiusRb), N(RadiusRa)};
    calculationFraction(30, T("Effort"), lifted[0] + T(" ") + x + T(" ") + lifted[1], lifted[2],
                        d.effort ? T(" = ") + N(*d.effort) + T(" = ") + effort : noEffort);
}

// ---- Page 7 ----

void Machines::DrawSinglePulleyBlockPage() {
    captionPage();
    const MachinesSinglePulley s = machinesSinglePulley(EffortMovement);
    const int ye = s.effortTop, yp = s.pulleyCentre;
    const double d = s.travel;
    line(14, 200, 150, -100, 60, 8);
    box(100, 140, 150, 10, 3, true);
    line(0, 100, 100, 0, 140, 0);
    for (int y = 100; y <= 240; y += 10) line(0, 100, double(y), -20, 5, 0);
    circle(12, 245, 155, 5, 0, 1.5);
    lineTo(12, 245, 155, 245, double(yp), 0);
    circle(12, 270, double(yp), 26, 0, 1, radians(180), radians(360));
    lineTo(12, 296, double(yp), 296, double(ye), 0);
    // The arrow's tip 2 screen units above the strand's top.
    int ya = ye - 2;
    draw([&] { ya = vb::cint((ye * drawing::YScale - 2) / drawing::YScale); });
    forceArrow(295, ya, 9, QString(), T("Effort"), true);
    const int y2 = travelMarks(255, 153, ya, 9);
    draw([&] { text(360, vb::cint(d / 2 + (y2 + 20)), T("Movement of Effort = ") + LengthText(EffortMovement), 9); });
    draw([&] { DrawPulleyWheel(270, yp, 25, 12, 270, QString(), true); });
    weight(270, yp + 25, T("Load"));
    const int y3 = travelMarks(295, s.pulleyRest, yp, 12);
    draw([&] { text(400, vb::cint(d / 4 + (y3 + 20)), T("Movement of load = ") + LengthText(s.loadMovement), 12); });
    // The ratio reaches down to y 61; an effort pulled far enough to bring its arrow and mark up to it (past about
    // 3.6 m) moves it up to the picture's top.
    fractionThen(20, ya < 65 ? 20 : 40, T("Velocity Ratio"), true, T("Distance Moved by Effort"),
                 T("Distance Moved by Load"), 2, T(" = 2"), true, 10, true);

    beginCalculation(*this);
    // A movable pulley's velocity ratio is 2; movements of nothing cannot show it.
    calculationFraction(30, T("Velocity Ratio"), N(EffortMovement), N(s.loadMovement),
                        EffortMovement != 0 ? T(" = 2") : T(" ") + notWorked());
}

// ---- Page 8 ----

void Machines::DrawMultiplePulleyBlockPage() {
    captionPage();
    const QString x = times();
    const MachinesBlockAndTackle b = machinesBlockAndTackle(RopeCount, Effort);
    if (b.load) Load = *b.load;
    const QString effort = ForceText(Effort);
    const QString advantage = b.advantage ? values::DecimalText(*b.advantage, -1) : QString();
    const QString load = b.load ? ForceText(*b.load) : QString();
    for (int cx : {90, 380}) {
        for (int i = 0; i <= 100; i += 10) line(0, double(cx + i), 20, 8, -15, 0);
        line(0, double(cx), 20, 100, 0, 0);
    }
    circle(-2, 430, 75, 30, 7);
    circle(-2, 430, 200, 30, 7);
    draw([] { DrawPulleyWheel(430, 75, 25, 13, 90, QString(), true); });
    draw([] { DrawPulleyWheel(430, 200, 25, 13, 270, QString(), true); });
    circle(12, 430, 25, 5, 3, 1.5);
    line(12, 430, 30, 0, 25, 1);
    line(12, 430, 225, 0, 25, 1);
    circle(12, 430, 75, 26, 0, 1, radians(1), radians(180));
    circle(12, 430, 200, 26, 0, 1, radians(180), radians(360));
    const struct {
        double x1, y1, x2, y2;
    } ropes[] = {{405, 75, 405, 200}, {456, 75, 456, 200}, {430, 75, 456, 200}, {456, 75, 488, 250}};
    for (const auto& r : ropes) lineTo(12, r.x1, r.y1, r.x2, r.y2, 0);
    commands(140, 21, T("w2 c3 d8 c1 d5 m-45,10 d33 r89 u33 m-45,-10 "));
    commands(140, 255, T("w2 c0 u8 c1 u5 m-45,-10 u33 r89 d33 m-45,10 "));
    draw([] { drawing::DrawArrowheadAtAngle(488, 250, 75, 0, 15); });
    text(460, 255, T("Effort = ") + effort, 0);
    weight(140, 252, load);
    weight(430, 252, load);
    for (int i = 1; i <= b.upper + 1; ++i) box(double(b.firstX + 12 * i), 55, 2, 45, 7, true);
    for (int i = 1; i <= b.lower + 1; ++i) box(double(b.firstX + 12 * i), 175, 2, 45, 7, true);
    for (int i = 1; i <= b.upper; ++i) {
        box(double(b.firstX + 12 * i + 3), 60, 8, 35, 13, true);
        box(double(b.firstX + 12 * i + 7), 57, 2, 160, 0, true);
    }
    for (int i = 1; i <= b.lower; ++i) box(double(b.firstX + 12 * i + 3), 180, 8, 35, 13, true);
    text(10, 303, T("Mechanical Advantage abbreviated to (MA)"), 0);
    fractionThen(185, 100, T("MA"), true, T("No. Ropes ") + x + T(" Effort"), T("Effort"), 4,
                 b.advantage ? T(" = ") + advantage : QString(), true, 10, true);
    text(350, 303,
         T("No. Pulleys = No. Ropes = ") + N(double(b.pulleys)) + T(" (") + N(double(b.upper)) + T(" + ") +
             N(double(b.lower)) + T(")"),
         0);
    text(185, 130, T("Load = MA ") + x + T(" Effort = ") + load, 8, 8, true);
    text(185, 155, T("check"), 0, 8, true);
    fractionThen(185, 180, T("MA"), true, T("Load"), T("Effort"), 2, b.advantage ? T(" = ") + advantage : QString(),
                 true, 10, true);

    beginCalculation(*this);
    // No effort lifts no load: nothing over nothing cannot be worked.
    const QString tail = b.advantage ? T(" = ") + advantage : T(" ") + notWorked();
    calculationFraction(30, T("MA"), N(double(RopeCount)) + T(" ") + x + T(" ") + N(Effort), N(Effort), tail);
    if (b.advantage && b.load) {
        // The effort with the digits the shown load needs (4 x 12.345, not 12.35, for 49.38).
        const auto lifted = kit::workedFactors<2>(
            {*b.advantage, Effort}, [](const std::array<double, 2>& f) { return f[0] * f[1]; }, *b.load, ForceText);
        text(10, 60,
             T("Load = ") + lifted.texts[0] + T(" ") + x + T(" ") + lifted.texts[1] + T(" = ") + N(*b.load) + T(" = ") +
                 load,
             kCalculationColour);
    }
    calculationFraction(90, T("MA"), b.load ? N(*b.load) : N(double(RopeCount) * Effort), N(Effort), tail);
}

}  // namespace topics::mechanics
