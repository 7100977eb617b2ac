// The port, prescaler, data EEPROM and oscillator pages of the PIC16F84 hardware window. Until their drawings are
// in, each sets its caption and shows only its title.
#include "topics/pic/PIC16F84Hardware.h"

#include "topics/kit/Statements.h"

namespace topics::pic {

namespace {

void titleOnly(const char* title) {
    kit::text(20, 10, QString::fromUtf8(title), 1, 10, true);
}

}  // namespace

void PIC16F84Hardware::DrawPortPage(int) {
    captionPage();
    titleOnly(currentPage().title);
}

void PIC16F84Hardware::DrawPrescalerPage() {
    captionPage();
    titleOnly(currentPage().title);
}

void PIC16F84Hardware::DrawEepromPage() {
    captionPage();
    titleOnly(currentPage().title);
}

void PIC16F84Hardware::DrawCrystalOscillatorPage() {
    captionPage();
    titleOnly(currentPage().title);
}

void PIC16F84Hardware::DrawRcOscillatorPage() {
    captionPage();
    titleOnly(currentPage().title);
}

}  // namespace topics::pic
