// Error numbers and their VBScript descriptions.
#include "platform/script/ScriptError.h"

namespace script {

QString errorDescription(int number) {
    switch (number) {
    case 0: return {};
    case errc::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case errc::Overflow: return QStringLiteral("Overflow");
    case errc::OutOfMemory: return QStringLiteral("Out of memory");
    case errc::Subscript: return QStringLiteral("Subscript out of range");
    case errc::FixedArray: return QStringLiteral("This array is fixed or temporarily locked");
    case errc::DivisionByZero: return QStringLiteral("Division by zero");
    case errc::TypeMismatch: return QStringLiteral("Type mismatch");
    case errc::OutOfStringSpace: return QStringLiteral("Out of string space");
    case errc::Interrupted: return QStringLiteral("User interrupt occurred");
    case errc::OutOfStack: return QStringLiteral("Out of stack space");
    case errc::NotDefined: return QStringLiteral("Sub or Function not defined");
    case errc::ObjectNotSet: return QStringLiteral("Object variable not set");
    case errc::InvalidNull: return QStringLiteral("Invalid use of Null");
    case errc::ObjectRequired: return QStringLiteral("Object required");
    case errc::NoSuchMember: return QStringLiteral("Object doesn't support this property or method");
    case errc::WrongArguments: return QStringLiteral("Wrong number of arguments or invalid property assignment");
    case errc::NotCollection: return QStringLiteral("Object not a collection");
    case errc::Undefined: return QStringLiteral("Variable is undefined");
    case errc::IllegalAssignment: return QStringLiteral("Illegal assignment");
    case errc::Syntax: return QStringLiteral("Syntax error");
    case errc::ExpectedLParen: return QStringLiteral("Expected '('");
    case errc::ExpectedRParen: return QStringLiteral("Expected ')'");
    case errc::ExpectedIdentifier: return QStringLiteral("Expected identifier");
    case errc::ExpectedEquals: return QStringLiteral("Expected '='");
    case errc::ExpectedIf: return QStringLiteral("Expected 'If'");
    case errc::ExpectedTo: return QStringLiteral("Expected 'To'");
    case errc::ExpectedEnd: return QStringLiteral("Expected 'End'");
    case errc::ExpectedFunction: return QStringLiteral("Expected 'Function'");
    case errc::ExpectedSub: return QStringLiteral("Expected 'Sub'");
    case errc::ExpectedThen: return QStringLiteral("Expected 'Then'");
    case errc::ExpectedWend: return QStringLiteral("Expected 'Wend'");
    case errc::ExpectedLoop: return QStringLiteral("Expected 'Loop'");
    case errc::ExpectedNext: return QStringLiteral("Expected 'Next'");
    case errc::ExpectedCase: return QStringLiteral("Expected 'Case'");
    case errc::ExpectedSelect: return QStringLiteral("Expected 'Select'");
    case errc::ExpectedExpression: return QStringLiteral("Expected expression");
    case errc::ExpectedStatement: return QStringLiteral("Expected statement");
    case errc::ExpectedEndOfStatement: return QStringLiteral("Expected end of statement");
    case errc::ExpectedWhileUntilEnd: return QStringLiteral("Expected 'While', 'Until' or end of statement");
    case errc::IdentifierTooLong: return QStringLiteral("Identifier too long");
    case errc::InvalidNumber: return QStringLiteral("Invalid number");
    case errc::InvalidCharacter: return QStringLiteral("Invalid character");
    case errc::UnterminatedString: return QStringLiteral("Unterminated string constant");
    case errc::LoopWithoutDo: return QStringLiteral("'loop' without 'do'");
    case errc::InvalidExit: return QStringLiteral("Invalid 'exit' statement");
    case errc::NameRedefined: return QStringLiteral("Name redefined");
    case errc::ParenthesesInSubCall: return QStringLiteral("Cannot use parentheses when calling a Sub");
    case errc::ExpectedIn: return QStringLiteral("Expected 'In'");
    case errc::UnexpectedNext: return QStringLiteral("Unexpected 'Next'");
    default: return QStringLiteral("Unknown runtime error");
    }
}

ScriptError::ScriptError() : vb::VbError(vb::ErrorCode(0), QString()) {}

ScriptError::ScriptError(int number, const QString& description)
    : vb::VbError(vb::ErrorCode(number), description.isEmpty() ? errorDescription(number) : description) {}

QString ScriptError::Source() const {
    if (Number() == 0) return {};
    return isCompilationError() ? QStringLiteral("VBScript compilation error") : QStringLiteral("VBScript runtime error");
}

void raise(int number, const QString& description) { throw ScriptError(number, description); }

void raiseNamed(int number, const QString& name) {
    throw ScriptError(number, errorDescription(number) + QStringLiteral(": '") + name + u'\'');
}

}  // namespace script
