// The rules of the data handling window's order form.
#include "topics/computing/OrderForm.h"

#include "platform/vb/Vb.h"

#include <QStringList>
#include <array>

namespace topics::computing {

namespace {

// The character classes the fields are made of.
enum Keys : int {
    kBackspace = 1,
    kSpace = 2,
    kDigits = 4,
    kCapitals = 8,
    kSmallLetters = 16,
    kHyphen = 32,
    kSlash = 64,
};

int classOf(int key) {
    if (key == 8) return kBackspace;
    if (key == 32) return kSpace;
    if (key == 45) return kHyphen;
    if (key == 47) return kSlash;
    if (key >= '0' && key <= '9') return kDigits;
    if (key >= 'A' && key <= 'Z') return kCapitals;
    if (key >= 'a' && key <= 'z') return kSmallLetters;
    return 0;
}

struct FieldRule {
    int accepted;
    const char* message;
};

const std::array<FieldRule, kOrderFields> kRules = {{
    {kBackspace | kSpace | kCapitals | kSmallLetters,
     "Your keyboard entry is invalid.\nNumeric or punctuation characters are not required in customer names."},
    {kBackspace | kSpace | kDigits | kCapitals | kSmallLetters, "Your keyboard input is invalid."},
    {kBackspace | kSpace | kDigits, "Your key-press is invalid, only numeric characters are accepted."},
    {kBackspace | kDigits | kCapitals | kHyphen,
     "Your keyboard entry is not valid for a product code. Lower case characters are reserved."},
    {kBackspace | kSlash | kDigits, "Your keyboard entry is invalid.\nOnly numeric characters are allowed."},
}};

// A whole number of one to maxDigits digits (exactly digits when exact), or -1.
int part(const QString& s, int maxDigits, bool exact) {
    if (s.isEmpty() || s.size() > maxDigits || (exact && s.size() != maxDigits)) return -1;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return -1;
    return s.toInt();
}

}  // namespace

QString typedCharacter(int keyAscii, const QString& typed) {
    if (vb::isOneCharacter(typed) && vb::Asc(typed) == keyAscii && typed.at(0) >= u' ') return typed;
    return vb::Chr(keyAscii);
}

QString refusedKeyMessage(int field, int keyAscii) {
    if (field < 0 || field >= kOrderFields) return {};
    const FieldRule& rule = kRules[size_t(field)];
    if (rule.accepted & classOf(keyAscii)) return {};
    return QString::fromUtf8(rule.message);
}

QDate readDate(const QString& text) {
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3) return {};
    const int first = part(parts[0], 2, false);
    const int second = part(parts[1], 2, false);
    const int year = part(parts[2], 4, true);
    if (first < 0 || second < 0 || year < 1) return {};
    const QDate dayFirst(year, second, first);
    if (dayFirst.isValid()) return dayFirst;
    return QDate(year, first, second);
}

QString dateText(const QDate& date) {
    if (!date.isValid()) return {};
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDate earliestDelivery(const QDate& today) {
    return today.addDays(3);
}

QString deliveryDateMessage(const QString& text, const QDate& today) {
    const QDate d = readDate(text);
    if (!d.isValid()) return QStringLiteral("Your date input is invalid please re-check.");
    if (d < earliestDelivery(today))
        return QStringLiteral(
            "Your delivery date cannot be accepted, you should allow three days for order processing.");
    return {};
}

}  // namespace topics::computing
