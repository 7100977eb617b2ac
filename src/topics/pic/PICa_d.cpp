// The PIC16C71 A/D window: its frame, set-up, value entry, scroll bar, the converter pages and the theory notes.
#include "topics/pic/PICa_d.h"

#include "drawing/Context.h"
#include "drawing/DiagramPieces.h"
#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Switches.h"
#include "platform/forms/Desktop.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/pic/PicPress.h"
#include "topics/pic/PicRegisterModel.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cmath>

namespace topics::pic {

using namespace topics::kit;

namespace {

constexpr int kTopicNumber = 107;
constexpr int kPageCount = 8;
constexpr int kAdcon0Page = 3;
constexpr int kAdcon1Page = 4;
constexpr int kConversionPage = 5;
constexpr int kProcedurePage = 7;
constexpr double kSupplyVoltage = 5;
constexpr double kSteps = 256;  // an 8-bit converter: 1 LSb is the reference / 256

const Page pageTable[kPageCount] = {
    {.title = "PIC16C71 Block Diagram.", .xOffset = 75},
    {.title = "Data Memory Organisation.", .xOffset = 0},
    {.title = "A/D Conversion Block Diagram.", .xOffset = 55},
    {.title = "ADCON0: A/D Control Register 0.", .xOffset = 35},
    {.title = "ADCON1: A/D Control Register 1.", .xOffset = 35},
    {.title = "A/D Conversion and Input Selection.", .tools = kCalculationTools, .xOffset = 50, .calcboxHeight = 148},
    {.title = "PIC16C71 Pin Diagram and Operating Features.", .tools = Print | Copy, .xOffset = 65},
    {.title = "A/D Conversion Procedure.", .xOffset = 50},
};

// A control register as it reads back: its unimplemented bits (ADCON0 bit 5, ADCON1 bits 7 to 2) read as 0.
QString readableRegister(const QString& value, int page) {
    const int implemented = page == kAdcon1Page ? 0x03 : 0xDF;
    return paddedHex(values::HexValue(vb::Trim(value)) & implemented, 2);
}

bool hasValuePanel(int page) {
    return page == kAdcon0Page || page == kAdcon1Page || page == kConversionPage;
}

// The sixteen rows of the hex-to-binary table: the digit and its four binary digits.
QString nibbleEntry(int d) {
    return QString::number(d, 16).toUpper() + values::BinaryText(QString::number(d), 4);
}

void overbarText(int x, int y, const QString& s, int colour) {
    draw([&] { drawing::PrintTextOverbar(x, y, s, colour, 8, 0, 0); });
}

void swatch(int x, int y, int r, int g, int b) {
    draw([&] { drawing::ColourSwatch(x, y, r, g, b); });
}

// The PORTA pin legend beside the converter pages: a swatch at x 494 and the pin's name at x 513.
struct PinSwatch {
    int y, r, g, b;
    const char* name;
};

void pinLegend(std::span<const PinSwatch> pins) {
    for (const PinSwatch& p : pins) {
        swatch(494, p.y, p.r, p.g, p.b);
        text(513, p.y + 2, QString::fromUtf8(p.name), 0);
    }
}

// A filled box with shadow, the DrawLine "BFS" kind.
void shadowBox(double x, double y, double w, double h, int colour) {
    box(0, x, y, w, h, colour, drawing::kShadowFilledBox);
}

void filledBox(double x, double y, double w, double h, int colour) {
    box(0, x, y, w, h, colour, drawing::kFilledBox);
}

void outline(double x, double y, double w, double h, int colour) {
    box(x, y, w, h, colour, false);
}

using Theory = std::array<const char*, 4>;

const Theory theory[kPageCount] = {
    {"Apart from its analogue-to-digital functions and its smaller RAM (36 bytes against 68) the PIC16C71 is the "
     "same as the PIC16F84 and pin compatible with it. The A/D converter takes the place of the PIC16F84's EEPROM "
     "data memory and of the register locations that served it.",
     "Most code can therefore be developed on the electrically erasable PIC16F84 and the A/D parts added later. "
     "The PIC16C71's windowed EPROM has to be erased under an ultraviolet light box before every re-programming, "
     "which is slow, unless several windowed devices are programmed and erased in rotation.",
     "", ""},
    {"The PIC16C71 file register map is the same as the PIC16F84's except for ADCON0, ADCON1, ADRES and bit 6 of "
     "INTCON. ADCON0 and ADCON1 set up the analogue inputs and the A/D converter; ADRES holds the result of each "
     "conversion.",
     "The PIC16C71 has 36 general purpose registers, 0Ch to 2Fh (mapped at 8Ch to AFh in bank 1), where the "
     "PIC16F84 has 68, up to 4Fh.",
     "", ""},
    {"Apart from the EEPROM data memory the device works like the PIC16F84, with one extra feature: four on-chip "
     "analogue-to-digital converter inputs.",
     "Three extra register addresses serve the converter: ADCON0 (08h), ADCON1 (88h) and ADRES (09h and 89h), "
     "which holds the result of the conversion.",
     "", ""},
    {"The ADCON0 register is used in conjunction with ADCON1 and ADRES registers to perform the Analogue to "
     "Digital Conversion.",
     "The various flags (bits) within this register either select or confirm the condition throughout the A/D "
     "operation.",
     "", ""},
    {"The ADCON1 register is used in conjunction with ADCON0 and ADRES registers to perform the Analogue to "
     "Digital Conversion.",
     "The PORTA pins RA0 to RA3 can take digital or analogue inputs. ADCON1 makes the selection and sets the "
     "fixed voltage that the conversion is referenced to.",
     "", ""},
    {"This page demonstrates the conversion. The values entered into ADCON0 and ADCON1 configure the converter, "
     "and the analogue input voltage becomes an 8-bit number referenced either to VDD (5 V here; in practice the "
     "full VDD range) or to the voltage on the RA3/AN3/Vref pin.",
     "Bits 4:3 of ADCON0 (CHS1:CHS0) select one of the four PORTA input pins; here all PORTA pins are inputs. "
     "TRISA configures a pin as an input or an output for digital use only: an analogue pin must be an input.",
     "The two least significant bits in the ADCON1 register determine the voltage reference source.",
     "One step of the result (1 LSb) is the reference divided by 256: ADRES counts the whole steps in the input, "
     "and from 255 steps up to the reference itself it holds FFh (255)."},
    {"", "", "", ""},
    {"The conversion rests on three registers, ADCON0, ADCON1 and ADRES. The program code shown gives a reliable "
     "digital output.",
     "For a demonstration, a multi-turn variable resistor used as the voltage divider of the analogue input gives "
     "smoother steps between the digital values.",
     "The input may also come from a function generator or another signal source, giving a continuously varying "
     "output. The input must never exceed VDD or VREF, whichever ADCON1 selects.",
     ""},
};

}  // namespace

// ---- Calculations ----

AdConversion convertAd(const QString& adcon0, const QString& adcon1, double inputVoltage, double referenceVoltage) {
    AdConversion c;
    c.adcon0Bits = registerBits(adcon0);
    c.adcon1Bits = registerBits(adcon1);
    c.channel = (c.adcon0Bits[3] == u'1' ? 2 : 0) + (c.adcon0Bits[4] == u'1' ? 1 : 0);
    c.external = c.adcon1Bits[6] == u'0' && c.adcon1Bits[7] == u'1';
    const int pcfg = (c.adcon1Bits[6] == u'1' ? 2 : 0) + (c.adcon1Bits[7] == u'1' ? 1 : 0);
    constexpr int analogueChannels[4] = {4, 3, 2, 0};
    c.analogue = c.channel < analogueChannels[pcfg];
    c.on = c.adcon0Bits[7] == u'1';
    c.inputInUse = inputVoltage;
    double reference = kSupplyVoltage;
    if (c.external) {
        reference = referenceVoltage;
        if (c.inputInUse > reference) c.inputInUse = reference;
    }
    if (!c.analogue || !c.on) {
        c.adres = -1;
        return c;
    }
    // The converter's step is the reference / 256: VIN of a whole number of steps, worked from decimal entries,
    // must not fall a hair short of it.
    const double steps = reference != 0 ? kSteps * c.inputInUse / reference : 0.0;
    c.steps = std::isfinite(steps) ? steps : 0.0;
    c.counts = std::isfinite(steps) ? int(std::floor(steps + 1e-9)) : 0;
    c.adres = std::clamp(c.counts, 0, 255);
    c.adresBits = values::BinaryText(QString::number(c.adres), 8);
    return c;
}

QString adresWorking(const AdConversion& c) {
    // At the reference the steps reach 256, one more than eight bits hold: ADRES stays at FFh.
    if (c.counts > 255) return QString::number(c.counts) + QStringLiteral(" \u2192 255");
    return QString::number(c.adres);
}

// The worked line's steps: a part step is dropped, as the converter counts whole steps (256 / 5 x 4.5 is 230.40,
// ADRES 230).
QString stepsWorking(const AdConversion& c) {
    if (std::fabs(c.steps - c.counts) > 1e-9) return N(c.steps) + QStringLiteral(" \u2192 ") + QString::number(c.adres);
    return adresWorking(c);
}

QString channelPin(int channel) {
    return QStringLiteral("RA%1/AN%1").arg(std::clamp(channel, 0, 3));
}

ProcedureResult procedureResult(int value) {
    ProcedureResult r;
    r.bits = values::BinaryText(QString::number(value), 8);
    // The input at which the value begins: value steps of VDD / 256.
    r.voltage = values::VoltageText(double(value) * kSupplyVoltage / kSteps);
    return r;
}

// ---- Frame ----

PICa_d::PICa_d()
    : KitWindow({.name = "PICa_d",
                 .topicNumber = kTopicNumber,
                 .heading = "PIC16C71 ANALOG TO DIGITAL",
                 .inputs = 4,
                 .xOffsetAfter = kKeepXOffset,
                 .yScaleAfter = kKeepYScale}) {}

std::span<const Page> PICa_d::pages() const {
    return pageTable;
}

void PICa_d::createOwnControls(QWidget*) {
    if (!Picture1) return;
    VScroll1 = addScrollBar(*this, Picture1, QStringLiteral("VScroll1"), Qt::Vertical, 0, 255,
                            {.change = [this] { VScroll1_Change(); }});
    // The top end holds the full value.
    VScroll1->setInvertedAppearance(true);
    VScroll1->setInvertedControls(true);
    {
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setValue(255);
    }
    VScroll1->hide();
    placeInPicture(VScroll1, 670, 110, 17, 180 + 9 * double(drawing::ZoomStep));
}

void PICa_d::presetDefaults(int) {
    RegisterValue = QStringLiteral("C1");
    InputVoltage = 4.5;
    ReferenceVoltage = 3.2;
    ADCON0Value = QStringLiteral("53");
    // All four PORTA pins analogue with VDD as the reference, so the channel ADCON0 selects (RA2/AN2) converts.
    ADCON1Value = QStringLiteral("00");
    SelectedRegister = -1;
}

void PICa_d::setUpPage(int page) {
    TopicHeading = QStringLiteral("PIC16C71 ANALOG TO DIGITAL");
    shell::hideWindow(QStringLiteral("SubText"));
    if (VScroll1) VScroll1->hide();
    if (Panel3D1) Panel3D1->setVisible(hasValuePanel(page));
    values::LastInputIndex = -1;
    values::HexDigitCount = 2;
    values::InputLatch = true;
    const auto setButton = [this](int i, const QString& caption, const QString& label) {
        if (SelectButton[size_t(i)]) {
            forms::fitCaption(SelectButton[size_t(i)], caption);
            SelectButton[size_t(i)]->setEnabled(true);
        }
        if (InputLabel[size_t(i)]) {
            InputLabel[size_t(i)]->setCaption(label);
            InputLabel[size_t(i)]->setEnabled(true);
        }
    };
    if (page == kAdcon0Page || page == kAdcon1Page) {
        RegisterValue = readableRegister(RegisterValue, page);
        setButton(0, page == kAdcon0Page ? QStringLiteral("ADCON0 reg") : QStringLiteral("ADCON1 reg"),
                  values::PaddedHexText(vb::Trim(RegisterValue)));
        values::LastInputIndex = 0;
    } else if (page == kConversionPage) {
        const AdConversion c = convertAd(ADCON0Value, ADCON1Value, InputVoltage, ReferenceVoltage);
        setButton(0, channelPin(c.channel) + QStringLiteral(" V"), values::VoltageText(InputVoltage));
        setButton(1, QStringLiteral("ADCON0"), values::PaddedHexText(vb::Trim(ADCON0Value)));
        setButton(2, QStringLiteral("ADCON1"), values::PaddedHexText(vb::Trim(ADCON1Value)));
        setButton(3, QStringLiteral("RA3/AN3/Vref"), values::VoltageText(ReferenceVoltage));
        values::LastInputIndex = 3;
    }
}

void PICa_d::drawPage(int page) {
    switch (page) {
        case 0:
            DrawPIC16C71BlockDiagramPage();
            break;
        case 1:
            DrawPIC16C71DataMemoryPage();
            break;
        case 2:
            DrawADBlockDiagramPage();
            break;
        case kAdcon0Page:
            DrawADCON0Page();
            break;
        case kAdcon1Page:
            DrawADCON1Page();
            break;
        case kConversionPage:
            DrawADConversionPage();
            break;
        case 6:
            DrawPIC16C71PinDiagramPage();
            break;
        case kProcedurePage:
            DrawADProcedurePage();
            break;
        default:
            break;
    }
}

void PICa_d::TheoryButton() {
    const int p = page();
    showTheory(p >= 0 && p < kPageCount ? theory[p] : Theory{"", "", "", ""});
}

void PICa_d::setToolTip(const char* tip) {
    if (Picture1) Picture1->setToolTipText(QString::fromUtf8(tip));
}

// ---- Value entry ----

void PICa_d::SelectButton_Click(int index) {
    if (index < 0 || index >= int(InputLabel.size())) return;
    const int p = page();
    QString kind;
    if (p == kAdcon0Page || p == kAdcon1Page || (p == kConversionPage && (index == 1 || index == 2))) {
        values::HexDigitCount = 2;
        kind = QStringLiteral("HEX.");
    } else if (p == kConversionPage) {
        kind = QStringLiteral("Positive Voltage.");
    } else {
        return;
    }
    values::InputLatch = true;
    kit::openValueEntry(*this, index, kind);
}

void PICa_d::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    const int p = page();
    std::optional<EntryMessage> limited;
    vb::skip([&] {
        const QString entered = values::InputValueText();
        // A register holds one byte: a longer entry is taken whole and limited to FFh, never cut to its first two
        // digits (1FF is not 1Fh).
        const auto enterRegister = [&](QString& target, int registerPage) {
            QString value;
            limited = enterByte(value, entered);
            target = readableRegister(value, registerPage);
        };
        if ((p == kAdcon0Page || p == kAdcon1Page) && index == 0) {
            enterRegister(RegisterValue, p);
            // The label shows the register as it reads, unimplemented bits 0.
            const bool latched = values::InputLatch;
            values::InputLatch = true;
            if (InputLabel[0]) InputLabel[0]->setCaption(values::PaddedHexText(RegisterValue));
            values::InputLatch = latched;
        }
        if (p != kConversionPage) return;
        switch (index) {
            case 0:
                InputVoltage = std::fabs(double(values::InputValueNumber()));
                limitEntered(InputVoltage, ExternalVref ? ReferenceVoltage : kSupplyVoltage, -1);
                break;
            case 1:
            case 2: {
                // As on the register pages: the unimplemented bits read 0, and the label shows the register so.
                QString& value = index == 1 ? ADCON0Value : ADCON1Value;
                enterRegister(value, index == 1 ? kAdcon0Page : kAdcon1Page);
                const bool latched = values::InputLatch;
                values::InputLatch = true;
                if (InputLabel[size_t(index)]) InputLabel[size_t(index)]->setCaption(values::PaddedHexText(value));
                values::InputLatch = latched;
                if (index == 2) lowerInputToReference();
                break;
            }
            case 3:
                ReferenceVoltage = std::fabs(double(values::InputValueNumber()));
                limitEntered(ReferenceVoltage, kSupplyVoltage, -1);
                lowerInputToReference();
                break;
            default:
                break;
        }
    });
    if (limited) vb::skip([&] { forms::MsgBox(limited->prompt, forms::vbOKOnly, limited->title); });
    vb::skip([&] { results(); });
}

void PICa_d::lowerInputToReference() {
    const AdConversion c = convertAd(ADCON0Value, ADCON1Value, InputVoltage, ReferenceVoltage);
    if (c.inputInUse == InputVoltage) return;
    InputVoltage = c.inputInUse;
    const bool latched = values::InputLatch;
    values::InputLatch = true;
    if (InputLabel[0]) InputLabel[0]->setCaption(values::VoltageText(InputVoltage));
    values::InputLatch = latched;
}

void PICa_d::VScroll1_Change() {
    // The page is redrawn through this window's own picture and page settings.
    if (page() == kProcedurePage) results();
}

// ---- Page 2 ----

void PICa_d::DrawADBlockDiagramPage() {
    captionPage();
    setToolTip("Click box/register for details.");
    const PinSwatch pins[] = {{65, 10, 207, 118, "RA0/AN0"},
                              {85, 216, 108, 12, "RA1/AN1"},
                              {105, 55, 172, 85, "RA2/AN2"},
                              {125, 227, 237, 35, "RA3/AN3/VREF"},
                              {145, 127, 237, 35, "RA4/T0CKI"}};
    pinLegend(pins);
    const int port = drawing::Rgb(204, 74, 136);
    shadowBox(380, 52, 70, 120, drawing::Rgb(204, 74, 36));
    filledBox(390, 60, 50, 105, 14);
    line(0, 405, 60, 0, 106, port);
    line(0, 426, 60, 0, 106, port);
    text(393, 37, QStringLiteral("PORTA"), 0);
    for (int k = 0; k <= 4; ++k) {
        const int y = 73 + 20 * k;
        line(0, 452, double(y), 40, 0, 0);
        arrowLeft(452, y, 0, 7);
        arrowRight(492, y, 0, 7);
    }
    shadowBox(220, 52, 70, 120, port);
    filledBox(230, 60, 50, 105, 3);
    text(242, 103, QStringLiteral("A/D"), 15, 8, true);
    text(302, 95, QStringLiteral("Analog input"), 0);
    line(0, 290, 110, 90, 0, 0);
    arrowLeft(290, 110, 0, 7);
    draw([] { drawing::HorizontalBus(85, 110, 133, QStringLiteral("Data"), 0); });
    draw([] { drawing::VerticalBus(82, 80, 33, QStringLiteral("Data"), 1); });
    draw([] { drawing::BusWidthMark(130, 116, QStringLiteral("8")); });

    // ADCON0, bit 5 unimplemented.
    shadowBox(-50, 260, 336, 25, 10);
    filledBox(35, 260, 40, 25, 15);
    outline(-50, 260, 336, 25, 5);
    for (int k = 0; k <= 8; ++k) line(0, double(-50 + 42 * k), 260, 0, 25, 5);
    for (int k = 0; k <= 7; ++k) text(-45 + 42 * k, 245, QStringLiteral("Bit ") + QString::number(7 - k), 5);
    // The two clock-select names fill their cells: one size smaller, so they stand apart.
    text(-46, 268, QStringLiteral("ADCS1"), 5, 7);
    text(-4, 268, QStringLiteral("ADCS0"), 5, 7);
    text(82, 267, QStringLiteral("CHS1"), 5);
    text(123, 267, QStringLiteral("CHS0"), 5);
    text(165, 261, QStringLiteral("GO/"), 5);
    text(165, 273, QStringLiteral("DONE"), 5);
    line(0, 165, 273, 35, 0, 5);
    text(210, 267, QStringLiteral("ADIF"), 5);
    text(248, 267, QStringLiteral("ADON"), 5);
    text(40, 290, QStringLiteral("ADCON0 Register(address 08h)"), 0);

    commands(-42, 242, QStringLiteral("c1 e5 r23 e5 f5 r23 f5 bl33 bu12 u20 r245 u38"));
    arrowUp(235, 176, 1, 7);
    text(-15, 192, QStringLiteral("A/D Conversion Clock Select bits"), 1);
    commands(88, 242, QStringLiteral("c2 e5 r23 e5 f5 r23 f5 bl33 bu12 u10 r285 u48"));
    arrowUp(405, 176, 2, 7);
    text(280, 222, QStringLiteral("Analog Channel Select bits"), 2);
    commands(183, 242, QStringLiteral("c3 u90 r35"));
    arrowDown(183, 242, 3, 7);
    arrowRight(218, 152, 3, 7);
    text(60, 140, QStringLiteral("A/D Conversion Status bit"), 3);
    commands(223, 242, QStringLiteral("c4 u10 r25 u59"));
    arrowDown(223, 242, 4, 7);
    text(269, 175, QStringLiteral("Conversion Complete"), 4);
    text(269, 187, QStringLiteral("Interrupt Flag bit."), 4);
    // ADON is written by the program and switches the converter on: its line runs up into the A/D.
    line(0, 264, 242, 0, -70, 6);
    arrowUp(264, 176, 6, 7);
    text(275, 205, QStringLiteral("A/D On bit"), 6);

    // ADCON1, bits 7 to 2 unimplemented.
    shadowBox(300, 260, 336, 25, 11);
    filledBox(300, 260, 252, 25, 15);
    outline(300, 260, 336, 25, 12);
    for (int k = 0; k <= 8; ++k) line(0, double(300 + 42 * k), 260, 0, 25, 12);
    for (int k = 0; k <= 7; ++k) text(305 + 42 * k, 245, QStringLiteral("Bit ") + QString::number(7 - k), 12);
    text(390, 290, QStringLiteral("ADCON1 Register(address 88h)"), 0);
    text(555, 268, QStringLiteral("PCFG1"), 12, 7);
    text(597, 268, QStringLiteral("PCFG0"), 12, 7);
    commands(557, 242, QStringLiteral("c12 e5 r23 e5 f5 r23 f5 bl33 bu12 u20 l175 u38"));
    arrowUp(415, 176, 12, 7);
    text(425, 192, QStringLiteral("A/D Port Configuration Control bits"), 12);

    // ADRES shows its own fixed value, whatever was entered on the register pages.
    RegisterValue = QStringLiteral("AB");
    const QString bits = registerBits(RegisterValue);
    shadowBox(5, 55, 161, 25, 3);
    outline(5, 55, 161, 25, 11);
    text(-20, 87, QStringLiteral("ADRES Register"), 0);
    text(-20, 100, QStringLiteral("(address 09h)"), 0);
    for (int k = 0; k <= 7; ++k) text(8 + 20 * k, 40, QStringLiteral("b") + QString::number(7 - k), 0);
    for (int k = 1; k <= 8; ++k) line(0, double(5 + 20 * k), 55, 0, 25, 11);
    for (int k = 1; k <= 8; ++k) text(20 * k - 10, 60, bits.mid(k - 1, 1), 11, 10, true);
}

// ---- Pages 3 and 4 ----

void PICa_d::DrawADCON0Page() {
    drawControlRegisterPage(0);
}

void PICa_d::DrawADCON1Page() {
    drawControlRegisterPage(1);
}

void PICa_d::drawControlRegisterPage(int member) {
    const bool adcon0 = member == 0;
    captionPage();
    setToolTip("Click register bit for details.");
    text(20, 280,
         adcon0 ? QStringLiteral("File Register Map Address 08h") : QStringLiteral("File Register Map Address 88h"),
         adcon0 ? 6 : 9, 8, true);
    const int tableText = adcon0 ? 7 : 15;
    shadowBox(472, 115, 95, 195, adcon0 ? 3 : 12);
    text(480, 120, QStringLiteral("Hex."), tableText);
    text(520, 120, QStringLiteral("Binary."), tableText);
    for (int r = 0; r <= 15; ++r) {
        const QString entry = nibbleEntry(r);
        text(490, 140 + 10 * r, entry.left(1), tableText);
        overbarText(520, 140 + 10 * r, entry.right(4), tableText);
    }
    const int colour = adcon0 ? 5 : 12;
    shadowBox(92, 30, 400, 30, adcon0 ? 10 : 11);
    if (adcon0)
        filledBox(192, 30, 50, 30, 15);
    else
        filledBox(92, 30, 300, 30, 15);
    outline(92, 30, 400, 30, colour);
    const QString bits = registerBits(RegisterValue);
    for (int k = 1; k <= 8; ++k) text(112 + 50 * (k - 1), 35, bits.mid(k - 1, 1), colour, 10, true);
    for (int k = 0; k <= 7; ++k) text(103 + 50 * k, 15, QStringLiteral("Bit ") + QString::number(7 - k), 0);
    for (int k = 0; k <= 8; ++k) line(0, double(92 + 50 * k), 30, 0, 30, adcon0 ? 5 : 0);
    if (adcon0) {
        text(95, 65, QStringLiteral("ADCS1"), colour);
        text(145, 65, QStringLiteral("ADCS0"), colour);
        text(250, 65, QStringLiteral("CHS1"), colour);
        text(300, 65, QStringLiteral("CHS0"), colour);
        const int w = text(338, 65, QStringLiteral("GO/"), colour);
        text(338 + w, 65, QStringLiteral("DONE"), colour, 8, false, drawing::Overbar);
        text(405, 65, QStringLiteral("ADIF"), colour);
        text(447, 65, QStringLiteral("ADON"), colour);
        text(100, 100, QStringLiteral("bit 7-6 ADCS1:ADCS0: A/D Conversion Clock Select bits."), 0);
        text(100, 120, QStringLiteral("bit 5 Unimplemented: Read as 0."), 0);
        text(100, 140, QStringLiteral("bit 4-3 CHS1:CHS0: Analog Channel Select bits."), 0);
        int x = 100 + text(100, 160, QStringLiteral("bit 2 GO/"), 0);
        x += text(x, 160, QStringLiteral("DONE"), 0, 8, false, drawing::Overbar);
        text(x, 160, QStringLiteral(": A/D Conversion Status bit."), 0);
        text(100, 180, QStringLiteral("ADIF: A/D Conversion Complete Interrupt Flag bit."), 0);
        text(100, 200, QStringLiteral("ADON: A/D On bit."), 0);
    } else {
        text(405, 65, QStringLiteral("PCFG1"), colour);
        text(447, 65, QStringLiteral("PCFG0"), colour);
        text(100, 120, QStringLiteral("bit 7-2 Unimplemented: Read as 0."), 0);
        text(100, 140, QStringLiteral("bit 1-0 PCFG1:PCFG0: A/D Port Configuration Control bits."), 0);
    }
}

// ---- Page 5 ----

void PICa_d::DrawADConversionPage() {
    captionPage();
    const PinSwatch pins[] = {{60, 10, 207, 118, "RA0/AN0"},
                              {90, 216, 108, 12, "RA1/AN1"},
                              {120, 55, 172, 85, "RA2/AN2"},
                              {150, 227, 237, 35, "RA3/AN3"}};
    pinLegend(pins);
    text(513, 164, QStringLiteral("/VREF"), 0);
    box(2, 380, 52, 70, 120, 8, QStringLiteral("B"));
    box(2, 280, 190, 70, 80, 8, QStringLiteral("B"));
    text(377, 17, QStringLiteral("CHS1 : CHS0"), 12);
    for (int x : {398, 430}) {
        line(0, double(x), 30, 0, 20, 12);
        arrowDown(x, 50, 12, 7);
    }
    text(270, 297, QStringLiteral("PCFG1 : PCFG0"), 5);
    for (int x : {298, 330}) {
        line(0, double(x), 270, 0, 20, 5);
        arrowUp(x, 272, 5, 7);
    }
    smallDot(387, 110, 6);
    smallDot(470, 158, 0);
    smallDot(394, 195, 0);
    for (int k = 0; k <= 3; ++k) {
        const int y = 68 + 30 * k;
        line(0, 388, double(y), 108, 0, 0);
        arrowLeft(452, y, 0, 7);
    }
    text(372, 181, QStringLiteral("VDD = 5V"), 0);
    commands(380, 195, QStringLiteral("c0 r30 l15 d20 l65 bd30 r140 u88"));
    text(230, 215, QStringLiteral("Vref"), 9);
    text(200, 232, QStringLiteral("(Reference"), 9);
    text(200, 244, QStringLiteral("voltage)"), 9);
    commands(295, 230, QStringLiteral("c9 l80 u88"));
    arrowUp(215, 176, 9, 7);
    text(480, 210, QStringLiteral("I/O configured as"), 0);
    text(480, 222, QStringLiteral("inputs by TRISA"), 0);

    const AdConversion c = convertAd(ADCON0Value, ADCON1Value, InputVoltage, ReferenceVoltage);
    overbarText(400 + text(390, 285, QStringLiteral("Binary ADCON1 = "), 5), 285, c.adcon1Bits, 5);

    enableValue(3, c.external);
    text(220, 180, c.external ? values::VoltageText(ReferenceVoltage) : QStringLiteral("5V"), 9);
    ExternalVref = c.external;
    const int calc = c.external ? 4 : 1;
    const QString reference = c.external ? QStringLiteral("Vref") : QStringLiteral("VDD");
    const QString pin = channelPin(c.channel);
    // The value button names the pin whose voltage it sets: the channel CHS1:CHS0 select.
    if (!SelectButton.empty() && SelectButton[0]) SelectButton[0]->setText(pin + QStringLiteral(" V"));
    const QString pcfgText = QStringLiteral("PCFG1:PCFG0 = ") + c.adcon1Bits.right(2);
    // With PCFG1:PCFG0 = 01 RA3 is not digital but the reference input: there is no signal on it to convert.
    const bool referencePin = c.external && c.channel == 3 && c.on;
    text(10, 240, QStringLiteral("Voltage Conversion"), calc, 8, true);
    if (c.analogue && c.on) {
        const int end = fraction(10, 265, QString(), true, QStringLiteral("256"), reference, calc, 8, true);
        text(end + 10, 265, times() + u' ' + pin + QStringLiteral(" V"), calc, 8, true);
        text(10, 290, QStringLiteral("= ") + adresWorking(c) + QStringLiteral(" = ") + c.adresBits, calc, 8, true);
    } else if (referencePin) {
        text(10, 265, QStringLiteral("No conversion: ") + pin + QStringLiteral(" is"), calc, 8, true);
        text(10, 290, QStringLiteral("Vref (") + pcfgText + u')', calc, 8, true);
    } else if (!c.analogue) {
        text(10, 265, QStringLiteral("No conversion: ") + pin + QStringLiteral(" is"), calc, 8, true);
        text(10, 290, QStringLiteral("digital (") + pcfgText + u')', calc, 8, true);
    } else {
        text(10, 265, QStringLiteral("No conversion: the A/D"), calc, 8, true);
        text(10, 290, QStringLiteral("module is off (ADON = 0)"), calc, 8, true);
    }

    draw([&] { drawing::symbols::LogicLevelBox(270, 277, 5, c.adcon1Bits[6] == u'1' ? 1 : 0); });
    draw([&] { drawing::symbols::LogicLevelBox(340, 277, 5, c.adcon1Bits[7] == u'1' ? 1 : 0); });
    draw([&] { drawing::symbols::ChangeoverSwitchSymbol(300, 230, c.external ? 0 : 1); });

    shadowBox(200, 52, 70, 120, drawing::Rgb(204, 74, 136));
    filledBox(210, 60, 50, 105, 3);
    text(222, 103, QStringLiteral("A/D"), 15, 8, true);
    text(300, 95, c.analogue ? QStringLiteral("VIN = ") + values::VoltageText(c.inputInUse) : QStringLiteral("VIN = none"),
         6);
    text(288, 115, QStringLiteral("(Input voltage)"), 6);
    line(0, 270, 110, 117, 0, 6);
    line(0, 387, 68, 0, 90, 6);
    arrowLeft(272, 110, 6, 7);
    draw([] { drawing::HorizontalBus(95, 110, 103, QStringLiteral("Data"), 0); });
    draw([] { drawing::VerticalBus(92, 80, 33, QStringLiteral("Data"), 1); });
    draw([] { drawing::BusWidthMark(130, 116, QStringLiteral("8")); });
    overbarText(200 + text(190, 25, QStringLiteral("Binary ADCON0 = "), 12), 25, c.adcon0Bits, 12);
    draw([&] { drawing::symbols::LogicLevelBox(370, 32, 12, c.adcon0Bits[3] == u'1' ? 1 : 0); });
    draw([&] { drawing::symbols::LogicLevelBox(440, 32, 12, c.adcon0Bits[4] == u'1' ? 1 : 0); });
    for (int k = 0; k <= 3; ++k)
        draw([&] { drawing::symbols::OnOffSwitchSymbol(430, 68 + 30 * k, c.channel == k ? 1 : 0); });

    shadowBox(15, 55, 161, 25, 3);
    outline(15, 55, 161, 25, 11);
    text(25, 87, QStringLiteral("ADRES"), 0);
    for (int k = 0; k <= 7; ++k) text(18 + 20 * k, 40, QStringLiteral("b") + QString::number(7 - k), 0);
    for (int k = 1; k <= 8; ++k) line(0, double(20 * k - 4), 55, 0, 25, 11);
    for (int k = 1; k <= 8; ++k) text(20 * k + 3, 60, c.adresBits.mid(k - 1, 1), 11, 10, true);
    // RA3 carries the reference's voltage unless it is the selected input: then the entered input voltage is on
    // it, and one pin is not labelled with two voltages.
    if (c.external || c.channel != 3) text(520, 180, QStringLiteral("= ") + values::VoltageText(ReferenceVoltage), 1);
    // The entered voltage after the name of the pin it is on.
    text(585, 62 + 30 * c.channel, values::VoltageText(c.inputInUse), 2);

    text(20, 130, QStringLiteral("Example."), 1, 8, false, drawing::Underlined);
    text(20, 150, QStringLiteral("RA2/AN2 = 2.3V"), 1);
    text(20, 165, QStringLiteral("ADCON0 = 17h ; select input."), 1);
    text(20, 180, QStringLiteral("ADCON1 = 01h ; select ref."), 1);
    text(20, 195, QStringLiteral("RA3/AN3/Vref = 3.6V"), 1);

    beginCalculation(*this);
    if (!c.analogue || !c.on) {
        const QString why =
            referencePin ? QStringLiteral("is the Vref input by ") + pcfgText + u'.'
            : !c.analogue ? QStringLiteral("is set as a digital input by ") + pcfgText + u'.'
                          : QString();
        text(10, 25,
             why.isEmpty() ? QStringLiteral("No conversion: ADON (ADCON0 bit 0) = 0 switches the A/D module off.")
                           : QStringLiteral("No conversion: ") + pin + u' ' + why,
             9);
        backToPicture(*this, 50, kPicYScale);
        return;
    }
    // The reference with the digits it was entered with (3.333, not 3.33), so that the line gives its steps.
    const int f = fraction(10, 25, QString(), false, QStringLiteral("256"),
                           c.external ? enteredText(ReferenceVoltage, values::NumberText(ReferenceVoltage))
                                      : QStringLiteral("5"),
                           9);
    const int x = f + 10 +
                  text(f + 10, 25,
                       times() + QString::number(double(c.inputInUse), 'g', 7) + QStringLiteral(" = ") +
                           stepsWorking(c) + QStringLiteral(" = binary '"),
                       9);
    overbarText(x, 25, c.adresBits + QStringLiteral("'"), 9);
    backToPicture(*this, 50, kPicYScale);
}

// ---- Page 7 ----

void PICa_d::DrawADProcedurePage() {
    captionPage();
    struct Row {
        const char *label, *instruction, *operand, *comment;
    };
    static const Row listing[16] = {
        {"InitialiseAD", "", "", ""},
        {"", "bsf", "STATUS,5", "; select bank 1."},
        {"", "movlw", "B'00000000'", "; select RA0 : RA3"},
        {"", "movwf", "ADCON1", "; as analog inputs."},
        {"", "bcf", "STATUS,5", "; select bank 0."},
        {"", "movlw", "B'11010001'", "; RC osc A/D ch 2."},
        {"", "movwf", "ADCON0", "; turn ON A/D conversion."},
        {"", "call", "delay", "; sampling delay."},
        {"", "", "", ""},
        {"", "bsf", "ADCON0,2", "; start new A/D conversion."},
        {"loop", "", "", ""},
        {"", "btfsc", "ADCON0,2", "; test A/D completed?"},
        {"", "goto", "loop", "; if NO then loop."},
        {"", "", "", ""},
        {"", "movf", "ADRES,w", "; if YES get digital value."},
        {"", "movwf", "portB", "; output to port B."},
    };
    if (VScroll1) VScroll1->show();
    for (int r = 1; r <= 16; ++r) {
        const Row& row = listing[r - 1];
        const int y = 15 * r;
        text(-40, y, QString::fromUtf8(row.label), 1);
        text(40, y, QString::fromUtf8(row.instruction), 4);
        text(110, y, QString::fromUtf8(row.operand), 9);
        text(200, y, QString::fromUtf8(row.comment), 3);
    }
    text(420, 65, QStringLiteral("PIC16C71"), 0, 8, true);
    shadowBox(400, 80, 100, 150, 14);
    outline(400, 80, 100, 150, 0);
    const ProcedureResult r = procedureResult(VScroll1 ? VScroll1->value() : 255);
    for (int k = 1; k <= 8; ++k) {
        const int y = 140 + 12 * (k - 1);
        line(0, 380, double(y), 20, 0, 0);
        // RB7 (pin 13) at the top down to RB0 (pin 6).
        text(405, y - 7, QString::number(14 - k), 0);
        const bool lit = r.bits.mid(k - 1, 1) == QStringLiteral("1");
        draw([&] { drawing::DrawBitLamp(372, y, lit ? 12 : 15); });
    }
    text(540, 155, r.voltage, 12);
    line(0, 500, 99, 20, 0, 0);
    line(0, 500, 144, 20, 0, 12);
    line(0, 500, 214, 20, 0, 0);
    line(0, 555, 99, 65, 0, 0);
    line(0, 590, 144, 30, 0, 12);
    line(0, 555, 214, 65, 0, 0);
    text(480, 95, QStringLiteral("14"), 0);
    text(486, 140, QStringLiteral("1"), 0);
    text(485, 210, QStringLiteral("5"), 0);
    draw([] { drawing::PrintSubSupText(525, 95, QStringLiteral("Vsub(DD)"), 0, 8, 0); });
    draw([] { drawing::PrintSubSupText(525, 210, QStringLiteral("Vsub(SS)"), 0, 8, 0); });
    text(525, 140, QStringLiteral("RA2/AN2"), 12);
    setToolTip("Click over program code line for explanation.");
}

}  // namespace topics::pic
