// The arithmetic of the data-files pages: index lookup, hashed addresses, bucket location, modulus-11 check
// digits, parity and the packet polynomial.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace topics::datastructures {

// Where a key of 1 to 2000 lies in a pack of 10 cylinders of 10 surfaces of 20 keys, each surface 8 sectors.
struct IndexPlace {
    int cylinder = 0, surface = 0, sector = 0;
    int firstKey = 1;  // the surface's first key
};
IndexPlace indexPlace(int key);
// The first and last key of sector n (0 to 7) of a surface starting at firstKey: the 20 keys in key order.
int sectorFirstKey(int firstKey, int sector);
int sectorLastKey(int firstKey, int sector);

// A record key of three random parts as six digits with leading zeros, and its address by squaring: the last six
// digits of the square.
QString hashKey(const QString& part1, const QString& part2, const QString& part3);
QString hashSquare(const QString& key);
QString hashAddress(const QString& key);
// The division method: the key divided by a prime, the remainder is the address (0 to prime - 1), the quotient
// shown in the working.
struct DivisionHash {
    long long quotient = 0, remainder = 0;
};
DivisionHash divisionHash(const QString& key, int prime);
// The square-root method's working after the root: " + 1 = " and the sum, then, where the root is not whole, the
// whole part that is the address. The sum carries the decimals that keep it below the next whole number.
QString rootHashWorking(const QString& key);

// A record's bucket and its place in the bucket: the whole part of (key - first key) / records counted on from the
// first bucket, and the remainder plus one. Empty when a bucket holds no records.
struct BucketPlace {
    double location = 0;  // (key - first key) / records + first bucket
    double fraction = 0;  // the fractional part of (key - first key) / records
    int remainder = 0;   // fraction × records, the records before this one in its bucket
    int bucket = 0;
    int place = 1;
};
std::optional<BucketPlace> bucketPlace(double searchKey, double firstBucketNo, double records, double firstKey);
// The location as the worked line shows it: two decimals, or more where rounding to two would reach the next
// bucket (125.97, 125.9999), so its whole part is always the bucket.
QString locationText(const BucketPlace& place);

// The weighted total of a digit text (the rightmost digit weight 1, the next 2, ...) and its modulus-11 check
// digit: 11 less the remainder of the total divided by 11, so that the total plus the check digit divides by 11; a
// remainder of 0 gives 11, written 0, and a remainder of 1 gives 10, written X.
int weightedTotal(const QString& digits);
inline int checkDigit(const QString& digits) {
    return (11 - weightedTotal(digits) % 11) % 11;
}
// The check digit as it is written: 0 to 9, or X for 10.
inline QString checkDigitText(int check) {
    return check == 10 ? QStringLiteral("X") : QString::number(check);
}
// The working from a weighted total: "= 17 remainder 5", and "11 - 5 = 6" (with ", written 0" or ", written X"
// where the difference is 11 or 10).
QString remainderWorking(int total);
QString checkDigitWorking(int total);

// The parity bit of a byte text for parity mode 0 (even), 1 (odd); mode 2 (none) gives an empty text.
QString parityBit(const QString& byteText, int mode);
int countOnes(const QString& bits);

// The packet polynomial: the coefficient times each byte squared, summed.
double packetPolynomial(const std::array<int, 8>& bytes, int coefficient);

}  // namespace topics::datastructures
