// The PIC16C71 and its analogue-to-digital converter: block diagram, data memory, the converter's block diagram,
// ADCON0 and ADCON1 bit by bit, a page that converts an entered voltage, the pin diagram and a conversion routine
// whose result lights eight PORTB lamps.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace topics::pic {

// What the conversion page derives from the two control registers and the two voltages.
struct AdConversion {
    QString adcon0Bits;  // eight binary digits, bit 7 first
    QString adcon1Bits;
    int channel = 0;        // CHS1:CHS0, the input switch that is closed
    bool external = false;  // PCFG1:PCFG0 = 01: the reference is the RA3/AN3/Vref pin, else VDD (5 V)
    // Whether PCFG1:PCFG0 make the selected channel an analogue input (00: AN0 to AN3, 01: AN0 to AN2 with RA3
    // the reference, 10: AN0 and AN1, 11: none). A digital pin has nothing to convert: ADRES is then -1 and
    // its bits are empty.
    bool analogue = true;
    // ADON (ADCON0 bit 0): with the module switched off nothing is converted either, and ADRES is -1.
    bool on = true;
    double inputInUse = 0;   // VIN on the selected channel, lowered to the external reference when above it
    // ADRES: one step is the reference / 256, the first at 1 step and FFh from 255 steps up; counts is the
    // unclamped whole number of steps, 256 at the reference itself, where ADRES stays at 255.
    int counts = 0;
    int adres = 0;
    double steps = 0;  // the input in steps before the converter drops the fraction (230.4 for 4.5V of 5V)
    QString adresBits;
};
// The pin name of a channel 0 to 3: "RA0/AN0" to "RA3/AN3".
QString channelPin(int channel);
// The result as the working shows it: the count of steps, and "256 → 255" where the input reaches the reference.
QString adresWorking(const AdConversion& c);
AdConversion convertAd(const QString& adcon0, const QString& adcon1, double inputVoltage, double referenceVoltage);

// The conversion routine's result shown on PORTB: the eight lamp states (bit 7 first) and the voltage text of
// the scroll value.
struct ProcedureResult {
    QString bits;
    QString voltage;
};
ProcedureResult procedureResult(int value);

// One register cell of the data memory page as a press tests it: top left, colours, name, its bit texts (bit 7
// first; empty for a bit without a name, or a description in the place of bit 7 or bit 4) and the lines that
// describe the register.
struct RegisterCell {
    int x, y, fill, textColour;
    const char* name;
    std::array<const char*, 8> bits;
    std::array<const char*, 8> lines;
    int height = 15;  // as drawn: the general-purpose registers' box is 100
};
std::span<const RegisterCell> adRegisterCells();
// The cell a press at (x, y) falls on (the last in the list that holds it), or -1: the cell as drawn, from
// (x + xOffset, y x yScale rounded), 120 wide and its height scaled and rounded likewise, edges excluded.
int registerCellAt(double x, double y, int xOffset, double yScale);
// Whether a press on a PORTA, ADCON0 or ADCON1 cell also falls inside the narrower area that prints the
// register's own bit labels into the panel.
bool bitLabelsAt(int cell, double x, double y, int xOffset, double yScale);

// One hot-spot row of a page: a box (left, top, right, bottom) or, on the conversion routine, a code line
// from (left, top); caption and the two paragraphs.
struct SpotRow {
    int left, top, right, bottom;
    const char* caption;
    QString text1, text2;
};
// The rows of a page (empty for a page without any); on page 7 right and bottom are unused.
const std::vector<SpotRow>& hotSpotRows(int page);

class PICa_d : public kit::KitWindow {
    Q_OBJECT
public:
    PICa_d();

    // The register model: fixed two-character hex texts and two voltages.
    QString RegisterValue = QStringLiteral("C1");
    QString ADCON0Value = QStringLiteral("53");
    QString ADCON1Value = QStringLiteral("00");
    double InputVoltage = 4.5;
    double ReferenceVoltage = 3.2;
    // Whether the conversion page was last drawn with the external reference; lasts the whole run.
    bool ExternalVref = false;

    // The selected register of the data memory page (-1 none): a row index of the register cells. It is page
    // state, so a redraw or a print keeps the panel on show.
    int SelectedRegister = -1;
    // Whether the press that selected it also asked for the register's own bit labels.
    bool SelectedLabels = false;

    QPointer<QScrollBar> VScroll1;

    void TheoryButton() override;
    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void VScroll1_Change();

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    void DrawPIC16C71BlockDiagramPage();
    void DrawPIC16C71Buses();
    void DrawPIC16C71DataMemoryPage();
    void DrawPIC16C71PinDiagramPage();
    void DrawADBlockDiagramPage();
    void DrawADCON0Page();
    void DrawADCON1Page();
    void drawControlRegisterPage(int member);
    void DrawADConversionPage();
    void DrawADProcedurePage();
    void DrawRegisterCell(int x, int y, int fillColour, int textColour, const QString& name);
    // The panel of the register SelectedRegister names, under the page's bit header.
    void drawSelectedRegister();
    // Lowers VIN to the external reference after a change of ADCON1 or of the reference, with its label.
    void lowerInputToReference();
    void setToolTip(const char* text);
};

}  // namespace topics::pic
