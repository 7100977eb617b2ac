// Runtime helpers with the arithmetic and text rules the program has always used.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace vb {

// Error numbers the program's own runtime used; kept so messages and tests can name them.
enum class ErrorCode : int {
    InvalidCall = 5,
    Overflow = 6,
    Subscript = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    ObjectRequired = 424,
    InvalidProperty = 380,
};

// A failing statement. Shared drawing and formatting code throws it; callers absorb it with skip().
class VbError : public std::runtime_error {
public:
    VbError(ErrorCode code, const QString& what);
    ErrorCode code() const { return code_; }
    QString message() const { return message_; }

private:
    ErrorCode code_;
    QString message_;
};

[[noreturn]] void raise(ErrorCode code, const QString& what = {});

namespace detail {
void countSkipped();
}

// Runs one statement; a VbError it raises is swallowed and the caller goes on.
// Returns false when the statement failed. Statements run in place: pages run thousands of them per drawing.
template <class Statement>
bool skip(Statement&& statement) {
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const VbError&) {
        detail::countSkipped();
        return false;
    }
}

// Runs a handler that Qt calls: no exception of any kind may escape to the event loop.
void guarded(const std::function<void()>& handler) noexcept;

// Number of VbErrors that skip() has absorbed since the last reset (tests read it).
int skippedCount();
void resetSkippedCount();

// 16-bit values: compute wide, then narrow here. Out of range raises Overflow.
int16_t checkedInt16(double value);
int16_t checkedInt16(long long value);
int32_t checkedInt32(double value);

// Real-to-integer conversion: nearest, halves to even. Non-finite raises Overflow.
double roundHalfEven(double value);
int cint(double value);   // rounded and range-checked to 16 bits, as an int
int clng(double value);   // rounded and range-checked to 32 bits

// Leading-number parser: skips blanks, reads sign, digits, one point and an exponent; &H and &O prefixes.
// Stops at the first character that does not fit; no number gives 0.
double Val(const QString& text);

// A character from its Windows-1252 code (0-255).
QString Chr(int code);
// The Windows-1252 code of a character (the first of text); -1 for an empty text, 63 ('?') for an unmapped one.
int Asc(const QString& text);
// True when text is one character: one UTF-16 unit, or a character beyond the basic plane in its two units.
bool isOneCharacter(const QString& text);
QString decodeWindows1252(const QByteArray& bytes);
QByteArray encodeWindows1252(const QString& text);

// Seedable pseudo-random numbers in [0, 1), one generator for the whole program.
void Randomize(uint32_t seed);
void RandomizeFromClock();
float Rnd();

// VB-style string helpers used throughout the program.
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start1, int length = -1);
QString Space(int n);
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

}  // namespace vb
