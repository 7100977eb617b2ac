// The Machines window's frame: its pages and value buttons, the set-up of each page, the value entry with its
// limits, the sliders and the page dispatch.
#include "topics/mechanics/Machines.h"

#include "platform/forms/Form.h"
#include "topics/kit/Controls.h"
#include "topics/mechanics/MachinesTheory.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QSignalBlocker>
#include <cmath>
#include <functional>

namespace topics::mechanics {

using namespace kit;
using values::AngleText;
using values::ForceText;
using values::LengthText;
using values::MassText;

namespace {

constexpr int kTopicNumber = 118;
// The five-force pages set this number: five forces, each with a magnitude button and an angle
// button, make ten pairs. The constructor asks for this many inputs, and the row layouts below use
// it to mean the whole row.
constexpr int kPairs = 10;

// Wraps the two-argument DecimalText so that plain numbers fit the one-argument formatter slot
// that ForceText, LengthText and the others fill in the page table.
QString decimal(double value) {
    return values::DecimalText(value, -1);
}

using M = Machines;
constexpr const char* kNewton = "Newton.";
constexpr const char* kLength = "Length.";
constexpr const char* kAngle = "Angle.";
// Every button with this prompt points at an int16_t field, so its entry takes the wholeValue
// branch in valueEntered.
constexpr const char* kWhole = "Positive Integer No.";

// The five force and angle buttons of the addition and polygon pages.
std::vector<ValueButton> fiveForces(const char* const (&names)[5], const std::array<double, 5>& forces,
                                    const std::array<double, 5>& angles) {
    // Static, so the captions outlive the call that builds the buttons.
    static const char* const kAngles[5] = {"F1 angle", "F2 angle", "F3 angle", "F4 angle", "F5 angle"};
    std::vector<ValueButton> buttons;
    // Magnitude and angle alternate, so force k has its magnitude at button 2k and its angle at 2k
    // + 1: button 7 is the angle of F4, held in ForceAngle[3]. The row shows the buttons in this
    // order, and valueEntered receives these same positions.
    for (size_t k = 0; k < 5; ++k) {
        buttons.emplace_back(names[k], kNewton, &M::ForceMagnitude, k, ForceText, forces[k]);
        buttons.emplace_back(kAngles[k], kAngle, &M::ForceAngle, k, AngleText, angles[k]);
    }
    return buttons;
}

// fiveForces takes the names as a reference to an array of five, so a list of another length does
// not compile.
constexpr const char* kShortNames[5] = {"F1", "F2", "F3", "F4", "F5"};
constexpr const char* kForceNames[5] = {"Force F1", "Force F2", "Force F3", "Force F4", "Force F5"};

// The forces every set-up gives the five-force pages, whatever the page.
constexpr std::array<double, 5> kCommonForces{15, 28, 36, 20, 33};
// Paired with kCommonForces by position: the third force is 36 N at 210 degrees. Reordering one
// array without the other changes the forces.
constexpr std::array<double, 5> kCommonAngles{48, 10, 210, 160, 320};

// Fills in what most pages share, so a table entry states only its title, buttons and box height
// unless it differs. The defaults are positional: a page that wants other tools must spell out the
// offset and scale too, as the triangle page does.
Page machinesPage(const char* title, std::vector<ValueButton> buttons, int calcboxHeight, int xOffset = 60,
                  double yScale = 1.28, int tools = kCalculationTools) {
    return {.title = title,
            .tools = tools,
            .triggers = kNoTriggers,
            .buttons = std::move(buttons),
            .xOffset = xOffset,
            .yScale = yScale,
            .calcboxHeight = calcboxHeight};
}

// The position in this table is the page number, from 0 for the moment page to 17 for the polygon
// page. kRowLayouts, kEntryRules, kFirstForcePage and the drawing table in drawPage all use these
// numbers, so inserting or moving a page means renumbering them together. Button order matters as
// well, because the entry rules name buttons by position. Some fields serve several pages with
// different defaults: DistanceD1 starts at 240 on page 1 and at 100 on page 3.
const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = {
        machinesPage(
            "Moment of Force.",
            {{"Force", kNewton, &M::BarForce, ForceText, 250}, {"Length", kLength, &M::BarLength, LengthText, 50}},
            148),
        machinesPage("Moments of Force in Equilibrium.",
                     {{"Length L1", kLength, &M::BeamLength, LengthText, 480},
                      {"Distance d1", kLength, &M::DistanceD1, LengthText, 240},
                      {"Distance d2", kLength, &M::DistanceD2, LengthText, 140},
                      {"Force F1", kNewton, &M::ForceF1, ForceText, 10},
                      {"Load F2", kNewton, &M::LoadF2, ForceText, 48}},
                     167),
        machinesPage("Torque.",
                     {{"Force A", kNewton, &M::PulleyForce, ForceText, 60},
                      {"Radius Ra", kLength, &M::RadiusRa, LengthText, 30},
                      {"Radius Rb", kLength, &M::RadiusRb, LengthText, 60}},
                     148),
        machinesPage("Simple Lever Mechanical Advantage.",
                     {{"Load", "Weight.", &M::Load, MassText, 125},
                      {"Distance d1", kLength, &M::DistanceD1, LengthText, 100},
                      {"Distance d2", kLength, &M::DistanceD2, LengthText, 200}},
                     167),
        machinesPage("The Inclined Plane.",
                     {{"Incline Length", kLength, &M::InclineLength, LengthText, 500},
                      {"Incline Angle", "Positive Angle.", &M::InclineAngle, AngleText, 20},
                      {"Force of Load", kNewton, &M::Load, ForceText, 256}},
                     148),
        machinesPage("The Screw Jack.",
                     {{"Thread Pitch", kLength, &M::ThreadPitch, LengthText, 1.5},
                      {"Handle Radius", kLength, &M::HandleRadius, LengthText, 30},
                      {"Applied Effort", kNewton, &M::Effort, ForceText, 25}},
                     148),
        machinesPage("Simple Dual Pulley.",
                     {{"Load", kNewton, &M::Load, ForceText, 120000},
                      {"Radius Ra", kLength, &M::RadiusRa, LengthText, 50},
                      {"Radius Rb", kLength, &M::RadiusRb, LengthText, 25}},
                     148),
        machinesPage("Single Pulley Block and Tackle.",
                     {{"Effort Movement", kLength, &M::EffortMovement, LengthText, 250}}, 148),
        machinesPage(
            "Multiple Pulley Block and Tackle.",
            {{"No. Ropes", kWhole, &M::RopeCount, decimal, 4}, {"Effort", kNewton, &M::Effort, ForceText, 10000}}, 167),
        machinesPage("Simple Belt Drive.",
                     {{"Driver r.p.m.", kWhole, &M::DriverRpm, decimal, 300},
                      {"Dia. Driver", kLength, &M::DriverDiameter, LengthText, 5},
                      {"Dia. Driven", kLength, &M::DrivenDiameter, LengthText, 8}},
                     167, 60, 1),
        machinesPage("Gearing.",
                     {{"Driver r.p.m.", kWhole, &M::MeshDriverRpm, decimal, 120},
                      {"Driver Teeth", kWhole, &M::MeshDriverTeeth, decimal, 20},
                      {"Driven Teeth", kWhole, &M::MeshDrivenTeeth, decimal, 40}},
                     167),
        machinesPage("Gear Train with Idler.",
                     {{"Driver r.p.m.", kWhole, &M::DriverRpm, decimal, 300},
                      {"Driver Teeth", kWhole, &M::DriverTeeth, decimal, 180},
                      {"Idler Teeth", kWhole, &M::IdlerTeeth, decimal, 100},
                      {"Driven Teeth", kWhole, &M::DrivenTeeth, decimal, 130}},
                     148, 60, 1),
        machinesPage("Compound Gear Train.",
                     {{"Driver r.p.m.", kWhole, &M::DriverRpm, decimal, 120},
                      {"Driver Teeth", kWhole, &M::DriverTeeth, decimal, 25},
                      {"I1. Teeth", kWhole, &M::IntermediateTeethI1, decimal, 100},
                      {"I2. Teeth", kWhole, &M::IntermediateTeethI2, decimal, 50},
                      {"Driven Teeth", kWhole, &M::DrivenTeeth, decimal, 60}},
                     148, 60, 1),
        machinesPage("Resolution of Forces.",
                     {{"Horizontal Component", kNewton, &M::ForceA, ForceText, 150},
                      {"Vertical Component", kNewton, &M::ForceB, ForceText, 50}},
                     148, 0),
        machinesPage("Parallelogram Forces.",
                     {{"Force A", kNewton, &M::ForceA, ForceText, 7.5},
                      {"Force A angle", kAngle, &M::ForceAAngle, AngleText, 20},
                      {"Force B", kNewton, &M::ForceB, ForceText, 5},
                      {"Force B angle", kAngle, &M::ForceBAngle, AngleText, 300}},
                     234, 0),
        machinesPage("The Addition of Forces.", fiveForces(kShortNames, kCommonForces, kCommonAngles), 247, 0),
        machinesPage("Triangle of Forces.",
                     {{"Force F1", kNewton, &M::ForceMagnitude, 1, ForceText, 10},
                      {"F1 angle", kAngle, &M::ForceAngle, 1, AngleText, 90},
                      {"Force F2", kNewton, &M::ForceMagnitude, 2, ForceText, 20},
                      {"F2 angle", kAngle, &M::ForceAngle, 2, AngleText, 180},
                      {"Force F3", kNewton, &M::ForceMagnitude, 3, ForceText, 20},
                      {"F3 angle", kAngle, &M::ForceAngle, 3, AngleText, 300}},
                     247, 0, 1.28, kPlainTools),
        machinesPage("Polygon of Forces.", fiveForces(kForceNames, {70, 20, 90, 40, 50}, {90, 180, 210, 280, 330}), 247,
                     0),
    };
    return table;
}

// The value-button row and the sliders of the pages that differ from the rest.
struct RowLayout {
    // Index into pageTable. Pages without a row here keep the default pair width and hide both
    // sliders.
    int page;
    int width;  // twips per pair
    int pairs;  // the pairs laid out at that width
    bool sliders;
};
constexpr int kDefaultPairWidth = 1455;
// Page 13 has only two buttons and gives them wide pairs for their long captions. Page 14 keeps
// the default width and is listed only to show the sliders. Pages 15 and 17 need all ten pairs,
// which take 10050 twips at 1005 each against 14550 at the default width.
constexpr RowLayout kRowLayouts[] = {
    {13, 2000, 2, false},
    {14, kDefaultPairWidth, kPairs, true},
    {15, 1005, kPairs, true},
    {17, 1005, kPairs, true},
};

// The limits an entry is kept within, in order, each a LimitInput mode with its limit: a fixed number or one
// worked out from the other values as they stand.
struct Bound {
    int mode;
    // Ignored when from is set.
    double limit;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they read the
    // window passed to them at the moment of the entry.
    double (*from)(const Machines&) = nullptr;
};
struct EntryRule {
    int page;
    // Button positions on the page, both ends included.
    int firstIndex, lastIndex;
    // Up to two bounds, applied from first to last; an empty slot is skipped.
    std::array<std::optional<Bound>, 2> bounds;
};
// A button with no rule here, such as the two forces of page 1, keeps its entry as typed. The
// bounds of page 1 depend on one another: with the defaults of 480, 240 and 140 the beam length is
// checked against 380, d1 against 340 and d2 against 240.
const EntryRule kEntryRules[] = {
    {1, 0, 0, {Bound{0, 0, [](const M& m) { return double(m.DistanceD1 + m.DistanceD2); }}}},
    {1, 1, 1, {Bound{-1, 0, [](const M& m) { return double(m.BeamLength - m.DistanceD2); }}}},
    {1, 2, 2, {Bound{-1, 0, [](const M& m) { return double(m.BeamLength - m.DistanceD1); }}}},
    {3, 0, 2, {Bound{0, 1}}},
    {4, 1, 1, {Bound{3, 0}, Bound{-1, 30}}},
    {7, 0, 0, {Bound{-1, 500}}},
    {8, 0, 0, {Bound{-1, 12}, Bound{0, 2}}},
    {10, 0, 0, {Bound{0, 1}}},
    {10, 1, 2, {Bound{-1, 60}, Bound{0, 15}}},
    {11, 0, 0, {Bound{0, 1}}},
    {11, 1, 3, {Bound{-1, 250}, Bound{2, 10}}},
    {12, 0, 0, {Bound{0, 1}}},
    {12, 1, 4, {Bound{-1, 250}, Bound{2, 10}}},
};
// The force pages store every entry as its magnitude.
constexpr int kFirstForcePage = 13;

}  // namespace

Machines::Machines()
    : KitWindow({.name = "Machines", .topicNumber = kTopicNumber, .heading = "MACHINES", .inputs = kPairs}) {}

// The span refers to the function's static table, so it stays valid after this call returns.
std::span<const Page> Machines::pages() const {
    return pageTable();
}

void Machines::TheoryButton() {
    showPageTheory(machinesTheory());
}

// Builds the controls once, hidden; setUpPage later decides for each page whether the sliders
// show. The sliders are placed on SSPanel1, so the client widget passed in is not needed.
void Machines::createOwnControls(QWidget*) {
    layOutValuePanel(*this,
                     {.firstButton = {50, 120, kDefaultPairWidth, 375}, .pitch = kDefaultPairWidth, .triggers = {}});
    // Moving either slider runs results() again. setUpPage has to block this when it resets the
    // sliders itself.
    const auto redraw = [this] { results(); };
    Slider1 = addSlider(*this, SSPanel1, QStringLiteral("Slider1"), Qt::Horizontal, -200, 200, {redraw, {}, {}});
    Slider2 = addSlider(*this, SSPanel1, QStringLiteral("Slider2"), Qt::Horizontal, -150, 150, {redraw, {}, {}});
    // Positions are in twips. The first slider ends at 120 + 2415 = 2535, which leaves a gap of
    // 105 before the second.
    const struct {
        QSlider* slider;
        int left;
        const char* tip;
    } sliders[] = {{Slider1, 120, "Horizontal shift"}, {Slider2, 2640, "Vertical shift"}};
    for (const auto& s : sliders) {
        s.slider->setGeometry(forms::twipsToPixels(s.left), forms::twipsToPixels(720), forms::twipsToPixels(2415),
                              forms::twipsToPixels(255));
        s.slider->setSingleStep(1);
        s.slider->setPageStep(5);
        s.slider->setTickPosition(QSlider::NoTicks);
        s.slider->setToolTip(QString::fromUtf8(s.tip));
        s.slider->hide();
    }
}

// Writes entries 0 to 4 of both arrays, whichever page is given, and leaves entries 5 to 10 alone.
void Machines::presetDefaults(int) {
    for (size_t k = 0; k < 5; ++k) {
        ForceMagnitude[k] = kCommonForces[k];
        ForceAngle[k] = kCommonAngles[k];
    }
}

void Machines::setUpPage(int page) {
    bool sliders = false;
    // The full default row comes first because layOutPairs moves only the pairs it is told to.
    // Without it, going from page 15 to page 13 would leave pairs 2 to 9 at 1005 twips, and a page
    // with no row layout would keep the widths of the page before it.
    layOutPairs(kDefaultPairWidth, kPairs);
    for (const RowLayout& r : kRowLayouts)
        if (r.page == page) {
            layOutPairs(r.width, r.pairs);
            sliders = r.sliders;
        }
    // Each page opens with its diagram at home; putting the sliders back is no change of the user's.
    for (QSlider* s : {Slider1.data(), Slider2.data()}) {
        // A QPointer turns null when its slider is destroyed, and is null before createOwnControls
        // has run.
        if (!s) continue;
        // Lasts for one pass of the loop. Without it, setValue(0) on a shifted slider would emit
        // its change signal and start a redraw in the middle of the set-up.
        const QSignalBlocker quiet(s);
        s->setValue(0);
        s->setVisible(sliders);
    }
}

// Sets only the left edge and width; each control keeps its own top and height.
void Machines::layOutPairs(int width, int pairs) {
    for (int i = 0; i < pairs && i < int(SelectButton.size()); ++i) {
        // The left edge is worked out in twips from the start of the row and then converted, so
        // pixel rounding does not add up along it. At a width of 1005, pair 3 starts at 50 + 3 *
        // 1005 = 3065 twips.
        const int left = forms::twipsToPixels(50 + i * width), w = forms::twipsToPixels(width);
        if (QPushButton* b = SelectButton[size_t(i)]) b->setGeometry(left, b->y(), w, b->height());
        // The label list is checked separately, so it may be shorter than the button list or hold
        // null entries.
        if (i < int(InputLabel.size()))
            if (forms::ValueLabel* l = InputLabel[size_t(i)]) l->setGeometry(left, l->y(), w, l->height());
    }
}

// A missing slider counts as 0, the same value as its home position, so the diagram is then
// unshifted.
int Machines::sliderValue(const QPointer<QSlider>& slider) const {
    return slider ? slider->value() : 0;
}

// Corrects a value that is already stored in its field. The buttons come from currentPage() while
// the rules are chosen by page, so the two must refer to the same page.
void Machines::valueEntered(int page, int index) {
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) return;
    const ValueButton& b = buttons[size_t(index)];
    // Whole-number fields are not looked at in this branch, so a button on a force page must carry
    // either an element accessor or a double field.
    if (page >= kFirstForcePage) {
        // The force pages work with magnitudes, so the label shows the magnitude rather than the sign typed.
        double& v = b.element ? b.element(*this) : this->*b.value;
        // An entry of -20 is stored as 20 and its label rewritten to match; a value of zero or
        // more needs no new label.
        if (v < 0) {
            v = std::fabs(v);
            relabel(*this, index, b.format(v));
        }
        // Leaves before the rule table, so a rule written for page 13 or later would have no
        // effect.
        return;
    }
    // The search does not stop at the first match: if two rules cover the same button, both apply,
    // in table order.
    for (const EntryRule& rule : kEntryRules) {
        if (rule.page != page || index < rule.firstIndex || index > rule.lastIndex) continue;
        for (const auto& bound : rule.bounds) {
            if (!bound) continue;
            // Worked out afresh for each bound, so it follows the other values as they are now.
            // After d1 is changed to 300 on a 480 beam, the next d2 entry is checked against 180
            // instead of 240.
            const double limit = bound->from ? bound->from(*this) : bound->limit;
            // A button points at either an int16_t or a double field, and the bound goes to
            // whichever is set. A button that has only an element accessor gets no bound here.
            if (b.wholeValue)
                limitEntered(this->*b.wholeValue, limit, bound->mode);
            else if (b.value)
                limitEntered(this->*b.value, limit, bound->mode);
        }
    }
}

void Machines::drawPage(int page) {
    using Procedure = void (Machines::*)();
    // One drawing method per page, in the order of pageTable. A swapped pair would still compile
    // and would draw the wrong diagram under a title.
    static constexpr Procedure kDrawings[] = {
        &M::DrawMomentPage,
        &M::DrawEquilibriumPage,
        &M::DrawTorquePage,
        &M::sub3,
        &M::DrawInclinedPlanePage,
        &M::DrawScrewJackPage,
        &M::DrawDualPulleyPage,
        &M::DrawSinglePulleyBlockPage,
        &M::DrawMultiplePulleyBlockPage,
        &M::DrawBeltDrivePage,
        &M::DrawGearingPage,
        &M::DrawIdlerGearTrainPage,
        &M::DrawCompoundGearTrainPage,
        &M::DrawResolutionPage,
        &M::DrawParallelogramPage,
        &M::DrawAdditionPage,
        &M::DrawTrianglePage,
        &M::DrawPolygonPage,
    };
    // A page number outside the table draws nothing.
    if (page >= 0 && page < int(std::size(kDrawings))) std::invoke(kDrawings[page], this);
}

}  // namespace topics::mechanics
