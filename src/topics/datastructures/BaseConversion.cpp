// The text working of the binary numbers window.
#include "topics/datastructures/BaseConversion.h"

namespace topics::datastructures {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digit of the first entry whose code ends in these bits (a three-bit code matches among 0 to 7 first), or "?".
QString digitOf(const QString& code, const NibbleCodes& table) {
    for (const QString& entry : table)
        if (entry.size() == 5 && entry.right(code.size()) == code) return entry.left(1);
    return QStringLiteral("?");
}

BitGroups groupsOf(const QString& padded, int size, const NibbleCodes& table) {
    BitGroups g;
    for (qsizetype end = padded.size(); end >= size; end -= size) {
        const QString code = padded.mid(end - size, size);
        g.groups.prepend(QLatin1Char(' ') + code);
        g.digits.prepend(digitOf(code, table));
    }
    return g;
}

}  // namespace

QString entryDigits(const QString& entry) {
    QString integer, fraction;
    bool point = false;
    for (QChar c : entry) {
        if (c == u' ' && integer.isEmpty() && !point) continue;
        if (isDigit(c)) {
            (point ? fraction : integer) += c;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    while (integer.startsWith(u'0')) integer.remove(0, 1);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (integer.isEmpty()) integer = QStringLiteral("0");
    return fraction.isEmpty() ? integer : integer + u'.' + fraction;
}

QString withoutLeadingZero(const QString& digits) {
    return digits.startsWith(QStringLiteral("0.")) ? digits.mid(1) : digits;
}

PointSplit splitAtPoint(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return {text, {}, false};
    return {text.left(point), text.mid(point + 1), true};
}

BitGroups integerGroups(const QString& bits, int size, const NibbleCodes& table) {
    if (size <= 0) return {};
    QString padded = bits;
    while (padded.size() % size != 0) padded.prepend(u'0');
    return groupsOf(padded, size, table);
}

BitGroups fractionGroups(const QString& bits, int size, const NibbleCodes& table) {
    if (size <= 0) return {};
    QString padded = bits;
    while (padded.size() % size != 0) padded.append(u'0');
    return groupsOf(padded, size, table);
}

int hexDigitValue(QChar c) {
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return digitValue(c);
}

int digitValue(QChar c) {
    return isDigit(c) ? c.unicode() - u'0' : 0;
}

}  // namespace topics::datastructures
