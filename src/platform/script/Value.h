// The Variant of the script engine: one value of any script type, with VBScript's conversions to number and text.
#pragma once

#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

class ScriptObject;
class ArrayData;

// Live bytes of the strings and arrays one engine has made, held against its limit (error 7 beyond it).
struct Meter {
    int64_t used = 0;
    int64_t limit = 0;
    void charge(int64_t bytes);
    void release(int64_t bytes) { used -= bytes; }
    // A meter for an engine and its arrays to share. The strings charged to it hold it by a count of their own,
    // which costs no atomic step as a shared pointer's would: the meter lasts until its owners and its strings
    // have all gone.
    static std::shared_ptr<Meter> make();
    int64_t strings = 0;     // strings alive that were charged to it
    bool abandoned = false;  // its owners have gone: the last string frees it

private:
    Meter() = default;  // made only by make(), whose owners leave the meter to its strings
};

class Value {
public:
    enum class Type : uint8_t { Empty, Null, Boolean, Integer, Long, Double, Date, String, Array, Object };

    Value() = default;
    static Value null() { return Value(Type::Null); }
    static Value boolean(bool b) {
        Value v(Type::Boolean);
        v.b_ = b;
        return v;
    }
    static Value integer(int i) {  // a 16-bit Integer; i must lie in -32768..32767
        Value v(Type::Integer);
        v.i_ = i;
        return v;
    }
    static Value longValue(int32_t i) {
        Value v(Type::Long);
        v.i_ = i;
        return v;
    }
    static Value number(double d) {  // a Double
        Value v(Type::Double);
        v.d_ = d;
        return v;
    }
    static Value date(double serial);  // days since 30 December 1899, the time as the fraction
    static Value string(std::u16string text, const std::shared_ptr<Meter>& meter = {});
    static Value string(const QString& text);
    // What a string of that length, made as the engine makes texts, takes of a run's memory: a text of one Latin-1
    // character (first) is shared and takes none.
    static int64_t stringCharge(int64_t length, char16_t first);
    static Value array(std::shared_ptr<ArrayData> data);
    static Value object(std::shared_ptr<ScriptObject> object);  // a null pointer is Nothing
    // The smallest whole-number type that holds v (Integer, Long), else a Double.
    static Value wholeNumber(int64_t v);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNull() const { return type_ == Type::Null; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    // An Integer or a Long: rawInt() holds it.
    bool isWhole() const { return type_ == Type::Integer || type_ == Type::Long; }
    // Takes the value other holds, leaving other Empty: the move kept inline where a function's value is handed on.
    [[gnu::always_inline]] void take(Value& other) {
        type_ = other.type_;
        std::memcpy(&d_, &other.d_, sizeof d_);
        if (p_ || other.p_) p_ = std::move(other.p_);
        other.type_ = Type::Empty;
    }
    // Takes a copy of other's value; where neither holds a string, array or object, without touching a count.
    [[gnu::always_inline]] void assign(const Value& other) {
        if (!p_ && !other.p_) {
            type_ = other.type_;
            std::memcpy(&d_, &other.d_, sizeof d_);
            return;
        }
        *this = other;
    }
    // Empty again.
    void clear() {
        if (p_) p_.reset();
        type_ = Type::Empty;
    }
    // Makes an Integer or a Long hold a whole-number result (an Integer while small and it fits, then a Long);
    // false, and nothing changed, when the result needs a Double.
    bool setWhole(int64_t r, bool small) {
        if (small && r >= -32768 && r <= 32767) {
            type_ = Type::Integer;
        } else if (r >= INT32_MIN && r <= INT32_MAX) {
            type_ = Type::Long;
        } else {
            return false;
        }
        i_ = int32_t(r);
        return true;
    }
    // Whether another Value holds the same string, array or object (an array then has to be copied on assignment).
    bool sharesData() const { return p_.use_count() > 1; }
    // The storage of a string, array or object: tells whether two Values hold the same one.
    const void* dataIdentity() const { return p_.get(); }
    // Appends to a string no other Value holds, charging its meter as a new joined string would be charged (error 7
    // where that would fail). False, and nothing changed, when this is not such a string.
    bool appendInPlace(std::u16string_view tail);
    // A string charged to that meter.
    bool chargedTo(const Meter* meter) const;
    // Integer, Long, Double, Boolean or Date: a value that arithmetic takes as it is.
    bool isNumber() const;

    // The stored value, without conversion (only for the matching type).
    bool rawBool() const { return b_; }
    int32_t rawInt() const { return i_; }
    double rawDouble() const { return d_; }
    std::u16string_view rawString() const;
    ArrayData* rawArray() const { return type_ == Type::Array ? static_cast<ArrayData*>(p_.get()) : nullptr; }
    std::shared_ptr<ArrayData> arrayPtr() const;
    ScriptObject* rawObject() const;
    std::shared_ptr<ScriptObject> objectPtr() const;

    // Conversions with VBScript's rules. They throw ScriptError: 13 type mismatch, 6 overflow, 94 invalid use of Null.
    double toDouble() const {     // CDbl
        if (isWhole()) return i_;
        if (type_ == Type::Double) return d_;
        return convertToDouble();
    }
    bool toBool() const;          // CBool
    int toInteger() const;        // CInt: rounded half to even, -32768..32767
    int32_t toLong() const {      // CLng
        return isWhole() ? i_ : convertToLong();
    }
    std::u16string toText() const;  // CStr
    QString toQString() const;    // CStr as a QString

    // VBScript's TypeName and VarType.
    QString typeName() const;
    int varType() const;

private:
    explicit Value(Type t) : type_(t) {}
    double convertToDouble() const;
    int32_t convertToLong() const;

    Type type_ = Type::Empty;
    union {
        bool b_;
        int32_t i_;
        double d_ = 0;
    };
    std::shared_ptr<void> p_;  // string, array or object
};

// An array of Values with lower bounds 0: Dim a(5) holds six elements; Dim a() none until ReDim.
class ArrayData {
public:
    ArrayData(std::vector<int32_t> upperBounds, bool fixedSize, std::shared_ptr<Meter> meter = {});
    ~ArrayData();
    ArrayData(const ArrayData&) = delete;
    ArrayData& operator=(const ArrayData&) = delete;

    int dimensions() const { return int(upper_.size()); }
    int32_t upperBound(int dimension) const { return upper_[size_t(dimension)]; }
    // The upper bound of an array of one dimension; -1 for any other, so no subscript lies within it.
    int32_t singleUpperBound() const { return singleUpper_; }
    const std::vector<int32_t>& upperBounds() const { return upper_; }
    size_t size() const { return items_.size(); }
    bool fixedSize() const { return fixed_; }
    Value& at(size_t index) { return items_[index]; }
    const Value& at(size_t index) const { return items_[index]; }
    // The position of an element from its subscripts; raises error 9 when one lies outside its bounds.
    size_t flatIndex(std::span<const int32_t> subscripts) const;
    size_t flatIndex(int32_t subscript) const {
        if (upper_.size() == 1 && subscript >= 0 && subscript <= upper_[0]) return size_t(subscript);
        return flatIndex(std::span<const int32_t>(&subscript, 1));
    }
    // A deep copy: arrays held in elements are copied too, as assignment copies an array in VBScript.
    std::shared_ptr<ArrayData> clone() const;
    const std::shared_ptr<Meter>& meter() const { return meter_; }
    // By-reference parameters of running procedures bound to its elements: ReDim and Erase raise error 10 meanwhile.
    int boundElements = 0;

    // Elements a new array of these bounds would hold; -1 when a bound is below -1 or the count is too large to form.
    static int64_t elementCount(const std::vector<int32_t>& upperBounds);

private:
    std::vector<int32_t> upper_;
    int32_t singleUpper_;
    std::vector<Value> items_;
    bool fixed_;
    std::shared_ptr<Meter> meter_;
};

// Number to text as VBScript writes it: up to 15 significant digits, "." always, 1E-05 and 1E+15 outside the plain range.
std::u16string formatDouble(double value);
// Date to text: "dd/mm/yyyy", "hh:mm:ss", or both; a whole serial gives the date alone.
std::u16string formatDate(double serial);
// Calendar dates of serial days (day 0 is 30 December 1899), in the Gregorian calendar throughout.
struct CalendarDate {
    int64_t year;
    int month;
    int day;
};
CalendarDate calendarDate(int64_t serialDay);
// Whether a serial lies in the range of a Date (years 100 to 9999); Value::date raises error 6 outside it.
bool isDateSerial(double serial);
int64_t serialDay(int64_t year, int64_t month, int64_t day);
// Text to number as VBScript reads it: blanks around, a sign, digits with one ".", an exponent (E or D), or &H/&O.
bool parseNumber(std::u16string_view text, double& out);

std::u16string toU16(const QString& text);
QString toQString(std::u16string_view text);

}  // namespace script
