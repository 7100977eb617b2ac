// The arithmetic of the data-files pages.
#include "topics/datastructures/DataFileWork.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>

namespace topics::datastructures {

IndexPlace indexPlace(int key) {
    IndexPlace p;
    const int k = std::clamp(key, 1, 2000) - 1;
    p.cylinder = k / 200;
    p.surface = (k % 200) / 20;
    p.firstKey = 200 * p.cylinder + 20 * p.surface + 1;
    for (int n = 0; n < 8; ++n)
        if (key <= sectorLastKey(p.firstKey, n)) {
            p.sector = n;
            break;
        }
    return p;
}

int sectorFirstKey(int firstKey, int sector) {
    return firstKey + 20 * sector / 8;
}

int sectorLastKey(int firstKey, int sector) {
    return sector >= 7 ? firstKey + 19 : sectorFirstKey(firstKey, sector + 1) - 1;
}

QString hashKey(const QString& part1, const QString& part2, const QString& part3) {
    return (QStringLiteral("000000") + part1 + part2 + part3).right(6);
}

QString hashSquare(const QString& key) {
    const double k = vb::Val(key);
    return values::PlainText(k * k);
}

QString hashAddress(const QString& key) {
    return (QStringLiteral("000000") + hashSquare(key)).right(6);
}

DivisionHash divisionHash(const QString& key, int prime) {
    const auto k = static_cast<long long>(vb::Val(key));
    if (prime <= 0) return {};
    return {k / prime, k % prime};
}

QString rootHashWorking(const QString& key) {
    const double sum = std::sqrt(std::fabs(vb::Val(key))) + 1;
    const double address = std::floor(sum);
    if (sum == address) return QStringLiteral(" + 1 = ") + values::PlainText(address);
    QString shown = values::NumberText(sum);
    for (int decimals = 3; decimals <= 9 && std::floor(vb::Val(shown)) != address; ++decimals)
        shown = QString::number(sum, 'f', decimals);
    return QStringLiteral(" + 1 = ") + shown + QStringLiteral(", whole part") + values::PlainText(address);
}

std::optional<BucketPlace> bucketPlace(double searchKey, double firstBucketNo, double records, double firstKey) {
    if (!(records > 0)) return std::nullopt;
    const double span = double(searchKey) - double(firstKey);
    const double whole = std::floor(span / records);
    BucketPlace b;
    b.remainder = int(span - whole * records);
    b.fraction = double(b.remainder / double(records));
    b.location = double(span / records + firstBucketNo);
    b.bucket = int(firstBucketNo + whole);
    b.place = b.remainder + 1;
    return b;
}

QString locationText(const BucketPlace& place) {
    QString text = values::Format(place.location, QStringLiteral("0.00"));
    for (int decimals = 3; decimals <= 6 && std::floor(vb::Val(text)) > double(place.bucket); ++decimals)
        text = QString::number(double(place.location), 'f', decimals);
    return text;
}

int weightedTotal(const QString& digits) {
    int total = 0;
    const auto n = digits.size();
    for (qsizetype p = 0; p < n; ++p) total += int(n - p) * std::max(0, digits.at(p).digitValue());
    return total;
}

QString remainderWorking(int total) {
    return QStringLiteral(" = %1 remainder %2").arg(total / 11).arg(total % 11);
}

QString checkDigitWorking(int total) {
    const int difference = 11 - total % 11;
    QString working = QStringLiteral("11 - %1 = %2").arg(total % 11).arg(difference);
    if (difference >= 10) working += QStringLiteral(", written ") + checkDigitText(difference % 11);
    return working;
}

int countOnes(const QString& bits) {
    return int(bits.count(u'1'));
}

QString parityBit(const QString& byteText, int mode) {
    const bool odd = countOnes(byteText) % 2 != 0;
    if (mode == 0) return odd ? QStringLiteral("1") : QStringLiteral("0");
    if (mode == 1) return odd ? QStringLiteral("0") : QStringLiteral("1");
    return {};
}

double packetPolynomial(const std::array<int, 8>& bytes, int coefficient) {
    double p = 0;
    for (const int d : bytes) p += double(double(coefficient) * d * d);
    return p;
}

}  // namespace topics::datastructures
