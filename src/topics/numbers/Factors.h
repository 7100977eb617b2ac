// Whole-number factor work of the number windows: divisors, smallest prime factors, the distinct primes of a
// number, its product line, common multiples and common divisors. No widgets.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace topics::numbers {

// The smallest prime factor of value: the second of its divisors counted from 1 upward. A value with fewer than two
// divisors (1, 0, a negative value) comes back unchanged.
int64_t SmallestPrimeFactor(int64_t value);

// The divisors of n in ascending order (none for n below 1).
std::vector<int64_t> divisorsOf(int64_t n);

// Position k (from 1) holds the smallest prime factor of the k-th divisor of n; position 0 is unused. With a last
// position, divisors beyond it are not recorded and the table has exactly last + 1 positions; without one (-1) every
// divisor is recorded.
std::vector<int64_t> divisorFactorTable(int64_t n, int lastPosition = -1);

// The distinct-prime scan over positions 2 onward: each entry greater than the last one taken is a new prime, so the
// distinct prime factors of the table's number come out once each, ascending.
std::vector<int64_t> distinctPrimes(const std::vector<int64_t>& table);

// The factors of the product line: from the largest of the distinct primes down, each as often as it divides n.
// Stops when the product reaches n or the primes run out.
std::vector<int64_t> productFactors(int64_t n, const std::vector<int64_t>& primes);
// The product line's text: the factors joined by " × ", then " = " and n ("= n" alone when there is no factor).
QString productLine(int64_t n, const std::vector<int64_t>& factors);

// The common multiple search: for i = 1 to multiples the multiple a × i against b × j for j = 1 to multiples; the
// first pair that meets is the lowest common multiple. Without a meeting x is multiples × a and y multiples × b.
struct CommonMultiple {
    bool found = false;
    double x = 0;  // a × i
    double y = 0;  // b × j
};
CommonMultiple commonMultipleSearch(double a, double b, int multiples = 100);

// The highest i from 1 to limit that divides both a and b (0 when none does, and for a and b both 0).
int highestCommonDivisor(int64_t a, int64_t b, int limit = 1000);

// The divisors of a up to limit that also divide b, ascending.
std::vector<int> commonFactors(int64_t a, int64_t b, int limit);

// A composite number's entry in the table of small factorisations: " = " and its prime factors ascending, each as
// often as it divides k, joined by " × "; empty for a prime (or a k below 2).
QString smallFactorEntry(int k);

}  // namespace topics::numbers
