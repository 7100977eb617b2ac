// The calculations and the stepped state of the radio and communication pages, free of any window.
#pragma once

#include <QString>
#include "values/Constants.h"
#include <QStringList>

namespace topics::radio {

// The degree-to-radian factor the radio pages turn angles with, in single precision (just below pi / 180).
inline constexpr double kDegree = values::kRadiansPerDegree;
// The sine of the negated angle in degrees: a wave drawn with it rises first, y growing downwards.
double risingSine(double degrees);
// Rounds to the nearest whole number, a half going to the even one.
int roundEven(double v);

// The speed of radio waves, metres per second.
inline constexpr double kWaveSpeed = 300000000.0;

// Measuring wavelength: the wavelength in metres of a frequency, and the frequency computed back from it (the
// check). A zero frequency gives nothing: valid is false and both stay 0.
struct WavelengthFigures {
    bool valid = false;
    double metres = 0;
    double checkFrequency = 0;
};
WavelengthFigures wavelengthOf(double hertz);
// A wavelength in metres as the page shows it: km, m and cm, and below a centimetre mm, um and nm (the 300nm of
// 1000THz, where centimetres would read 3E-05cm).
QString wavelengthText(double metres);

// Wavelength to frequency: the frequency of a wavelength held in centimetres; a wavelength that gives no finite
// frequency (0) leaves the previous frequency.
double frequencyOf(double wavelengthCm, double previousHertz);

// Amplitude modulation: the bandwidth and the two sidebands of a carrier and its highest audio frequency.
struct AmFigures {
    double bandwidth, lowerSideband, upperSideband;
};
AmFigures amFigures(double carrier, double audio);

// Frequency modulation: the bandwidth and, when the audio frequency is not 0, the modulation index.
struct FmFigures {
    double bandwidth;
    bool hasIndex;
    double modulationIndex;
};
FmFigures fmFigures(double audio, double deviation);

// The antenna lengths, in centimetres, for a frequency in MHz (the wavelength is 300 / f metres).
struct AntennaLengths {
    double wavelength, halfWave, quarterWave, fiveEighths, electrical;
};
AntennaLengths antennaLengths(int megahertz);

// The instantaneous figures of a half-wave dipole at a position in degrees along it (0 the left end, 90 the
// centre, 180 the right end): current in amperes (1 A at the centre, none at the ends), voltage in volts (100 V
// at the ends, none at the centre) and the impedance V / I, infinite at the ends where no current flows.
struct DipolePoint {
    double current, voltage, impedance;
    bool infiniteImpedance = false;
};
DipolePoint dipoleAt(int position);

// The Morse table as shown: 36 entries A to Z, 1 to 9, 0, each the character, a blank and its code with the
// symbols a blank apart ("A . -").
const QStringList& morseTable();

// The message walk of the communications system. Each walk moves the message on (with a step) and delivers the
// character that reaches the output device; the characters in flight are those after the index the walk showed.
inline constexpr int kMessageRestart = 43;
struct MessageWalk {
    int index = kMessageRestart;
    bool started = false;
    QString received;
    int shownIndex = kMessageRestart;
};
const QString& walkedMessage();
void walkMessage(MessageWalk& walk, bool step);
// Character k (1 the nearest the output, 4 the nearest the source) in flight at the shown index.
QString inFlight(const MessageWalk& walk, int k);

// The signal multiplexer: one time slot sends the next character of the selected channel; after 21 characters
// the next slot finishes the transmission until it is cleared.
struct Multiplexer {
    bool channelB = false;
    int countA = 0;
    int countB = 0;
    QString sequence;
    bool finished = false;
};
const QString& channelAMessage();
const QString& channelBMessage();
void sendTimeSlot(Multiplexer& m);
void clearMultiplexer(Multiplexer& m);
// The text the selected channel's output shows.
QString channelOutput(const Multiplexer& m);

// The FM demodulator's figures at a slider value: the secondary phasor angle in degrees, the carrier cycle divisor
// and the output level line's y.
struct DemodulatorFigures {
    int theta;
    double cycleDivisor;
    double levelY;
};
DemodulatorFigures demodulatorAt(int slider);

}  // namespace topics::radio
