// The resistor colour-code test: a random preferred value drawn as colour bands, its value shown on request.
#include "topics/dc/ResistorValueTest.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <algorithm>
#include <cmath>

namespace topics::dc {


namespace {

constexpr int kTopicNumber = 4;
constexpr double kYScale = 1.28;

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

const double kE24[24] = {1,   1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2,    2.2, 2.4, 2.7, 3,
                        3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
const char* const kColourNames[10] = {"BLACK ",  "BROWN ", "RED ",    "ORANGE ", "YELLOW ",
                                      "GREEN ",  "BLUE ",  "VIOLET ", "GREY ",   "WHITE "};
constexpr int kLastDecade = 6;

struct BandColour {
    const char* name;
    int colour;
};
const BandColour kBandColours[10] = {
    {"BLACK", rgb(0, 0, 0)},        {"BROWN", rgb(126, 64, 56)},  {"RED", rgb(255, 0, 0)},
    {"ORANGE", rgb(253, 139, 0)},   {"YELLOW", rgb(255, 255, 0)}, {"GREEN", rgb(0, 255, 0)},
    {"BLUE", rgb(0, 0, 255)},       {"VIOLET", rgb(175, 18, 175)}, {"GREY", rgb(180, 181, 184)},
    {"WHITE", rgb(255, 255, 255)},
};
constexpr int kGold = rgb(230, 190, 87);
constexpr int kSilver = rgb(221, 219, 219);
constexpr int kBody = rgb(254, 213, 171);

// The colour each digit's legend line is printed in: its band's own colour, so that a band is matched by eye.
const int kLegendColours[10] = {0,
                                rgb(126, 64, 56),
                                rgb(255, 0, 0),
                                rgb(253, 139, 0),
                                rgb(255, 255, 0),
                                rgb(0, 255, 0),
                                rgb(0, 0, 255),
                                rgb(175, 18, 175),
                                rgb(180, 181, 184),
                                rgb(255, 255, 255)};

// The tolerance lines: gold a darker shade of the band's, which is too light to read on white.
struct ToleranceLine {
    const char* text;
    int row;
    int colour;
};
const ToleranceLine kToleranceLines[3] = {
    {"2% = Red", 210, rgb(255, 0, 0)}, {"5% = Gold", 225, rgb(184, 134, 11)}, {"10% = Silver", 240, kSilver}};

double decade(int d) { return std::pow(10.0, double(d)); }

// Whether the value belongs to the E12 range (every other E24 value). Only E12 values are made as 10 % parts; the
// others of E24 exist as 5 % parts, so their fourth band is gold.
bool inE12(double value) {
    for (int e = 0; e <= kLastDecade; ++e)
        for (int k = 0; k < 24; k += 2)
            if (std::abs(kE24[k] * decade(e) - value) <= 1e-9 * value) return true;
    return false;
}

// A legend line, printed straight onto the picture at a row of the unscaled page.
void legendLine(int row, const QString& s, int colour) {
    draw([&] {
        picture::PictureBox& pic = drawing::picture();
        drawing::setTextFont(QStringLiteral("Verdana"), int(10 + drawing::ZoomStep), true);
        pic.ForeColor = drawing::colourOf(colour);
        pic.CurrentX = 500 + drawing::XOffset;
        pic.CurrentY = double(row) * drawing::YScale;
        pic.Print(s);
        drawing::restState();
    });
}

const Page kPageTable[] = {
    {.title = "Select Random Value.", .triggers = {kShown, kShown}, .xOffset = 0, .yScale = kYScale},
};

}  // namespace

ResistorValueTest::ResistorValueTest()
    : KitWindow({.name = "ResistorValueTest",
                 .topicNumber = kTopicNumber,
                 .heading = "RESISTOR VALUE TEST",
                 .triggers = 2,
                 .yScaleAfter = kYScale}) {
    for (int i = 0; i < 24; ++i) PreferredValues[size_t(i) + 1] = kE24[i];
    for (int i = 0; i < 10; ++i) {
        ColourNames[size_t(i)] = QString::fromLatin1(kColourNames[i]);
        DigitTexts[size_t(i)] = QString::number(i);
    }
}

void ResistorValueTest::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
    if (Trigger[0]) Trigger[0]->setText(QStringLiteral("Next Value"));
    if (Trigger[1]) Trigger[1]->setText(QStringLiteral("Answer"));
}

std::span<const Page> ResistorValueTest::pages() const {
    return kPageTable;
}

void ResistorValueTest::setUpPage(int) {
    // Opening the page asks a new question; redrawing it later keeps the question on show.
    drawNewValue();
}

void ResistorValueTest::drawPage(int) {
    captionPage();
    text(500, 20, QStringLiteral("Colour Code."), 8, 10, true);
    text(500, 195, QStringLiteral("Tolerance"), 8, 10, true);
    legendLine(38, QStringLiteral("0 Black"), 0);
    // Digit 9's white text and the silver tolerance need a background to show on the white picture; silver, nearly
    // the light grey itself, a darker one.
    // Both boxes are as wide as the longer of their lines in the legend's font, at every zoom.
    double boxWidth = 90;
    draw([&] {
        picture::PictureBox& pic = drawing::picture();
        drawing::setTextFont(QStringLiteral("Verdana"), int(10 + drawing::ZoomStep), true);
        for (const QString& s : {DigitTexts[9] + " " + ColourNames[9], QString::fromLatin1(kToleranceLines[2].text)})
            boxWidth = std::max(boxWidth, pic.TextWidth(s.trimmed()) + 10);
        drawing::restState();
    });
    box(0, 495, 175, boxWidth, 15, 7, drawing::kFilledBox);
    box(0, 495, 240, boxWidth, 15, 8, drawing::kFilledBox);
    for (int k = 1; k <= 9; ++k)
        legendLine(40 + 15 * k, DigitTexts[size_t(k)] + " " + ColourNames[size_t(k)], kLegendColours[k]);
    for (const ToleranceLine& t : kToleranceLines) legendLine(t.row, QString::fromLatin1(t.text), t.colour);

    // The decade is the power of ten of the preferred-value bracket that holds the value.
    int d = 0;
    const double value = ResistorValue;
    bool found = false;
    for (int n = 1; n < int(PreferredValues.size()) - 1 && !found; ++n) {
        for (int e = 0; e <= kLastDecade && !found; ++e) {
            const double low = PreferredValues[size_t(n)] * decade(e);
            const double high = PreferredValues[size_t(n) + 1] * decade(e);
            if (low <= value && value <= high) {
                d = e;
                found = true;
            }
        }
    }
    text(80, 200, QStringLiteral("What is Resistor Value ?"), 0, 10, true);
    const QString digits = values::GeneralText(value).remove(u'.').trimmed();
    const int first = digits.isEmpty() ? 0 : std::clamp(digits.at(0).digitValue(), 0, 9);
    const int second = digits.size() < 2 ? 0 : std::clamp(digits.at(1).digitValue(), 0, 9);
    BandNames[0] = ColourNames[size_t(first)];
    BandNames[1] = ColourNames[size_t(second)];
    text(110, 120, BandNames[0], 0);
    text(140, 135, BandNames[1], 0);
    int band3 = kGold;
    if (value >= 10) {
        BandNames[2] = ColourNames[size_t(std::clamp(d - 1, 0, 9))];
        text(170, 150, BandNames[2], 0);
        LookUpBandColour(BandNames[2], band3);
    } else {
        BandNames[2] = QStringLiteral("Gold ");
        text(170, 150, BandNames[2], 0);
        text(150, 220, QStringLiteral("Third band coloured gold, multiplier of 0.1"), 0);
        text(150, 232, QStringLiteral("See topic Notes."), 0);
    }
    const bool tenPercent = inE12(value);
    text(200, 165, tenPercent ? QStringLiteral("Silver") : QStringLiteral("Gold"), 0);
    int band1 = 0, band2 = 0;
    LookUpBandColour(BandNames[0], band1);
    LookUpBandColour(BandNames[1], band2);

    // The two white arcs round the left end go first, under the resistor: drawn last they would cut the left lead
    // and leave a white streak on the end cap.
    constexpr double kDegree = 0.0174533;
    circle(14, 88, 70, 42, 15, 1.5, 25 * kDegree, 330 * kDegree);
    circle(14, 90, 70, 42, 15, 1.5, 45 * kDegree, 320 * kDegree);
    circle(-2, 100, 70, 44, kBody, 2);
    circle(-2, 300, 70, 44, kBody, 2);
    line(12, 30, 70, 65, 0, 0);
    line(12, 322, 70, 50, 0, 0);
    box(0, 100, 40, 200, 60, kBody, drawing::kFilledBox);
    DrawColourBand(110, band1);
    DrawColourBand(140, band2);
    DrawColourBand(170, band3);
    DrawColourBand(200, tenPercent ? kSilver : kGold);
}

void ResistorValueTest::TheoryButton() {
    shell::CurrentForm = this;
    vb::skip([&] { shell::theoryWindow()->setCaption(Caption()); });
    shell::TheoryText1 = QStringLiteral(
        "A resistor's value is read from its colour code. On the four-band type the first two bands are the first "
        "two digits of the value and the third band is the multiplier, the \"number of noughts\" that follow them.");
    shell::TheoryText2 = QStringLiteral(
        "For example, 3.9 kilohms is orange (3), white (9), red (2 noughts) = 3900 ohms. Below 10 ohms the third "
        "band is gold, a multiplier of 0.1. The fourth band gives the tolerance.");
    shell::TheoryText3 = QStringLiteral(
        "Five-band resistors also exist; the Toolbox menu holds routines for both colour codes and for preferred "
        "values. The most common ranges are E12 (10%) and E24 (5%): the closer the tolerance, the more values the "
        "range needs.");
    shell::TheoryText4 = QStringLiteral(
        "The Toolbox also finds preferred values. Close-tolerance, high-stability types come in the E48 (2%), E96 "
        "(1%) and E192 (0.5%) ranges, at a higher cost.");
}

void ResistorValueTest::drawNewValue() {
    const int n = std::clamp(vb::cint(double(vb::Rnd()) * 24), 0, 24);
    const int d = std::clamp(vb::cint(double(vb::Rnd()) * kLastDecade), 0, kLastDecade);
    ResistorValue = PreferredValues[size_t(n)] * decade(d);
    if (ResistorValue == 0) ResistorValue = 1;
}

QString ResistorValueTest::answerText() const {
    return QStringLiteral("Resistor value = ") + FormatOhmsText(ResistorValue) + QStringLiteral(" or ") +
           values::ResistanceText(ResistorValue);
}

QString ResistorValueTest::FormatOhmsText(double value) const {
    if (value >= 1000000) return values::PlainText(value * 0.000001) + QStringLiteral("MOhms");
    if (value >= 1000) return values::PlainText(value * 0.001) + QStringLiteral("kOhms");
    return values::PlainText(value) + QStringLiteral("ohms");
}

void ResistorValueTest::LookUpBandColour(const QString& name, int& colour) const {
    const QString trimmed = name.trimmed();
    for (const BandColour& b : kBandColours)
        if (trimmed == QLatin1String(b.name)) colour = b.colour;
}

void ResistorValueTest::DrawColourBand(int x, int colour) {
    // Twenty right halves of a tall ellipse side by side curve the band round the body.
    for (int i = 1; i <= 20; ++i) circle(12, double(x + i), 70, 39, colour, 2.5, 4.712389, 1.4835298);
}

void ResistorValueTest::Trigger_Click(int index) {
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    drawing::XOffset = 0;
    drawing::YScale = kYScale;
    if (index == 0) {
        drawNewValue();
        results();
    } else if (index == 1) {
        box(0, 52, 272, 400, 40, 0, drawing::kFilledBox);
        box(0, 50, 270, 400, 40, 3, drawing::kFilledBox);
        box(0, 50, 270, 400, 40, 11, drawing::kBox);
        text(60, 282, answerText(), 11, 10, true);
    }
}

}  // namespace topics::dc
