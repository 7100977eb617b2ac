// The radio pages' calculations and stepped state.
#include "topics/radio/RadioCalculations.h"

#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace topics::radio {

QString wavelengthText(double metres) {
    const double m = std::fabs(metres);
    if (!std::isfinite(m) || m == 0 || m >= 0.01) return values::LengthText(metres * 100);
    struct Step {
        double metres;
        const char* unit;
    };
    for (const Step& s : {Step{1e-3, "mm"}, Step{1e-6, "\u00b5m"}})
        if (m >= s.metres * (1 - 1e-12)) return values::NumberText(m / s.metres) + QString::fromUtf8(s.unit);
    return values::NumberText(m / 1e-9) + QStringLiteral("nm");
}

// The angle is turned in double precision, as the single-precision factor is widened for the product.
double risingSine(double degrees) {
    return double(std::sin(-double(degrees) * double(kDegree)));
}

int roundEven(double v) {
    return int(vb::roundHalfEven(v));
}

WavelengthFigures wavelengthOf(double hertz) {
    WavelengthFigures w;
    if (hertz == 0) return w;
    const double metres = kWaveSpeed / hertz;
    if (!std::isfinite(metres) || metres == 0) return w;
    const double check = kWaveSpeed / metres;
    if (!std::isfinite(check)) return w;
    w.valid = true;
    w.metres = metres;
    w.checkFrequency = check;
    return w;
}

double frequencyOf(double wavelengthCm, double previousHertz) {
    if (wavelengthCm == 0) return previousHertz;
    const double f = kWaveSpeed / wavelengthCm * 100;
    return std::isfinite(f) ? f : previousHertz;
}

AmFigures amFigures(double carrier, double audio) {
    return {2 * audio, carrier - audio, carrier + audio};
}

FmFigures fmFigures(double audio, double deviation) {
    FmFigures f{(audio + deviation) * 2, false, 0};
    if (audio != 0) {
        const double m = deviation / audio;
        if (std::isfinite(m)) {
            f.hasIndex = true;
            f.modulationIndex = m;
        }
    }
    return f;
}

AntennaLengths antennaLengths(int megahertz) {
    const double f = double(megahertz);
    const double lambda = megahertz == 0 ? 0 : 300 / f * 100;
    return {lambda, lambda / 2, lambda * 0.25, lambda * 0.625, lambda * 0.75};
}

DipolePoint dipoleAt(int position) {
    const double a = double(position + 90);
    DipolePoint p{-kit::cosDegrees(a), -kit::sinDegrees(a) * 100, 0};
    if (p.current == 0 || !std::isfinite(p.voltage / p.current))
        p.infiniteImpedance = true;
    else
        p.impedance = p.voltage / p.current;
    return p;
}

const QStringList& morseTable() {
    static const QStringList table = [] {
        const char* codes[] = {".-",    "-...",  "-.-.",  "-..",   ".",     "..-.",  "--.",   "....",  "..",
                               ".---",  "-.-",   ".-..",  "--",    "-.",    "---",   ".--.",  "--.-",  ".-.",
                               "...",   "-",     "..-",   "...-",  ".--",   "-..-",  "-.--",  "--..",  ".----",
                               "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----.", "-----"};
        const QString chars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
        QStringList out;
        for (int i = 0; i < chars.size(); ++i) {
            QStringList symbols;
            for (const char c : std::string(codes[i])) symbols << QString(QChar(c));
            out << QString(chars[i]) + QStringLiteral(" ") + symbols.join(QStringLiteral(" "));
        }
        return out;
    }();
    return table;
}

const QString& walkedMessage() {
    static const QString message = QStringLiteral("    'This_is_a_message_to_be_transmitted.'");
    return message;
}

void walkMessage(MessageWalk& walk, bool step) {
    if (!walk.started) {
        walk.index = 0;
        walk.started = true;
    }
    if (step && walk.index < 44) ++walk.index;
    walk.shownIndex = walk.index;
    if (walk.index >= 42) {
        walk.index = 0;
        walk.received.clear();
    } else {
        walk.received += inFlight(walk, 1);
    }
}

QString inFlight(const MessageWalk& walk, int k) {
    const int at = walk.shownIndex + k - 1;
    return at >= 0 && at < walkedMessage().size() ? walkedMessage().mid(at, 1) : QString();
}

const QString& channelAMessage() {
    static const QString m = QStringLiteral("abcdefghijk");
    return m;
}

const QString& channelBMessage() {
    static const QString m = QStringLiteral("lmnopqrstuv");
    return m;
}

void sendTimeSlot(Multiplexer& m) {
    // One slot for each character of the two messages: the 22nd sends B's last character, "v".
    if (m.countA + m.countB >= channelAMessage().size() + channelBMessage().size()) {
        m.finished = true;
        return;
    }
    m.finished = false;
    int& count = m.channelB ? m.countB : m.countA;
    const QString& message = m.channelB ? channelBMessage() : channelAMessage();
    ++count;
    if (count <= message.size()) m.sequence += message.mid(count - 1, 1);
}

void clearMultiplexer(Multiplexer& m) {
    m.sequence.clear();
    m.countA = 0;
    m.countB = 0;
    m.finished = false;
}

QString channelOutput(const Multiplexer& m) {
    return m.channelB ? channelBMessage().left(m.countB) : channelAMessage().left(m.countA);
}

DemodulatorFigures demodulatorAt(int slider) {
    const double s = double(slider);
    // The carrier drawn beside the slider swings from half to one and a half times its centre frequency: a
    // deviation exaggerated to be seen, but still a swing about the centre (it was a twelfth to twice).
    const double c = 18 * (0.5 + s / 180);
    return {roundEven(s / 2.0 + 45), c, 255 - s / 7};
}

}  // namespace topics::radio
