// The operators: arithmetic with VBScript's type promotion, concatenation, comparison and the bitwise logic.
#include "platform/script/Interpreter.h"

#include "platform/script/ScriptError.h"

#include <cmath>
#include <limits>

namespace script::detail {

namespace {

// The class of an arithmetic operand: Empty and Boolean count as Integers, text as a Double.
enum class NumClass : uint8_t { Int16, Int32, Real, Date };

struct Num {
    NumClass c;
    int64_t i;
    double d;
};

Num toNum(const Value& v) {
    switch (v.type()) {
    case Value::Type::Empty: return {NumClass::Int16, 0, 0};
    case Value::Type::Boolean: {
        const int x = v.rawBool() ? -1 : 0;
        return {NumClass::Int16, x, double(x)};
    }
    case Value::Type::Integer: return {NumClass::Int16, v.rawInt(), double(v.rawInt())};
    case Value::Type::Long: return {NumClass::Int32, v.rawInt(), double(v.rawInt())};
    case Value::Type::Double: return {NumClass::Real, 0, v.rawDouble()};
    case Value::Type::Date: return {NumClass::Date, 0, v.rawDouble()};
    default: return {NumClass::Real, 0, v.toDouble()};
    }
}

bool isReal(const Num& n) { return n.c == NumClass::Real || n.c == NumClass::Date; }

Value realResult(double d, bool date) {
    if (!std::isfinite(d)) raise(errc::Overflow);
    return date ? Value::date(d) : Value::number(d);
}

// A whole-number result: Integer while both operands were Integers and it fits, then Long, then Double.
Value wholeResult(int64_t r, bool small) {
    if (small && r >= -32768 && r <= 32767) return Value::integer(int(r));
    if (r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())
        return Value::longValue(int32_t(r));
    return Value::number(double(r));
}

int32_t toInt32(const Num& n) {
    if (!isReal(n)) return int32_t(n.i);
    if (!std::isfinite(n.d)) raise(errc::Overflow);
    const double r = std::nearbyint(n.d);
    if (r < -2147483648.0 || r > 2147483647.0) raise(errc::Overflow);
    return int32_t(r);
}

int sign(double x, double y) { return x < y ? -1 : x > y ? 1 : 0; }

char16_t upper(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char16_t(c - 32);
    return c;
}

int compareText(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
    if (!ignoreCase) {
        const int c = a.compare(b);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t x = upper(a[i]), y = upper(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return sign(double(a.size()), double(b.size()));
}

bool isZero(const Value& v) {
    const Num n = toNum(v);
    return isReal(n) ? n.d == 0 : n.i == 0;
}

bool isAllOnes(const Value& v) {
    if (v.type() == Value::Type::Boolean) return v.rawBool();
    const Num n = toNum(v);
    return isReal(n) ? n.d == -1 : n.i == -1;
}

}  // namespace

Value Interpreter::arithmetic(BinaryOp op, const Value& a, const Value& b) {
    const auto whole = [](Value::Type t) { return t == Value::Type::Integer || t == Value::Type::Long; };
    if (whole(a.type()) && whole(b.type())) {
        // Integers and Longs, the common case, straight from the operands.
        const int64_t x = a.rawInt(), y = b.rawInt();
        const bool small = a.type() == Value::Type::Integer && b.type() == Value::Type::Integer;
        switch (op) {
        case BinaryOp::Add: return wholeResult(x + y, small);
        case BinaryOp::Subtract: return wholeResult(x - y, small);
        case BinaryOp::Multiply: return wholeResult(x * y, small);
        case BinaryOp::IntDivide:
        case BinaryOp::Mod: {
            if (y == 0) raise(errc::DivisionByZero);
            const int64_t r = op == BinaryOp::IntDivide ? x / y : x % y;
            if (r > std::numeric_limits<int32_t>::max()) raise(errc::Overflow);
            return wholeResult(r, small);
        }
        default: break;
        }
    }
    if (a.isNull() || b.isNull()) return Value::null();
    if (op == BinaryOp::Add) {
        // + joins two texts (or a text and Empty); with a number on one side it adds.
        if (a.isString() && b.isEmpty()) return a;
        if (a.isEmpty() && b.isString()) return b;
        if (a.isString() && b.isString()) return concat(a, b);
    }
    if (a.isArray() || b.isArray()) raise(errc::TypeMismatch);
    const Num x = toNum(a), y = toNum(b);
    const bool real = isReal(x) || isReal(y);
    const bool small = x.c == NumClass::Int16 && y.c == NumClass::Int16;
    switch (op) {
    case BinaryOp::Add:
        if (real) return realResult(x.d + y.d, x.c == NumClass::Date || y.c == NumClass::Date);
        return wholeResult(x.i + y.i, small);
    case BinaryOp::Subtract:
        if (real) return realResult(x.d - y.d, (x.c == NumClass::Date) != (y.c == NumClass::Date));
        return wholeResult(x.i - y.i, small);
    case BinaryOp::Multiply:
        if (real) return realResult(x.d * y.d, false);
        return wholeResult(x.i * y.i, small);
    case BinaryOp::Divide:
        if (y.d == 0) raise(x.d == 0 ? errc::Overflow : errc::DivisionByZero);
        return realResult(x.d / y.d, false);
    case BinaryOp::IntDivide:
    case BinaryOp::Mod: {
        const int64_t p = toInt32(x), q = toInt32(y);
        if (q == 0) raise(errc::DivisionByZero);
        const int64_t r = op == BinaryOp::IntDivide ? p / q : p % q;
        if (r > std::numeric_limits<int32_t>::max()) raise(errc::Overflow);
        return wholeResult(r, small);
    }
    case BinaryOp::Power: {
        const double r = std::pow(x.d, y.d);
        if (std::isnan(r)) raise(errc::InvalidCall);
        if (std::isinf(r)) raise(x.d == 0 ? errc::InvalidCall : errc::Overflow);
        return Value::number(r);
    }
    default: raise(errc::Syntax);
    }
}

namespace {

// The text of an operand of &: a string read where it lies, Null as nothing, anything else converted into spare.
std::u16string_view joinedText(const Value& v, std::u16string& spare) {
    if (v.isString()) return v.rawString();
    if (v.isNull()) return {};
    spare = v.toText();
    return spare;
}

}  // namespace

Value Interpreter::concat(const Value& a, const Value& b) {
    if (a.isNull() && b.isNull()) return Value::null();
    std::u16string leftSpare, rightSpare;
    const std::u16string_view left = joinedText(a, leftSpare);
    const std::u16string_view right = joinedText(b, rightSpare);
    checkStringLength(int64_t(left.size()) + int64_t(right.size()));
    std::u16string joined;
    joined.reserve(left.size() + right.size());
    joined.append(left).append(right);
    return makeString(std::move(joined));
}

bool Interpreter::joinOnto(Value& own, const Value& b) {
    // Two characters at least: the join can never be one of the shared one-character texts.
    if (own.rawString().size() < 2 || !own.chargedTo(meter_.get()) || own.sharesData()) return false;
    std::u16string spare;
    const std::u16string_view tail = joinedText(b, spare);
    checkStringLength(int64_t(own.rawString().size()) + int64_t(tail.size()));
    return own.appendInPlace(tail);
}

Value Interpreter::negate(const Value& a) {
    switch (a.type()) {
    case Value::Type::Null: return a;
    case Value::Type::Empty: return Value::integer(0);
    case Value::Type::Boolean: return Value::integer(a.rawBool() ? 1 : 0);
    case Value::Type::Integer: return wholeResult(-int64_t(a.rawInt()), true);
    case Value::Type::Long: return wholeResult(-int64_t(a.rawInt()), false);
    case Value::Type::Date: return Value::date(-a.rawDouble());
    default: return Value::number(-a.toDouble());
    }
}

Value Interpreter::notOp(const Value& a) {
    switch (a.type()) {
    case Value::Type::Null: return a;
    case Value::Type::Boolean: return Value::boolean(!a.rawBool());
    case Value::Type::Empty: return Value::integer(-1);
    case Value::Type::Integer: return Value::integer(int16_t(~a.rawInt()));
    default: return Value::longValue(~toInt32(toNum(a)));
    }
}

Value Interpreter::logical(BinaryOp op, const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) {
        if (a.isNull() && b.isNull()) return Value::null();
        const Value& other = a.isNull() ? b : a;
        switch (op) {
        case BinaryOp::And:
            // False And Null is False; anything else with Null is Null.
            if (isZero(other)) return other.type() == Value::Type::Boolean ? Value::boolean(false) : Value::integer(0);
            return Value::null();
        case BinaryOp::Or:
            if (isAllOnes(other)) return other;
            return Value::null();
        case BinaryOp::Imp:
            if (a.isNull() && isAllOnes(b)) return b;
            if (b.isNull() && isZero(a)) return a.type() == Value::Type::Boolean ? Value::boolean(true) : Value::integer(-1);
            return Value::null();
        default: return Value::null();
        }
    }
    if (a.type() == Value::Type::Boolean && b.type() == Value::Type::Boolean) {
        const bool x = a.rawBool(), y = b.rawBool();
        switch (op) {
        case BinaryOp::And: return Value::boolean(x && y);
        case BinaryOp::Or: return Value::boolean(x || y);
        case BinaryOp::Xor: return Value::boolean(x != y);
        case BinaryOp::Eqv: return Value::boolean(x == y);
        default: return Value::boolean(!x || y);
        }
    }
    if (a.isArray() || b.isArray()) raise(errc::TypeMismatch);
    const Num x = toNum(a), y = toNum(b);
    const int32_t p = toInt32(x), q = toInt32(y);
    int32_t r;
    switch (op) {
    case BinaryOp::And: r = p & q; break;
    case BinaryOp::Or: r = p | q; break;
    case BinaryOp::Xor: r = p ^ q; break;
    case BinaryOp::Eqv: r = ~(p ^ q); break;
    default: r = ~p | q; break;
    }
    if (x.c == NumClass::Int16 && y.c == NumClass::Int16) return Value::integer(int16_t(r));
    return Value::longValue(r);
}

int Interpreter::compareValues(const Value& a, bool aLiteral, const Value& b, bool bLiteral, bool textCompare) {
    if (a.isArray() || b.isArray()) raise(errc::TypeMismatch);
    if (a.isObject() || b.isObject()) {
        Value da = a, db = b;
        if (a.isObject() && !(a.rawObject() && a.rawObject()->defaultValue(da))) raise(errc::TypeMismatch);
        if (b.isObject() && !(b.rawObject() && b.rawObject()->defaultValue(db))) raise(errc::TypeMismatch);
        return compareValues(da, aLiteral, db, bLiteral, textCompare);
    }
    if (a.isEmpty() && b.isEmpty()) return 0;
    if (a.isEmpty()) return b.isString() ? compareText(u"", b.rawString(), textCompare) : sign(0, b.toDouble());
    if (b.isEmpty()) return a.isString() ? compareText(a.rawString(), u"", textCompare) : sign(a.toDouble(), 0);
    if (a.isString() && b.isString()) return compareText(a.rawString(), b.rawString(), textCompare);
    if (!a.isString() && !b.isString()) return sign(a.toDouble(), b.toDouble());
    // A number against a text: a number written as a constant reads the text as a number; a text constant
    // compares the number's text; two variables put every number before every text.
    const bool numberFirst = !a.isString();
    const Value& number = numberFirst ? a : b;
    const Value& text = numberFirst ? b : a;
    const bool numberLiteral = numberFirst ? aLiteral : bLiteral;
    const bool textLiteral = numberFirst ? bLiteral : aLiteral;
    int r;
    double parsed = 0;
    if (numberLiteral && parseNumber(text.rawString(), parsed)) r = sign(number.toDouble(), parsed);
    else if (numberLiteral || textLiteral) r = compareText(number.toText(), text.rawString(), textCompare);
    else r = -1;
    return numberFirst ? r : -r;
}

}  // namespace script::detail
