// Whole-number factor work of the number windows.
#include "topics/numbers/Factors.h"

#include "platform/vb/Vb.h"

#include <QStringList>
#include <cmath>

namespace topics::numbers {

namespace {

QString timesJoin(const std::vector<int64_t>& factors) {
    QStringList parts;
    for (int64_t f : factors) parts << QString::number(f);
    return parts.join(QStringLiteral(" ") + vb::Chr(215) + QStringLiteral(" "));
}

}  // namespace

int64_t SmallestPrimeFactor(int64_t value) {
    if (value < 2) return value;
    for (int64_t i = 2; i * i <= value; ++i)
        if (value % i == 0) return i;
    return value;
}

std::vector<int64_t> divisorsOf(int64_t n) {
    std::vector<int64_t> out;
    for (int64_t i = 1; i <= n; ++i)
        if (n % i == 0) out.push_back(i);
    return out;
}

std::vector<int64_t> divisorFactorTable(int64_t n, int lastPosition) {
    std::vector<int64_t> table(size_t(lastPosition < 0 ? 1 : lastPosition + 1), 0);
    size_t count = 0;
    for (int64_t d : divisorsOf(n)) {
        ++count;
        if (lastPosition < 0)
            table.push_back(SmallestPrimeFactor(d));
        else if (count < table.size())
            table[count] = SmallestPrimeFactor(d);
    }
    return table;
}

std::vector<int64_t> distinctPrimes(const std::vector<int64_t>& table) {
    std::vector<int64_t> primes;
    int64_t last = 0;
    for (size_t k = 2; k < table.size(); ++k)
        if (table[k] > last) {
            primes.push_back(table[k]);
            last = table[k];
        }
    return primes;
}

std::vector<int64_t> productFactors(int64_t n, const std::vector<int64_t>& primes) {
    std::vector<int64_t> factors;
    int64_t product = 1, rest = n;
    size_t m = primes.size();
    while (product != n && m > 0) {
        const int64_t p = primes[m - 1];
        if (p > 1 && rest % p == 0) {
            rest /= p;
            factors.push_back(p);
            product *= p;
        } else {
            --m;
        }
    }
    return factors;
}

QString productLine(int64_t n, const std::vector<int64_t>& factors) {
    // 1 is the product of no primes and reads as itself, as every other product line reads "factors = n"; 0 is no
    // product of primes at all.
    if (factors.empty() && n == 1) return QStringLiteral("1 = 1");
    if (factors.empty()) return QStringLiteral("= ") + QString::number(n);
    return timesJoin(factors) + QStringLiteral(" = ") + QString::number(n);
}

CommonMultiple commonMultipleSearch(double a, double b, int multiples) {
    CommonMultiple r;
    for (int i = 1; i <= multiples; ++i) {
        r.x = a * i;
        // The one multiple of b that can meet a × i; the first i that meets gives the smallest j too.
        const double j = b == 0 ? 1 : std::round(r.x / b);
        if (j >= 1 && j <= multiples && b * j == r.x) {
            r.y = b * j;
            r.found = true;
            return r;
        }
    }
    r.y = b * multiples;
    return r;
}

int highestCommonDivisor(int64_t a, int64_t b, int limit) {
    // Every number divides 0: two zeros have no highest common divisor.
    if (a == 0 && b == 0) return 0;
    int h = 0;
    for (int i = 1; i <= limit; ++i)
        if (a % i == 0 && b % i == 0) h = i;
    return h;
}

std::vector<int> commonFactors(int64_t a, int64_t b, int limit) {
    std::vector<int> out;
    for (int i = 1; i <= limit; ++i)
        if (i <= a && i <= b && a % i == 0 && b % i == 0) out.push_back(i);
    return out;
}

QString smallFactorEntry(int k) {
    if (k < 2 || SmallestPrimeFactor(k) == k) return {};
    std::vector<int64_t> factors;
    for (int64_t rest = k; rest > 1;) {
        const int64_t p = SmallestPrimeFactor(rest);
        factors.push_back(p);
        rest /= p;
    }
    return QStringLiteral(" = ") + timesJoin(factors);
}

}  // namespace topics::numbers
