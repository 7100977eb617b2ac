// The one error type of the script engine: a VBScript error number and description with its place in the added text.
#pragma once

#include "platform/vb/Vb.h"

#include <QString>

namespace script {

// Error numbers as VBScript numbers them (run-time errors below 1000, compilation errors from 1001).
namespace errc {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int Subscript = 9;
inline constexpr int FixedArray = 10;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int Interrupted = 18;
inline constexpr int OutOfStack = 28;
inline constexpr int NotDefined = 35;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidNull = 94;
inline constexpr int ObjectRequired = 424;
inline constexpr int NoSuchMember = 438;
inline constexpr int WrongArguments = 450;
inline constexpr int NotCollection = 451;
inline constexpr int Undefined = 500;
inline constexpr int IllegalAssignment = 501;

inline constexpr int Syntax = 1002;
inline constexpr int ExpectedLParen = 1005;
inline constexpr int ExpectedRParen = 1006;
inline constexpr int ExpectedIdentifier = 1010;
inline constexpr int ExpectedEquals = 1011;
inline constexpr int ExpectedIf = 1012;
inline constexpr int ExpectedTo = 1013;
inline constexpr int ExpectedEnd = 1014;
inline constexpr int ExpectedFunction = 1015;
inline constexpr int ExpectedSub = 1016;
inline constexpr int ExpectedThen = 1017;
inline constexpr int ExpectedWend = 1018;
inline constexpr int ExpectedLoop = 1019;
inline constexpr int ExpectedNext = 1020;
inline constexpr int ExpectedCase = 1021;
inline constexpr int ExpectedSelect = 1022;
inline constexpr int ExpectedExpression = 1023;
inline constexpr int ExpectedStatement = 1024;
inline constexpr int ExpectedEndOfStatement = 1025;
inline constexpr int ExpectedWhileUntilEnd = 1028;
inline constexpr int IdentifierTooLong = 1030;
inline constexpr int InvalidNumber = 1031;
inline constexpr int InvalidCharacter = 1032;
inline constexpr int UnterminatedString = 1033;
inline constexpr int LoopWithoutDo = 1038;
inline constexpr int InvalidExit = 1039;
inline constexpr int NameRedefined = 1041;
inline constexpr int ParenthesesInSubCall = 1044;
inline constexpr int ExpectedIn = 1046;
inline constexpr int UnexpectedNext = 1055;
}  // namespace errc

// VBScript's description of an error number ("Division by zero"); "Unknown runtime error" for others.
QString errorDescription(int number);

// A script error. Thrown by the engine's services and by Value conversions; it is a VbError, so skip() absorbs it.
// Number 0 means "no error" (the state of the engine's Error object after a call that succeeded).
class ScriptError : public vb::VbError {
public:
    ScriptError();
    explicit ScriptError(int number, const QString& description = {});

    int Number() const { return int(code()); }
    QString Description() const { return message(); }
    // Line and column counted from 1 in the text that was added or evaluated; 0 while not known.
    int Line() const { return line_; }
    int Column() const { return column_; }
    // "VBScript compilation error" or "VBScript runtime error", as the error object's Source reads.
    QString Source() const;
    bool isCompilationError() const { return Number() > 1000; }

    bool hasPosition() const { return line_ > 0; }
    void setPosition(int line, int column) {
        line_ = line;
        column_ = column;
    }
    // A fatal error (time limit, step limit, interrupt) ends the script even under On Error Resume Next.
    bool fatal() const { return fatal_; }
    ScriptError& markFatal() {
        fatal_ = true;
        return *this;
    }

private:
    int line_ = 0;
    int column_ = 0;
    bool fatal_ = false;
};

// Throws a run-time error; a description given replaces VBScript's own.
[[noreturn]] void raise(int number, const QString& description = {});
// Throws a run-time error whose description names the culprit, as "Type mismatch: 'foo'".
[[noreturn]] void raiseNamed(int number, const QString& name);

}  // namespace script
