// Runtime helpers: errors, checked narrowing, rounding, Val, Windows-1252 and the random generator.
#include "platform/vb/Vb.h"
#include "platform/vb/Random.h"

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace vb {

namespace {
int skipped = 0;

// Code points of Windows-1252 bytes 0x80..0x9F; 0 marks an undefined byte (kept as the C1 control).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char16_t fromByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
    return char16_t(b);
}

// Park-Miller style generator: deterministic across platforms.
uint32_t rngState = 327680;
}  // namespace

VbError::VbError(ErrorCode code, const QString& what)
    : std::runtime_error(what.toStdString()), code_(code), message_(what) {}

void raise(ErrorCode code, const QString& what) {
    QString text = what;
    if (text.isEmpty()) {
        switch (code) {
        case ErrorCode::Overflow: text = QStringLiteral("Overflow"); break;
        case ErrorCode::Subscript: text = QStringLiteral("Subscript out of range"); break;
        case ErrorCode::DivisionByZero: text = QStringLiteral("Division by zero"); break;
        case ErrorCode::TypeMismatch: text = QStringLiteral("Type mismatch"); break;
        case ErrorCode::ObjectRequired: text = QStringLiteral("Object required"); break;
        case ErrorCode::InvalidProperty: text = QStringLiteral("Invalid property value"); break;
        default: text = QStringLiteral("Invalid procedure call or argument"); break;
        }
    }
    throw VbError(code, text);
}

void detail::countSkipped() {
    ++skipped;
}

void guarded(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const VbError& e) {
        ++skipped;
    } catch (const std::exception& e) {
        qWarning("Unexpected error in a handler: %s", e.what());
    } catch (...) {
        qWarning("Unexpected error in a handler");
    }
}

int skippedCount() { return skipped; }
void resetSkippedCount() { skipped = 0; }

double roundHalfEven(double value) {
    if (!std::isfinite(value)) raise(ErrorCode::Overflow);
    // nearbyint honours the current rounding mode, which the program never changes from to-nearest-even.
    return std::nearbyint(value);
}

int16_t checkedInt16(double value) {
    const double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0) raise(ErrorCode::Overflow);
    return static_cast<int16_t>(r);
}

int16_t checkedInt16(long long value) {
    if (value < -32768 || value > 32767) raise(ErrorCode::Overflow);
    return static_cast<int16_t>(value);
}

int32_t checkedInt32(double value) {
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) raise(ErrorCode::Overflow);
    return static_cast<int32_t>(r);
}

int cint(double value) { return checkedInt16(value); }
int clng(double value) { return checkedInt32(value); }

namespace {

// A number of sign, digits, point and exponent read to the nearest double, as QString::toDouble reads it (false out
// of the double range), without the cost of its locale.
bool readDecimal(const QString& num, double& value) {
    char buffer[128];
    if (num.size() >= qsizetype(sizeof buffer)) {
        bool ok = false;
        value = num.toDouble(&ok);
        return ok;
    }
    qsizetype length = 0;
    for (QChar c : num) buffer[length++] = char(c.unicode());
    const char* first = buffer;
    const char* last = buffer + length;
    if (first < last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

}  // namespace

double Val(const QString& text) {
    // Blanks, tabs and line feeds are ignored anywhere, as the classic Val did.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s.append(c);
    int i = 0;
    const int n = int(s.size());
    if (n >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            // A hex or octal literal is a Long at most: a digit that would take it past 32 bits ends the number.
            uint64_t v = 0;
            for (int j = 2; j < n; ++j) {
                const QChar c = s[j].toUpper();
                int d = -1;
                if (c >= u'0' && c <= u'7') d = c.unicode() - u'0';
                else if (base == 16 && (c == u'8' || c == u'9')) d = c.unicode() - u'0';
                else if (base == 16 && c >= u'A' && c <= u'F') d = c.unicode() - u'A' + 10;
                if (d < 0 || v * uint64_t(base) + uint64_t(d) > 0xFFFFFFFFull) break;
                v = v * uint64_t(base) + uint64_t(d);
            }
            // As an Integer up to &HFFFF and a Long above, the way the literal's type reads its bits.
            if (v <= 0xFFFF) return double(int16_t(uint16_t(v)));
            return double(int32_t(uint32_t(v)));
        }
    }
    QString num;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) num.append(s[i++]);
    bool digits = false, point = false;
    while (i < n) {
        if (s[i].isDigit() && s[i].unicode() < 128) { num.append(s[i]); digits = true; }
        else if (s[i] == u'.' && !point) { num.append(s[i]); point = true; }
        else break;
        ++i;
    }
    if (!digits) return 0.0;
    if (i < n && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (s[j] == u'+' || s[j] == u'-')) exp.append(s[j++]);
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) { exp.append(s[j++]); expDigits = true; }
        if (expDigits) num.append(exp);
    }
    double v = 0;
    if (readDecimal(num, v)) return v;
    // Out of the double range. Past its largest magnitude the number reads as an infinity, which no value entry
    // stores (1E+400 is refused, not taken as 0); below its smallest magnitude it reads as 0. Which one is told by
    // the power of ten of the first figure that is not 0.
    const qsizetype e = num.indexOf(u'e');
    const QString mantissa = e < 0 ? num : num.left(e);
    const long long exponent = e < 0 ? 0 : num.mid(e + 1).toLongLong();
    long long place = 0;  // the power of ten of the mantissa's first figure that is not 0, plus one
    const qsizetype dot = mantissa.indexOf(u'.');
    const QString whole = dot < 0 ? mantissa : mantissa.left(dot);
    const QString fraction = dot < 0 ? QString() : mantissa.mid(dot + 1);
    qsizetype firstWhole = 0;
    while (firstWhole < whole.size() && !whole[firstWhole].isDigit()) ++firstWhole;
    while (firstWhole < whole.size() && whole[firstWhole] == u'0') ++firstWhole;
    if (firstWhole < whole.size()) {
        place = whole.size() - firstWhole;
    } else {
        qsizetype zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == u'0') ++zeros;
        place = -zeros;
    }
    if (place + exponent > 0) {
        const double inf = std::numeric_limits<double>::infinity();
        return num.startsWith(u'-') ? -inf : inf;
    }
    return 0.0;
}

QString Chr(int code) {
    if (code < 0 || code > 255) raise(ErrorCode::InvalidCall);
    return QString(QChar(fromByte(static_cast<unsigned char>(code))));
}

int Asc(const QString& text) {
    if (text.isEmpty()) return -1;
    const char16_t c = text.at(0).unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    if (c >= 0x80 && c <= 0x9F) return c;
    return 63;
}

bool isOneCharacter(const QString& text) {
    return text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate());
}

QString decodeWindows1252(const QByteArray& bytes) {
    // Windows-1252 is Latin-1 but for 0x80 to 0x9F: the text converts in one step, then those few are mapped.
    QString out = QString::fromLatin1(bytes);
    for (QChar& c : out)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) c = QChar(fromByte(static_cast<unsigned char>(c.unicode())));
    return out;
}

QByteArray encodeWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) out.append(char(Asc(QString(c))));
    return out;
}

void Randomize(uint32_t seed) { rngState = seed % 16777216u; }

namespace {
bool fixedClock = false;
uint64_t fixedTicks = 0;
}  // namespace

void RandomizeFromClock() {
    uint64_t clock = fixedClock ? ++fixedTicks : uint64_t(QDateTime::currentMSecsSinceEpoch());
    clock *= 0x9E3779B97F4A7C15ull;
    clock ^= clock >> 29;
    // One step of the generator, then the clock: the state moves on even when the clock has not.
    rngState = uint32_t((uint64_t(rngState) * 1140671485ull + 12820163ull + clock) & 0xFFFFFFull);
}

void fixRandomSequence(uint32_t seed) {
    Randomize(seed);
    fixedClock = true;
    fixedTicks = 0;
}

float Rnd() {
    // The classic 24-bit linear congruential generator: x = (x * 1140671485 + 12820163) mod 2^24.
    rngState = uint32_t((uint64_t(rngState) * 1140671485ull + 12820163ull) & 0xFFFFFFull);
    return float(rngState) / 16777216.0f;
}

QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
QString Mid(const QString& s, int start1, int length) {
    if (start1 < 1) raise(ErrorCode::InvalidCall);
    if (start1 > s.size()) return {};
    return length < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, length);
}
QString Space(int n) { return n <= 0 ? QString() : QString(n, u' '); }
QString Trim(const QString& s) { return RTrim(LTrim(s)); }
QString LTrim(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}
QString RTrim(const QString& s) {
    int i = int(s.size());
    while (i > 0 && s[i - 1] == u' ') --i;
    return s.left(i);
}

}  // namespace vb
