// The built-in functions and constants of the language: maths, conversions, text, arrays, dates and the boxes.
#include "platform/script/Interpreter.h"

#include "platform/script/ScriptError.h"
#include "platform/vb/Vb.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <unordered_map>

namespace script::detail {

namespace {

bool given(Args a, size_t i) { return i < a.size() && !a[i].isEmpty(); }

std::u16string text(const Value& v) { return v.toText(); }

// The text of a value: a string read where it lies, anything else converted into spare.
std::u16string_view textOf(const Value& v, std::u16string& spare) {
    if (v.isString()) return v.rawString();
    spare = v.toText();
    return spare;
}

char16_t upperChar(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char16_t(c - 32);
    if (c == 0xFF) return 0x178;
    return c;
}

char16_t lowerChar(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char16_t(c + 32);
    if (c == 0x178) return 0xFF;
    return c;
}

std::u16string upperText(std::u16string s) {
    for (char16_t& c : s) c = upperChar(c);
    return s;
}

int32_t nonNegative(const Value& v) {
    const int32_t n = v.toLong();
    if (n < 0) raise(errc::InvalidCall);
    return n;
}

// Searches one text for one needle again and again in linear time (Knuth-Morris-Pratt), so no text and needle
// can make a search quadratic. The text is read where it lies (it must outlive the finder), and only as far as the
// match; text comparison upper-cases the needle once and each character of the text as it is read.
class TextFinder {
public:
    TextFinder(std::u16string_view hay, std::u16string_view needle, bool ignoreCase)
        : hay_(hay), needle_(ignoreCase ? upperText(std::u16string(needle)) : std::u16string(needle)),
          fail_(needle_.size(), 0), ignoreCase_(ignoreCase) {
        for (size_t i = 1, k = 0; i < needle_.size(); ++i) {
            while (k > 0 && needle_[i] != needle_[k]) k = fail_[k - 1];
            if (needle_[i] == needle_[k]) ++k;
            fail_[i] = k;
        }
    }
    // The first match at or after from; npos when there is none.
    size_t find(size_t from) const {
        const size_t m = needle_.size();
        if (m == 0) return from <= hay_.size() ? from : std::u16string::npos;
        for (size_t i = from, k = 0; i < hay_.size(); ++i) {
            const char16_t c = ignoreCase_ ? upperChar(hay_[i]) : hay_[i];
            while (k > 0 && c != needle_[k]) k = fail_[k - 1];
            if (c == needle_[k] && ++k == m) return i + 1 - m;
        }
        return std::u16string::npos;
    }

private:
    std::u16string_view hay_;
    std::u16string needle_;
    std::vector<size_t> fail_;
    bool ignoreCase_;
};

size_t findText(std::u16string_view hay, std::u16string_view needle, size_t from, bool ignoreCase) {
    return TextFinder(hay, needle, ignoreCase).find(from);
}

// The last match starting at or before from, found as the first match in the reversed texts.
size_t rfindText(std::u16string_view hay, std::u16string_view needle, size_t from, bool ignoreCase) {
    const size_t end = std::min(hay.size(), from + needle.size());
    const std::u16string reversed(hay.rbegin() + std::ptrdiff_t(hay.size() - end), hay.rend());
    const TextFinder finder(reversed, std::u16string(needle.rbegin(), needle.rend()), ignoreCase);
    const size_t q = finder.find(0);
    return q == std::u16string::npos ? q : end - needle.size() - q;
}

bool textCompareMode(Args a, size_t i) { return given(a, i) && a[i].toLong() == 1; }

double finite(double d) {
    if (!std::isfinite(d)) raise(errc::Overflow);
    return d;
}

// ---- dates: serial numbers are days since 30 December 1899 ----

struct LocalTime {
    std::tm fields{};
    int milliseconds = 0;
};

LocalTime localNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    LocalTime local;
    localtime_r(&t, &local.fields);
    local.milliseconds =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return local;
}

double secondsOfDay(const std::tm& t) { return t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec; }

double nowSerial() {
    const std::tm t = localNow().fields;
    return double(serialDay(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday)) + secondsOfDay(t) / 86400.0;
}

// A date argument: a number outside the years 100 to 9999 is error 6, as converting it to a Date would be.
double serialOf(const Value& v) {
    if (v.type() == Value::Type::Date) return v.rawDouble();
    if (v.isString()) raise(errc::TypeMismatch);
    const double d = v.type() == Value::Type::Double ? v.rawDouble() : v.toDouble();
    if (!isDateSerial(d)) raise(errc::Overflow);
    return d;
}

int64_t dayOf(double serial) { return int64_t(std::floor(serial)); }

int64_t secondsOf(double serial) {
    const double frac = std::fabs(serial - std::trunc(serial));
    return std::llround(frac * 86400.0) % 86400;
}

// ---- maths ----

Value fnAbs(Interpreter&, Args a) {
    const Value& v = a[0];
    switch (v.type()) {
    case Value::Type::Null: return v;
    case Value::Type::Empty: return Value::integer(0);
    case Value::Type::Boolean: return Value::integer(v.rawBool() ? 1 : 0);
    case Value::Type::Integer: return Value::wholeNumber(std::abs(int64_t(v.rawInt())));
    case Value::Type::Long: {
        const int64_t x = std::abs(int64_t(v.rawInt()));
        return x > std::numeric_limits<int32_t>::max() ? Value::number(double(x)) : Value::longValue(int32_t(x));
    }
    default: return Value::number(std::fabs(v.toDouble()));
    }
}

Value wholePart(const Value& v, bool floor) {
    switch (v.type()) {
    case Value::Type::Null:
    case Value::Type::Integer:
    case Value::Type::Long: return v;
    case Value::Type::Empty: return Value::integer(0);
    case Value::Type::Boolean: return Value::integer(v.rawBool() ? -1 : 0);
    case Value::Type::Date: return Value::date(floor ? std::floor(v.rawDouble()) : std::trunc(v.rawDouble()));
    default: {
        const double d = v.toDouble();
        return Value::number(floor ? std::floor(d) : std::trunc(d));
    }
    }
}

Value fnInt(Interpreter&, Args a) { return wholePart(a[0], true); }
Value fnFix(Interpreter&, Args a) { return wholePart(a[0], false); }
Value fnAtn(Interpreter&, Args a) { return Value::number(std::atan(a[0].toDouble())); }
Value fnCos(Interpreter&, Args a) { return Value::number(std::cos(a[0].toDouble())); }
Value fnSin(Interpreter&, Args a) { return Value::number(std::sin(a[0].toDouble())); }
Value fnTan(Interpreter&, Args a) { return Value::number(finite(std::tan(a[0].toDouble()))); }
Value fnExp(Interpreter&, Args a) { return Value::number(finite(std::exp(a[0].toDouble()))); }

Value fnLog(Interpreter&, Args a) {
    const double d = a[0].toDouble();
    if (d <= 0) raise(errc::InvalidCall);
    return Value::number(std::log(d));
}

Value fnSqr(Interpreter&, Args a) {
    const double d = a[0].toDouble();
    if (d < 0) raise(errc::InvalidCall);
    return Value::number(std::sqrt(d));
}

Value fnSgn(Interpreter&, Args a) {
    const double d = a[0].toDouble();
    return Value::integer(d > 0 ? 1 : d < 0 ? -1 : 0);
}

Value fnRound(Interpreter&, Args a) {
    const Value& v = a[0];
    if (v.isNull()) return v;
    const int32_t places = given(a, 1) ? a[1].toLong() : 0;
    if (places < 0) raise(errc::InvalidCall);
    switch (v.type()) {
    case Value::Type::Integer:
    case Value::Type::Long: return v;
    case Value::Type::Empty: return Value::integer(0);
    case Value::Type::Boolean: return Value::integer(v.rawBool() ? -1 : 0);
    default: break;
    }
    const double d = v.toDouble();
    if (places == 0) return Value::number(std::nearbyint(d));
    if (places > 15) return Value::number(d);
    const double scale = std::pow(10.0, places);
    const double scaled = d * scale;
    if (!std::isfinite(scaled)) return Value::number(d);
    return Value::number(std::nearbyint(scaled) / scale);
}

// A single-precision random number shows seven significant digits, as the language prints it.
Value randomValue(Interpreter& in, float r) {
    in.lastRandom = r;
    in.hasLastRandom = true;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, double(r), std::chars_format::general, 7).ptr;
    double shown = r;
    std::from_chars(buffer, end, shown);
    return Value::number(shown);
}

uint32_t seedFrom(double d) {
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return uint32_t((bits ^ (bits >> 32)) & 0xFFFFFF);
}

Value fnRnd(Interpreter& in, Args a) {
    if (given(a, 0)) {
        const double d = a[0].toDouble();
        if (d == 0 && in.hasLastRandom) return randomValue(in, float(in.lastRandom));
        if (d < 0) {
            const float f = float(d);
            uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            vb::Randomize((bits + (bits >> 24)) & 0xFFFFFF);
        }
    }
    return randomValue(in, vb::Rnd());
}

Value fnRandomize(Interpreter&, Args a) {
    if (given(a, 0)) vb::Randomize(seedFrom(a[0].toDouble()));
    else vb::RandomizeFromClock();
    return {};
}

// ---- conversions ----

Value fnCBool(Interpreter&, Args a) { return Value::boolean(a[0].toBool()); }
Value fnCDbl(Interpreter&, Args a) { return Value::number(a[0].toDouble()); }
Value fnCInt(Interpreter&, Args a) { return Value::integer(a[0].toInteger()); }
Value fnCLng(Interpreter&, Args a) { return Value::longValue(a[0].toLong()); }
Value fnCStr(Interpreter& in, Args a) { return in.makeString(text(a[0])); }

Value fnCByte(Interpreter&, Args a) {
    const double d = std::nearbyint(a[0].toDouble());
    if (!(d >= 0 && d <= 255)) raise(errc::Overflow);
    return Value::integer(int(d));
}

Value radixText(Interpreter& in, const Value& v, int base) {
    if (v.isNull()) return v;
    const bool small = v.type() == Value::Type::Integer || v.type() == Value::Type::Boolean || v.isEmpty();
    uint32_t n = uint32_t(v.toLong());
    if (small) n &= 0xFFFF;
    std::u16string out;
    do {
        const uint32_t d = n % uint32_t(base);
        out.insert(out.begin(), char16_t(d < 10 ? u'0' + d : u'A' + d - 10));
        n /= uint32_t(base);
    } while (n != 0);
    return in.makeString(std::move(out));
}

Value fnHex(Interpreter& in, Args a) { return radixText(in, a[0], 16); }
Value fnOct(Interpreter& in, Args a) { return radixText(in, a[0], 8); }

// ---- text ----

Value fnLen(Interpreter&, Args a) {
    if (a[0].isNull()) return a[0];
    if (a[0].isString()) return Value::longValue(int32_t(a[0].rawString().size()));
    return Value::longValue(int32_t(text(a[0]).size()));
}

Value fnLeft(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    const int32_t n = nonNegative(a[1]);
    std::u16string spare;
    return in.makeString(std::u16string(textOf(a[0], spare).substr(0, size_t(n))));
}

Value fnRight(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    const int32_t n = nonNegative(a[1]);
    std::u16string spare;
    const std::u16string_view s = textOf(a[0], spare);
    return in.makeString(std::u16string(size_t(n) >= s.size() ? s : s.substr(s.size() - size_t(n))));
}

Value fnMid(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    const int32_t start = a[1].toLong();
    if (start < 1) raise(errc::InvalidCall);
    std::u16string spare;
    const std::u16string_view s = textOf(a[0], spare);
    size_t length = std::u16string::npos;
    if (given(a, 2)) length = size_t(nonNegative(a[2]));
    if (size_t(start) > s.size()) return in.makeString({});
    return in.makeString(std::u16string(s.substr(size_t(start) - 1, length)));
}

Value fnInStr(Interpreter&, Args a) {
    size_t first = 0;
    int32_t start = 1;
    if (a.size() >= 3) {
        start = a[0].toLong();
        if (start < 1) raise(errc::InvalidCall);
        first = 1;
    }
    const Value& hay = a[first];
    const Value& needle = a[first + 1];
    if (hay.isNull() || needle.isNull()) return Value::null();
    std::u16string hs, ns;
    const std::u16string_view h = textOf(hay, hs);
    const std::u16string_view n = textOf(needle, ns);
    if (size_t(start) > h.size()) return Value::longValue(0);
    if (n.empty()) return Value::longValue(start);
    const size_t p = findText(h, n, size_t(start) - 1, a.size() == 4 && textCompareMode(a, 3));
    return Value::longValue(p == std::u16string::npos ? 0 : int32_t(p) + 1);
}

Value fnInStrRev(Interpreter&, Args a) {
    if (a[0].isNull() || a[1].isNull()) return Value::null();
    std::u16string hs, ns;
    const std::u16string_view h = textOf(a[0], hs);
    const std::u16string_view n = textOf(a[1], ns);
    int32_t start = given(a, 2) ? a[2].toLong() : -1;
    if (start == 0 || start < -1) raise(errc::InvalidCall);
    if (start == -1) start = int32_t(h.size());
    if (n.empty()) return Value::longValue(start);
    if (size_t(start) > h.size() || size_t(start) < n.size()) return Value::longValue(0);
    const size_t p = rfindText(h, n, size_t(start) - n.size(), textCompareMode(a, 3));
    return Value::longValue(p == std::u16string::npos ? 0 : int32_t(p) + 1);
}

Value fnUCase(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    return in.makeString(upperText(text(a[0])));
}

Value fnLCase(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    std::u16string s = text(a[0]);
    for (char16_t& c : s) c = lowerChar(c);
    return in.makeString(std::move(s));
}

Value trimmed(Interpreter& in, const Value& v, bool left, bool right) {
    if (v.isNull()) return v;
    const std::u16string s = text(v);
    size_t b = 0, e = s.size();
    if (left)
        while (b < e && s[b] == u' ') ++b;
    if (right)
        while (e > b && s[e - 1] == u' ') --e;
    return in.makeString(s.substr(b, e - b));
}

Value fnTrim(Interpreter& in, Args a) { return trimmed(in, a[0], true, true); }
Value fnLTrim(Interpreter& in, Args a) { return trimmed(in, a[0], true, false); }
Value fnRTrim(Interpreter& in, Args a) { return trimmed(in, a[0], false, true); }

Value fnSpace(Interpreter& in, Args a) {
    const int32_t n = nonNegative(a[0]);
    in.checkStringLength(n);
    return in.makeString(std::u16string(size_t(n), u' '));
}

Value fnString(Interpreter& in, Args a) {
    if (a[1].isNull()) return a[1];
    const int32_t n = nonNegative(a[0]);
    char16_t c;
    if (a[1].isString()) {
        if (a[1].rawString().empty()) raise(errc::InvalidCall);
        c = a[1].rawString()[0];
    } else {
        const int32_t code = a[1].toLong() % 256;
        c = vb::Chr(code < 0 ? code + 256 : code).at(0).unicode();
    }
    in.checkStringLength(n);
    return in.makeString(std::u16string(size_t(n), c));
}

Value fnStrReverse(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    std::u16string s = text(a[0]);
    return in.makeString(std::u16string(s.rbegin(), s.rend()));
}

Value fnStrComp(Interpreter& in, Args a) {
    if (a[0].isNull() || a[1].isNull()) return Value::null();
    const Value x = Value::string(text(a[0])), y = Value::string(text(a[1]));
    return Value::integer(in.compareValues(x, false, y, false, textCompareMode(a, 2)));
}

Value fnReplace(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    const std::u16string s = text(a[0]), find = text(a[1]), with = text(a[2]);
    const int32_t start = given(a, 3) ? a[3].toLong() : 1;
    int32_t count = given(a, 4) ? a[4].toLong() : -1;
    if (start < 1 || count < -1) raise(errc::InvalidCall);
    if (size_t(start) > s.size()) return in.makeString({});
    const bool ignoreCase = textCompareMode(a, 5);
    const std::u16string rest = s.substr(size_t(start) - 1);
    if (find.empty() || count == 0) return in.makeString(std::u16string(rest));
    std::u16string out;
    const TextFinder finder(rest, find, ignoreCase);
    size_t at = 0;
    while (count != 0) {
        const size_t p = finder.find(at);
        if (p == std::u16string::npos) break;
        out.append(rest, at, p - at).append(with);
        in.checkStringLength(int64_t(out.size()));
        in.checkpoint();
        at = p + find.size();
        if (count > 0) --count;
    }
    out.append(rest, at, std::u16string::npos);
    return in.makeString(std::move(out));
}

Value fnSplit(Interpreter& in, Args a) {
    if (a[0].isNull()) return a[0];
    const std::u16string s = text(a[0]);
    const std::u16string delimiter = given(a, 1) ? text(a[1]) : std::u16string(u" ");
    int32_t count = given(a, 2) ? a[2].toLong() : -1;
    if (count < -1) raise(errc::InvalidCall);
    const bool ignoreCase = textCompareMode(a, 3);
    // Places of the parts first: the array's element limit stops a text of millions of parts before any part
    // is copied, and each part is then charged to the memory meter as it is made.
    struct Part {
        size_t at, length;
    };
    std::vector<Part> parts;
    if (!s.empty() && count != 0) {
        const TextFinder finder(s, delimiter.empty() ? std::u16string(u" ") : delimiter, ignoreCase);
        size_t at = 0;
        for (;;) {
            if (count > 0 && int32_t(parts.size()) == count - 1) break;
            const size_t p = delimiter.empty() ? std::u16string::npos : finder.find(at);
            if (p == std::u16string::npos) break;
            parts.push_back({at, p - at});
            if (int64_t(parts.size()) >= in.limits.maxArrayElements) raise(errc::OutOfMemory);
            in.checkpoint();
            at = p + delimiter.size();
        }
        parts.push_back({at, s.size() - at});
    }
    auto array = in.makeArray({int32_t(parts.size()) - 1}, false);
    for (size_t i = 0; i < parts.size(); ++i) {
        array->at(i) = in.makeString(s.substr(parts[i].at, parts[i].length));
        in.checkpoint();
    }
    return Value::array(std::move(array));
}

Value fnJoin(Interpreter& in, Args a) {
    const ArrayData* data = a[0].rawArray();
    if (!data || data->dimensions() > 1) raise(errc::TypeMismatch);
    const std::u16string delimiter = given(a, 1) ? text(a[1]) : std::u16string(u" ");
    std::u16string out;
    for (size_t i = 0; i < data->size(); ++i) {
        if (i > 0) out += delimiter;
        if (!data->at(i).isNull()) out += text(data->at(i));
        in.checkStringLength(int64_t(out.size()));
        in.checkpoint();
    }
    return in.makeString(std::move(out));
}

Value fnAsc(Interpreter&, Args a) {
    const std::u16string s = text(a[0]);
    if (s.empty()) raise(errc::InvalidCall);
    return Value::integer(vb::Asc(toQString(s)));
}

Value fnAscW(Interpreter&, Args a) {
    const std::u16string s = text(a[0]);
    if (s.empty()) raise(errc::InvalidCall);
    return Value::integer(int16_t(s[0]));
}

Value fnChr(Interpreter& in, Args a) {
    const int32_t code = a[0].toLong();
    if (code < 0 || code > 255) raise(errc::InvalidCall);
    return in.makeString(toU16(vb::Chr(code)));
}

Value fnChrW(Interpreter& in, Args a) {
    const int32_t code = a[0].toLong();
    if (code < -32768 || code > 65535) raise(errc::InvalidCall);
    return in.makeString(std::u16string(1, char16_t(code & 0xFFFF)));
}

// ---- inspection ----

Value fnIsArray(Interpreter&, Args a) { return Value::boolean(a[0].isArray()); }
Value fnIsEmpty(Interpreter&, Args a) { return Value::boolean(a[0].isEmpty()); }
Value fnIsNull(Interpreter&, Args a) { return Value::boolean(a[0].isNull()); }
Value fnIsObject(Interpreter&, Args a) { return Value::boolean(a[0].isObject()); }
Value fnIsDate(Interpreter&, Args a) { return Value::boolean(a[0].type() == Value::Type::Date); }

Value fnIsNumeric(Interpreter&, Args a) {
    const Value& v = a[0];
    switch (v.type()) {
    case Value::Type::Empty:
    case Value::Type::Boolean:
    case Value::Type::Integer:
    case Value::Type::Long:
    case Value::Type::Double: return Value::boolean(true);
    case Value::Type::String: {
        double d = 0;
        return Value::boolean(parseNumber(v.rawString(), d));
    }
    default: return Value::boolean(false);
    }
}

Value fnTypeName(Interpreter&, Args a) { return Value::string(a[0].typeName()); }
Value fnVarType(Interpreter&, Args a) { return Value::integer(a[0].varType()); }

// ---- arrays ----

Value fnArray(Interpreter& in, Args a) {
    auto array = in.makeArray({int32_t(a.size()) - 1}, false);
    for (size_t i = 0; i < a.size(); ++i) in.store(array->at(i), Value(a[i]));
    return Value::array(std::move(array));
}

int32_t dimensionArg(const ArrayData& data, Args a) {
    const int32_t d = given(a, 1) ? a[1].toLong() : 1;
    if (d < 1 || d > data.dimensions()) raise(errc::Subscript);
    return d;
}

Value fnLBound(Interpreter&, Args a) {
    const ArrayData* data = a[0].rawArray();
    if (!data) raise(errc::TypeMismatch);
    dimensionArg(*data, a);
    return Value::longValue(0);
}

Value fnUBound(Interpreter&, Args a) {
    const ArrayData* data = a[0].rawArray();
    if (!data) raise(errc::TypeMismatch);
    return Value::longValue(data->upperBound(dimensionArg(*data, a) - 1));
}

// ---- dates ----

Value fnNow(Interpreter&, Args) { return Value::date(nowSerial()); }
Value fnDate(Interpreter&, Args) { return Value::date(std::floor(nowSerial())); }

Value fnTime(Interpreter&, Args) {
    const double s = nowSerial();
    return Value::date(s - std::floor(s));
}

Value fnTimer(Interpreter&, Args) {
    const LocalTime now = localNow();
    const double seconds = secondsOfDay(now.fields) + now.milliseconds / 1000.0;
    return Value::number(std::round(seconds * 100.0) / 100.0);
}

template <int Part>
Value datePart(Interpreter&, Args a) {
    if (a[0].isNull()) return a[0];
    const double serial = serialOf(a[0]);
    if (Part >= 3) {
        const int64_t s = secondsOf(serial);
        return Value::integer(int(Part == 3 ? s / 3600 : Part == 4 ? s / 60 % 60 : s % 60));
    }
    const CalendarDate c = calendarDate(dayOf(serial));
    if (Part == 0) return Value::integer(int(c.year));
    return Value::integer(Part == 1 ? c.month : c.day);
}

Value fnWeekday(Interpreter&, Args a) {
    if (a[0].isNull()) return a[0];
    int64_t first = given(a, 1) ? a[1].toLong() : 1;
    if (first == 0) first = 1;
    if (first < 1 || first > 7) raise(errc::InvalidCall);
    const int64_t sunday1 = ((dayOf(serialOf(a[0])) + 6) % 7 + 7) % 7 + 1;
    return Value::integer(int((sunday1 - first + 7) % 7 + 1));
}

Value fnDateSerial(Interpreter&, Args a) {
    int64_t y = a[0].toLong(), m = a[1].toLong();
    const int64_t d = a[2].toLong();
    if (y >= 0 && y < 30) y += 2000;
    else if (y >= 30 && y < 100) y += 1900;
    y += (m - 1 >= 0 ? (m - 1) / 12 : (m - 12) / 12);
    m = ((m - 1) % 12 + 12) % 12 + 1;
    return Value::date(double(serialDay(y, m, 1) + d - 1));
}

// ---- boxes ----

Value fnInputBox(Interpreter& in, Args a) {
    const QString prompt = a[0].toQString();
    const QString title = given(a, 1) ? a[1].toQString() : QString();
    const QString defaultText = given(a, 2) ? a[2].toQString() : QString();
    return in.makeString(toU16(in.inputBox(prompt, title, defaultText)));
}

Value fnMsgBox(Interpreter& in, Args a) {
    const QString prompt = a[0].toQString();
    const int buttons = given(a, 1) ? int(a[1].toLong()) : 0;
    const QString title = given(a, 2) ? a[2].toQString() : QString();
    return Value::integer(in.msgBox(prompt, buttons, title));
}

const Builtin kBuiltins[] = {
    {"abs", 1, 1, fnAbs},           {"array", 0, -1, fnArray},         {"asc", 1, 1, fnAsc},
    {"ascw", 1, 1, fnAscW},         {"atn", 1, 1, fnAtn},              {"cbool", 1, 1, fnCBool},
    {"cbyte", 1, 1, fnCByte},       {"cdbl", 1, 1, fnCDbl},            {"chr", 1, 1, fnChr},
    {"chrw", 1, 1, fnChrW},         {"cint", 1, 1, fnCInt},            {"clng", 1, 1, fnCLng},
    {"cos", 1, 1, fnCos},           {"cstr", 1, 1, fnCStr},            {"date", 0, 0, fnDate},
    {"dateserial", 3, 3, fnDateSerial}, {"day", 1, 1, datePart<2>},    {"exp", 1, 1, fnExp},
    {"fix", 1, 1, fnFix},           {"hex", 1, 1, fnHex},              {"hour", 1, 1, datePart<3>},
    {"inputbox", 1, 7, fnInputBox}, {"instr", 2, 4, fnInStr},          {"instrrev", 2, 4, fnInStrRev},
    {"int", 1, 1, fnInt},           {"isarray", 1, 1, fnIsArray},      {"isdate", 1, 1, fnIsDate},
    {"isempty", 1, 1, fnIsEmpty},   {"isnull", 1, 1, fnIsNull},        {"isnumeric", 1, 1, fnIsNumeric},
    {"isobject", 1, 1, fnIsObject}, {"join", 1, 2, fnJoin},            {"lbound", 1, 2, fnLBound},
    {"lcase", 1, 1, fnLCase},       {"left", 2, 2, fnLeft},            {"len", 1, 1, fnLen},
    {"log", 1, 1, fnLog},           {"ltrim", 1, 1, fnLTrim},          {"mid", 2, 3, fnMid},
    {"minute", 1, 1, datePart<4>},  {"month", 1, 1, datePart<1>},      {"msgbox", 1, 5, fnMsgBox},
    {"now", 0, 0, fnNow},           {"oct", 1, 1, fnOct},              {"randomize", 0, 1, fnRandomize},
    {"replace", 3, 6, fnReplace},   {"right", 2, 2, fnRight},          {"rnd", 0, 1, fnRnd},
    {"round", 1, 2, fnRound},       {"rtrim", 1, 1, fnRTrim},          {"second", 1, 1, datePart<5>},
    {"sgn", 1, 1, fnSgn},           {"sin", 1, 1, fnSin},              {"space", 1, 1, fnSpace},
    {"split", 1, 4, fnSplit},       {"sqr", 1, 1, fnSqr},              {"strcomp", 2, 3, fnStrComp},
    {"string", 2, 2, fnString},     {"strreverse", 1, 1, fnStrReverse}, {"tan", 1, 1, fnTan},
    {"time", 0, 0, fnTime},         {"timer", 0, 0, fnTimer},          {"trim", 1, 1, fnTrim},
    {"typename", 1, 1, fnTypeName}, {"ubound", 1, 2, fnUBound},        {"ucase", 1, 1, fnUCase},
    {"vartype", 1, 1, fnVarType},   {"weekday", 1, 2, fnWeekday},      {"year", 1, 1, datePart<0>},
};

std::unordered_map<std::string, Value> makeConstants() {
    std::unordered_map<std::string, Value> c;
    const auto integer = [&](const char* name, int v) { c[name] = Value::integer(v); };
    const auto longValue = [&](const char* name, int32_t v) { c[name] = Value::longValue(v); };
    const auto text = [&](const char* name, std::u16string v) { c[name] = Value::string(std::move(v)); };
    text("vbcrlf", u"\r\n");
    text("vbnewline", u"\r\n");
    text("vbcr", u"\r");
    text("vblf", u"\n");
    text("vbtab", u"\t");
    text("vbback", u"\b");
    text("vbformfeed", u"\f");
    text("vbverticaltab", u"\v");
    text("vbnullstring", u"");
    text("vbnullchar", std::u16string(1, u'\0'));
    integer("vbtrue", -1);
    integer("vbfalse", 0);
    integer("vbusedefault", -2);
    integer("vbbinarycompare", 0);
    integer("vbtextcompare", 1);
    const char* buttons[] = {"vbokonly", "vbokcancel", "vbabortretryignore", "vbyesnocancel", "vbyesno", "vbretrycancel"};
    for (int i = 0; i < 6; ++i) integer(buttons[i], i);
    integer("vbcritical", 16);
    integer("vbquestion", 32);
    integer("vbexclamation", 48);
    integer("vbinformation", 64);
    integer("vbdefaultbutton1", 0);
    integer("vbdefaultbutton2", 256);
    integer("vbdefaultbutton3", 512);
    integer("vbdefaultbutton4", 768);
    integer("vbapplicationmodal", 0);
    integer("vbsystemmodal", 4096);
    const char* answers[] = {"vbok", "vbcancel", "vbabort", "vbretry", "vbignore", "vbyes", "vbno"};
    for (int i = 0; i < 7; ++i) integer(answers[i], i + 1);
    const std::pair<const char*, int> types[] = {
        {"vbempty", 0}, {"vbnull", 1},    {"vbinteger", 2}, {"vblong", 3},     {"vbsingle", 4},
        {"vbdouble", 5}, {"vbcurrency", 6}, {"vbdate", 7},  {"vbstring", 8},   {"vbobject", 9},
        {"vberror", 10}, {"vbboolean", 11}, {"vbvariant", 12}, {"vbdataobject", 13}, {"vbdecimal", 14},
        {"vbbyte", 17}, {"vbarray", 8192}};
    for (const auto& [name, v] : types) integer(name, v);
    const char* days[] = {"vbsunday", "vbmonday", "vbtuesday", "vbwednesday", "vbthursday", "vbfriday", "vbsaturday"};
    for (int i = 0; i < 7; ++i) integer(days[i], i + 1);
    integer("vbusesystemdayofweek", 0);
    longValue("vbblack", 0x000000);
    longValue("vbred", 0x0000FF);
    longValue("vbgreen", 0x00FF00);
    longValue("vbyellow", 0x00FFFF);
    longValue("vbblue", 0xFF0000);
    longValue("vbmagenta", 0xFF00FF);
    longValue("vbcyan", 0xFFFF00);
    longValue("vbwhite", 0xFFFFFF);
    longValue("vbobjecterror", int32_t(0x80040000u));
    return c;
}

}  // namespace

const Builtin* findBuiltin(const std::string& lowerName) {
    static const std::unordered_map<std::string, const Builtin*> table = [] {
        std::unordered_map<std::string, const Builtin*> t;
        for (const Builtin& b : kBuiltins) t[b.name] = &b;
        return t;
    }();
    const auto it = table.find(lowerName);
    return it == table.end() ? nullptr : it->second;
}

const Value* findBuiltinConstant(const std::string& lowerName) {
    static const std::unordered_map<std::string, Value> table = makeConstants();
    const auto it = table.find(lowerName);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace script::detail
