// The PIC introduction window: its frame, the basic application's switches, the seven page drawings, the press
// handler and the theory notes.
#include "topics/pic/PICintroduction.h"

#include "drawing/DiagramPieces.h"
#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "platform/forms/Form.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/HotSpots.h"
#include "shell/SharedWindows.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/pic/PicIntroductionData.h"
#include "topics/pic/PicPress.h"

#include <QSignalBlocker>
#include <tuple>
#include <utility>

namespace topics::pic {

using namespace topics::kit;

namespace {

constexpr int kTopicNumber = 105;
constexpr int kXOffset = 50;
constexpr int kBasicApplicationPage = 2;

// The switches keep their designed size (255 x 285 twips) whatever the window's size.
constexpr int kSwitchWidthTwips = 255;
constexpr int kSwitchHeightTwips = 285;
constexpr int kSwitchLeft = 442;
// Each switch level with its label, 19 units apart, so the 19-pixel switches touch without covering each other.
constexpr int kSwitchTops[kSwitchCount] = {115, 134, 153, 172};

const Frame kFrame{.name = "PICintroduction",
                   .topicNumber = kTopicNumber,
                   .heading = "PIC® INTRODUCTION",
                   .inputs = 4,
                   .clearsCalcbox = false,
                   .xOffsetAfter = kXOffset,
                   .yScaleAfter = kPicYScale};

Page picPage(const char* title) {
    return {.title = title, .tools = kPlainTools, .xOffset = kXOffset, .yScale = kPicYScale};
}

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = {
        picPage("Microprocessor / PIC® Microcontroller."),
        picPage("Basic PIC® Operation Diagram."),
        picPage("Basic PIC® Application."),
        picPage("Instruction Set Summary."),
        picPage("PIC16F84 Register File Summary."),
        picPage("PIC® Program Structure."),
        picPage("Code example 'Configuring the Ports'."),
    };
    return table;
}

QString numbered(const char* prefix, int k) {
    return QString::fromUtf8(prefix) + QString::number(k);
}

void texts(std::span<const TextRow> rows) {
    for (const TextRow& t : rows) text(t.x, t.y, QString::fromUtf8(t.text), t.colour, t.size, t.bold, t.style);
}

void braces(std::span<const CommandRow> rows) {
    for (const CommandRow& c : rows) commands(double(c.x), double(c.y), QString::fromUtf8(c.commands));
}

// A block with a black shadow 2 units down and right, outlined in black.
void shadowBlock(int x, int y, int width, int height, int colour) {
    box(double(x + 2), double(y + 2), double(width), double(height), 0, true);
    box(double(x), double(y), double(width), double(height), colour, true);
    box(double(x), double(y), double(width), double(height), 0, false);
}

void flowBoxes(std::span<const FlowBox> boxes) {
    for (const FlowBox& b : boxes) {
        box(0, double(b.x), double(b.y), double(b.width), kFlowBoxHeight, b.colour, drawing::kShadowFilledBox);
        text(b.textX, b.textY, QString::fromUtf8(b.text), b.textColour);
    }
}

void chipName(int x, int y) {
    text(x, y, QStringLiteral("PIC®"), 15, 10, true);
}

void supplyPins(int vddX, int vddY, int vssX, int vssY) {
    draw([&] { drawing::PrintSubSupText(vddX, vddY, QStringLiteral("Vsub(DD)"), 12, 8, 0); });
    draw([&] { drawing::PrintSubSupText(vssX, vssY, QStringLiteral("Vsub(SS)"), 9, 8, 0); });
}

void earth(int x, int y) {
    draw([&] { drawing::symbols::EarthSymbol(x, y); });
}

void lamp(int x, int y, bool lit) {
    draw([&] { drawing::DrawBitLamp(x, y, lit ? 12 : 15); });
}

// The chip body with its name, oscillator and reset pins and port names, from its top-left corner; the basic
// application and the code example draw the same chip at different places.
void chipBody(int x) {
    box(double(x + 2), 82, 100, 150, 0, true);
    box(double(x), 80, 100, 150, 3, true);
    chipName(x + 50, 160);
    text(x + 3, 188, QStringLiteral("Osc1"), 14, 8, true);
    text(x + 3, 215, QStringLiteral("Osc2"), 14, 8, true);
    // MCLR is active low: its name carries the bar, as on the pin diagram.
    text(x + 65, 190, QStringLiteral("MCLR"), 11, 8, false, drawing::Overbar);
}

void portANames(int x) {
    for (int k = 0; k <= 4; ++k) text(x, 93 + 12 * k, numbered("RA", k), 15);
}

}  // namespace

PICintroduction::PICintroduction() : KitWindow(kFrame) {}

std::span<const Page> PICintroduction::pages() const {
    return pageTable();
}

void PICintroduction::createOwnControls(QWidget*) {
    // The value panel is designed hidden: this window takes no value input.
    if (Panel3D1) Panel3D1->hide();
    if (!Picture1) return;
    for (int i = 0; i < kSwitchCount; ++i) {
        QPushButton* b = addRibbonSwitch(*this, Picture1, forms::arrayName(QStringLiteral("SSRibbon1"), i), QString(),
                                         [this, i](bool) { SSRibbon1_Click(i); });
        b->setFixedSize(forms::twipsToPixels(kSwitchWidthTwips), forms::twipsToPixels(kSwitchHeightTwips));
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        SSRibbon1[size_t(i)] = b;
    }
}

void PICintroduction::setUpPage(int p) {
    for (const auto& s : SSRibbon1)
        if (s) s->hide();
    if (p != kBasicApplicationPage) return;
    ActiveSwitch = 3;
    for (const auto& s : SSRibbon1)
        if (s) s->show();
}

void PICintroduction::SSRibbon1_Click(int index) {
    ActiveSwitch = index;
    results();
}

void PICintroduction::drawPage(int p) {
    switch (p) {
    case 0: DrawMicroprocessorPage(); break;
    case 1: DrawOperationDiagramPage(); break;
    case 2: DrawBasicApplicationPage(); break;
    case 3: DrawInstructionSetPage(); break;
    case 4: DrawRegisterFilePage(); break;
    case 5: DrawProgramStructurePage(); break;
    case 6: DrawCodeExamplePage(); break;
    default: break;
    }
}

void PICintroduction::setToolTip(const char* tip) {
    if (Picture1) Picture1->setToolTipText(QString::fromUtf8(tip));
}

// ---- Page 0 ----

void PICintroduction::DrawMicroprocessorPage() {
    captionPage();
    shadowBlock(50, 50, 150, 200, 11);
    texts(microprocessorTexts());
    for (int i = 0; i <= 15; ++i) text(55, 54 + 12 * i, numbered("A", i), 12);
    for (int i = 0; i <= 7; ++i) text(177, 54 + 12 * i, numbered("D", i), 9);
    braces(microprocessorBraces());
    setToolTip("Click inputs / outputs for details.");
    shadowBlock(390, 60, 120, 180, 14);
    texts(microcontrollerTexts());
    for (int i = 0; i <= 4; ++i) text(480, 65 + 12 * i, numbered("RA", i), 3);
    for (int i = 0; i <= 7; ++i) text(480, 135 + 12 * i, numbered("RB", i), 4);
    braces(microcontrollerBraces());
}

// ---- Page 1 ----

void PICintroduction::DrawOperationDiagramPage() {
    captionPage();
    shadowBlock(30, 50, 100, 200, 10);
    shadowBlock(230, 80, 100, 100, 14);
    // The oscillator input and output above the CPU.
    line(0, 250, 80, 0, -30, 0);
    arrowDown(250, 80, 0, 7);
    line(0, 305, 80, 0, -30, 0);
    arrowUp(305, 50, 0, 7);
    // The serial programming clock and data lines, drawn before the register file block that ends them.
    commands(280, 180, QStringLiteral("c5 d30 r120 u55 r30"));
    arrowUp(280, 182, 5, 7);
    commands(30, 150, QStringLiteral("c5 l30 d130 r410 u120 r30"));
    arrowRight(30, 150, 5, 7);
    shadowBlock(430, 50, 100, 150, 11);
    texts(operationTexts());
    for (const ArrowRow& a : operationArrows())
        horizontalDimension(double(a.x), double(a.y), a.half, a.colour, QString::fromUtf8(a.label), a.left, a.right);
    setToolTip("Click over for details.");
}

// ---- Page 2 ----

void PICintroduction::placeSwitches() {
    if (!Picture1) return;
    for (int i = 0; i < kSwitchCount; ++i) {
        QPushButton* s = SSRibbon1[size_t(i)];
        if (!s) continue;
        s->move(Picture1->toPixels(kSwitchLeft, kSwitchTops[i]).toPoint());
        // The switch of the pattern on show stays in.
        const QSignalBlocker quiet(s);
        s->setChecked(i == ActiveSwitch);
    }
}

void PICintroduction::DrawBasicApplicationPage() {
    captionPage();
    placeSwitches();
    chipBody(200);
    text(330, 190, QStringLiteral("5V"), 12);
    line(0, 302, 195, 25, 0, 0);
    // The crystal and its load capacitors.
    line(0, 132, 203, 27, 0, 0);
    line(0, 132, 219, 27, 0, 0);
    box(135, 206, 20, 10, 8, true);
    commands(199, 194, QStringLiteral("c0 l54 nd9 l65 d33 br65 r54"));
    text(90, 200, QStringLiteral("4MHz"), 8);
    text(90, 210, QStringLiteral("Crystal"), 8);
    for (const std::pair<int, const char*>& c : {std::pair{80, "1"}, std::pair{145, "2"}})
        draw([&] { drawing::symbols::VerticalCapacitorSymbol(c.first, 220, QString::fromUtf8(c.second), 5, 1.5e-11); });
    earth(80, 270);
    earth(145, 270);
    // The switch bank: four cells, one per switch.
    box(392, 90, 15, 50, 7, true);
    line(0, 407, 90, 0, 52, 8);
    for (int y : {103, 116, 129, 142}) line(0, 392, double(y), 15, 0, 8);
    portANames(270);
    for (int k = 0; k <= 2; ++k) line(0, 302, double(97 + 14 * k), 90, 0, 0);
    for (const auto& [x, y] : {std::pair{250, 50}, std::pair{400, 50}, std::pair{145, 194}, std::pair{145, 227}})
        smallDot(x, y, 0);
    const SwitchChoice& choice = switchChoice(ActiveSwitch);
    for (int k = 0; k < 3; ++k) text(345, 85 + 14 * k, QString::fromUtf8(choice.portA[size_t(k)]), 12);
    for (int k = 0; k <= 7; ++k) {
        const int y = 90 + 12 * k;
        line(0, 160, double(y), 40, 0, 0);
        text(205, y - 7, numbered("RB", k), 15);
        lamp(152, y, lampLit(ActiveSwitch, k));
    }
    text(270, 35, QStringLiteral("5V"), 12);
    commands(210, 50, QStringLiteral("c0 r40 nd30 r150 nd40 r30"));
    supplyPins(238, 82, 248, 213);
    earth(258, 233);
    text(430, 70, QStringLiteral("Click Buttons to Activate"), 9, 8, false, 1);
    constexpr std::pair<int, int> kLabelPlaces[kSwitchCount] = {{420, 90}, {420, 105}, {420, 120}, {425, 135}};
    for (int i = 0; i < kSwitchCount; ++i)
        text(kLabelPlaces[i].first, kLabelPlaces[i].second, QString::fromUtf8(switchChoice(i).label), 9);
}

// ---- Page 3 ----

void PICintroduction::DrawInstructionSetPage() {
    captionPage();
    texts(instructionSetTexts());
    setToolTip("Click over for details.");
}

// ---- Page 4 ----

void PICintroduction::DrawRegisterSummaryCell(int x, int y, const QString& name) {
    // A cell without a register (07h and 87h: the PIC16F84 has no port C) is unimplemented and reads as 0.
    const bool implemented = !name.isEmpty();
    box(double(x), double(y), kRegisterCellWidth, kRegisterCellHeight, implemented ? 11 : 15, true);
    box(double(x), double(y), kRegisterCellWidth, kRegisterCellHeight, 0, false);
    centredText(x + kRegisterCellWidth / 2, y + 2, implemented ? name : QStringLiteral("Not used"), implemented ? 0 : 8);
}

void PICintroduction::DrawRegisterFilePage() {
    captionPage();
    const auto cells = registerCells();
    for (int r = 0; r < kRegisterRows; ++r) {
        DrawRegisterSummaryCell(130, 10 + kRegisterCellHeight * r, QString::fromUtf8(cells[size_t(r)][0]));
        DrawRegisterSummaryCell(350, 10 + kRegisterCellHeight * r, QString::fromUtf8(cells[size_t(r)][1]));
    }
    for (const auto& [x, textX, bank] : {std::tuple{130, 180, 165}, std::tuple{350, 395, 380}}) {
        box(double(x), kGprTop, kRegisterCellWidth, kGprHeight, 13, true);
        box(double(x), kGprTop, kRegisterCellWidth, kGprHeight, 0, false);
        text(textX, 192, QStringLiteral("GPR"), 0);
        text(bank, 293, x == 130 ? QStringLiteral("Bank 0") : QStringLiteral("Bank 1"), 0);
    }
    for (int i = 0; i <= 12; ++i) text(105, 12 + 15 * i, bankAddressLabel(0, i), 8);
    text(105, 278, QStringLiteral("4Fh"), 8);
    for (int i = 128; i <= 140; ++i) text(325, 12 + 15 * (i - 128), bankAddressLabel(1, i), 8);
    text(325, 278, QStringLiteral("CFh"), 8);
    setToolTip("Click over for details.");
}

// ---- Page 5 ----

void PICintroduction::DrawProgramStructurePage() {
    captionPage();
    // The straight run: its line first, the boxes over it.
    line(0, 80, 25, 0, 250, 0);
    for (int y : {70, 120, 170, 220, 270}) arrowDown(80, y, 0, 7);
    flowBoxes(straightRunBoxes());
    // The program that repeats, with its loop through the "Repeat ?" box.
    line(0, 380, 25, 0, 270, 0);
    commands(380, 295, QStringLiteral("c0 r140 u80 l140 r140 d35 r80 d60"));
    // Every box the flow enters from above carries its arrowhead, the loop's code box too.
    for (int y : {70, 120, 170, 240}) arrowDown(380, y, 0, 7);
    arrowLeft(380, 215, 0, 7);
    arrowUp(520, 263, 0, 7);
    arrowDown(600, 290, 0, 7);
    text(490, 220, QStringLiteral("YES"), 0);
    text(605, 270, QStringLiteral("NO"), 0);
    flowBoxes(repeatingRunBoxes());
    setToolTip("Click over for details.");
}

// ---- Page 6 ----

void PICintroduction::DrawCodeExampleChip() {
    chipBody(60);
    portANames(130);
    for (int k = 0; k <= 7; ++k) {
        const int y = 90 + 12 * k;
        line(0, 20, double(y), 40, 0, 0);
        text(65, y - 7, numbered("RB", k), 15);
    }
    text(130, 35, QStringLiteral("5V"), 12);
    commands(70, 50, QStringLiteral("c0 r40 nd30 r40"));
    supplyPins(98, 82, 108, 213);
    earth(118, 233);
    for (int k = 0; k <= 4; ++k) line(0, 162, double(97 + 14 * k), 30, 0, 0);
}

void PICintroduction::DrawCodeExamplePage() {
    captionPage();
    DrawCodeExampleChip();
    // RA0 and RA1 are outputs, RA2 to RA4 inputs, as the listing configures them.
    for (int k = 0; k <= 4; ++k) text(210, 90 + 15 * k, k < 2 ? QStringLiteral("Output") : QStringLiteral("Input"), 9);
    // Port B is all outputs: every lamp lit.
    for (int k = 0; k <= 7; ++k) lamp(12, 90 + 12 * k, true);
    setToolTip("Click over code for details.");
    smallDot(110, 50, 0);
    for (int k = 0; k <= 4; ++k) smallDot(191, 97 + 14 * k, 0);
    box(280, 10, 360, 325, 11, true);
    texts(listingTexts());
}

// ---- Hot-spots ----

void ShowItemInfo(int x, int y, const QString& caption, const QString& text1, const QString& text2, double clickX,
                  double clickY) {
    const int top = vb::checkedInt16(double(double(y) * drawing::YScale));
    const int left = vb::checkedInt16(static_cast<long long>(x) + drawing::XOffset);
    if (!(left < clickX && clickX < left + 100 && top < clickY && clickY < top + 15)) return;
    shell::ParagraphBreak = QStringLiteral("\n\n");
    shell::SubTextWindow* sub = shell::subTextWindow();
    if (!sub) return;
    sub->setCaption(caption);
    sub->setLabelText(text1 + shell::ParagraphBreak + text2);
    shell::showAndActivate(*sub);
}

void PICintroduction::Picture1_MouseDown(int, int, double x, double y) {
    beginPicturePress(*this, currentPage().xOffset);
    const double clickX = double(x), clickY = double(y);
    // Every row is tested: where areas overlap the last row that holds the point is the one shown.
    for (const HotSpot& s : hotSpots(page())) {
        const QString caption = QString::fromUtf8(s.caption);
        const QString text1 = QString::fromUtf8(s.text1), text2 = QString::fromUtf8(s.text2);
        vb::skip([&] {
            switch (s.kind) {
            case HotSpot::Item: ShowItemInfo(s.a, s.b, caption, text1, text2, clickX, clickY); break;
            case HotSpot::Box:
                shell::ShowBoxInfo(vb::checkedInt16(static_cast<long long>(s.a)),
                                   vb::checkedInt16(static_cast<long long>(s.b)),
                                   vb::checkedInt16(static_cast<long long>(s.c)),
                                   vb::checkedInt16(static_cast<long long>(s.d)), caption, text1, text2, clickX, clickY);
                break;
            case HotSpot::Line:
                if (const TextRow* t = printedTextAt(page(), s.a, s.b)) {
                    const auto [left, top, right, bottom] = lineArea(*t, s.c);
                    shell::ShowBoxInfo(vb::checkedInt16(static_cast<long long>(left)),
                                       vb::checkedInt16(static_cast<long long>(top)),
                                       vb::checkedInt16(static_cast<long long>(right)),
                                       vb::checkedInt16(static_cast<long long>(bottom)), caption, text1, text2, clickX,
                                       clickY);
                }
                break;
            case HotSpot::PictureArea: {
                // Picture corners go back through the offset and scale that ShowBoxInfo applies.
                const auto unscaled = [](int v) { return vb::checkedInt16(double(double(v) / drawing::YScale)); };
                shell::ShowBoxInfo(vb::checkedInt16(static_cast<long long>(s.a) - drawing::XOffset), unscaled(s.b),
                                   vb::checkedInt16(static_cast<long long>(s.c) - drawing::XOffset), unscaled(s.d),
                                   caption, text1, text2, clickX, clickY);
                break;
            }
            }
        });
    }
}

// ---- Theory notes ----

void PICintroduction::TheoryButton() {
    showTheory(theoryNotes(page()));
}

}  // namespace topics::pic
