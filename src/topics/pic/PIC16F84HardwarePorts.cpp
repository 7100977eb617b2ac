// The port, prescaler, data EEPROM and oscillator pages of the PIC16F84 hardware window; until their drawings
// are in, each sets its caption and draws nothing.
#include "topics/pic/PIC16F84Hardware.h"

namespace topics::pic {

void PIC16F84Hardware::DrawPortPage(int) { captionPage(); }
void PIC16F84Hardware::DrawPrescalerPage() { captionPage(); }
void PIC16F84Hardware::DrawEepromPage() { captionPage(); }
void PIC16F84Hardware::DrawCrystalOscillatorPage() { captionPage(); }
void PIC16F84Hardware::DrawRcOscillatorPage() { captionPage(); }

}  // namespace topics::pic
