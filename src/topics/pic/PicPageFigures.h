// What the PIC16F84 prescaler, data EEPROM and oscillator pages compute from the register model before they draw.
#pragma once

#include <QString>

namespace topics::pic {

// The OPTION register as the prescaler page decodes it (only its lowest eight bits count).
struct PrescalerSetting {
    QString bits;             // eight binary digits, bit 7 first
    bool toWatchdog = false;  // PSA set
    QString rate;             // "1 : 16"
    int colour = 9;           // 12 assigned to the watchdog, 9 to TMR0
};
PrescalerSetting prescalerSetting(const QString& optionHex);
// The pointer from the rate bits to the prescaler's multiplexer, in the assignment colour.
QString prescalerPointer(int colour);

// The first address of the thirteen-row EEPROM table around an address.
int eepromTableFirst(int address);
// An EEPROM cell as the table shows it: two digits and "h"; a cell never written shows 00h.
QString eepromCellText(const QString& cell);

// A row of the crystal table: the load capacitance of C1 and C2, the frequency label and the row's text line.
struct CrystalChoice {
    double farads;
    QString frequency;
    int rowY;
};
CrystalChoice crystalChoice(int row);

// The RC oscillator: Fosc = 1 / (R x C), CLKOUT = Fosc / 4. Below 2.2 kOhm the oscillator may be unstable or
// stop, and the RC mode runs only up to 4 MHz: there no frequency is given and `note` says why.
struct RcFrequencies {
    double fosc = 0;
    QString foscText;
    QString clkoutText;
    QStringList note;  // the lines of the reason, empty when a frequency is given
};
RcFrequencies rcOscillator(double ohms, double farads);

}  // namespace topics::pic
