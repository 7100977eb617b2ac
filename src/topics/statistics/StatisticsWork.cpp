// The statistics of the data-analysis pages, worked in the precision each page shows them in.
#include "topics/statistics/StatisticsWork.h"
#include "values/Constants.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace topics::statistics {

double round2(double value) {
    if (!std::isfinite(value)) return value;
    return double(vb::roundHalfEven(double(value) * 100.0) / 100.0);
}

int roundEven(double value) {
    return std::isfinite(value) ? int(vb::roundHalfEven(value)) : 0;
}

std::array<int16_t, 10> countValues(std::span<const int16_t> values) {
    std::array<int16_t, 10> counts{};
    for (int16_t v : values)
        if (v >= 0 && v <= 9) ++counts[size_t(v)];
    return counts;
}

Averages frequencyAverages(std::span<const int16_t, 10> counts) {
    Averages a;
    int largest = 0;
    for (int v = 0; v < 10; ++v) {
        const int f = counts[size_t(v)];
        a.sumX += double(v);
        a.sumF += double(f);
        a.sumFX += double(f * v);
        if (f >= largest) {
            largest = f;
            a.mode = v;
        }
    }
    for (int v = 0; v < 10; ++v)
        if (counts[size_t(v)] == largest) a.modes.push_back(v);
    if (a.sumF != 0) a.mean = a.sumFX / a.sumF;
    a.estimatedMedian = (2 * a.mean + double(a.mode)) / 3;
    return a;
}

QString modesText(const std::vector<int>& modes) {
    QString out;
    for (size_t i = 0; i < modes.size(); ++i) {
        if (i > 0) out += i + 1 == modes.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        out += QString::number(modes[i]);
    }
    return out;
}

double middleMedian(std::span<const int16_t> sorted) {
    if (sorted.size() < 51) return 0;
    return (double(sorted[49]) + double(sorted[50])) / 2;
}

Deviations standardDeviation(std::span<const double, 12> values) {
    Deviations d;
    for (double v : values) d.total += v;
    d.mean = round2(d.total / 12);
    for (size_t k = 0; k < 12; ++k) {
        d.deviations[k] = round2(values[k] - d.mean);
        d.squares[k] = d.deviations[k] * d.deviations[k];
        d.sumSquares += d.squares[k];
    }
    d.variance = d.sumSquares / 12;
    d.deviation = std::sqrt(double(d.variance));
    return d;
}

std::array<double, 51> curveTable() {
    std::array<double, 51> y{};
    const double pi = double(values::kPi);
    const double sigma = 14, mean = 50;
    for (int k = 1; k <= 50; ++k)
        y[size_t(k)] = double(3500 * (1 / std::sqrt(sigma * sigma * 2 * pi)) *
                             std::exp(-(k - mean) * (k - mean) / (sigma * sigma + sigma * sigma)));
    return y;
}

double sliceFactor(int total) {
    return total == 0 ? 0.0 : double(360.0 / total);
}

namespace {

// The factor to the given decimals, halves away from zero, trailing zeros dropped.
QString factorToDecimals(double factor, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const QString s = values::PlainText(std::round(double(factor) * scale) / scale).trimmed();
    return s.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + s : s;
}

}  // namespace

QString sliceFactorText(std::span<const int16_t, 10> slices) {
    int total = 0;
    for (int16_t v : slices) total += v;
    const double factor = sliceFactor(total);
    QString text = factorToDecimals(factor, 4);
    for (int decimals = 5; decimals <= 12; ++decimals) {
        const double shown = text.toDouble();
        const bool works = std::all_of(slices.begin(), slices.end(), [&](int16_t v) {
            return values::Format(double(v) * shown, QStringLiteral("0.0")) == workedSliceAngle(v, total);
        });
        if (works) break;
        text = factorToDecimals(factor, decimals);
    }
    return text;
}

QString workedSliceAngle(int value, int total) {
    return values::Format(total == 0 ? 0.0 : 360.0 * double(value) / double(total), QStringLiteral("0.0"));
}

std::array<int, 10> sliceAngles(std::span<const int16_t, 10> values) {
    std::array<int, 10> angles{};
    long total = 0;
    for (int16_t v : values) total += v;
    if (total <= 0) return angles;
    // Whole-number arithmetic: each share is 360 * value / total, its remainder out of total.
    std::array<long, 10> remainders{};
    int given = 0;
    for (size_t i = 0; i < 10; ++i) {
        const long share = 360L * values[i];
        angles[i] = int(share / total);
        remainders[i] = share % total;
        given += angles[i];
    }
    std::array<size_t, 10> order{};
    std::iota(order.begin(), order.end(), size_t(0));
    // Largest remainder first; equal remainders in slice order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return remainders[a] > remainders[b]; });
    for (size_t k = 0; k < 10 && given < 360; ++k, ++given) ++angles[order[k]];
    return angles;
}

std::array<int, 10> sectorEnds(std::span<const int16_t, 10> values) {
    std::array<int, 10> ends = sliceAngles(values);
    std::partial_sum(ends.begin(), ends.end(), ends.begin());
    return ends;
}

Reduced reducedFraction(int n, int d) {
    int num = n, den = d;
    for (int i = 1; i <= d; ++i)
        if (n % i == 0 && d % i == 0) {
            num = n / i;
            den = d / i;
        }
    return {num, den, num != n && den != d};
}

Reduced reducedEighths(int n) {
    return reducedFraction(n, 8);
}

QString diceRatioText(int successes, int throws, double dice) {
    if (throws == 0) return QStringLiteral(" 0");
    const float r = float(successes) / float(throws);
    if (dice < 5) return QStringLiteral(" ") + values::GeneralText(r);
    return QStringLiteral(" ") + values::GeneralText(QString::number(double(r), 'g', 4).toDouble());
}

std::array<std::array<int, 2>, 4> quarterRanges(std::span<const int16_t, 48> descending) {
    std::array<std::array<int, 2>, 4> out{};
    for (size_t g = 0; g < 4; ++g) out[g] = {descending[12 * g], descending[12 * g + 11]};
    return out;
}

std::array<double, 3> quartiles(std::span<const int16_t, 48> descending) {
    std::array<double, 3> q{};
    for (size_t k = 0; k < 3; ++k) q[k] = (double(descending[35 - 12 * k]) + double(descending[36 - 12 * k])) / 2;
    return q;
}

Classes classIntervals(double range) {
    Classes c;
    const double w = range / 10;
    for (size_t k = 0; k < 10; ++k) {
        c.upper[k] = roundEven(w * double(k + 1));
        c.lower[k] = k == 0 ? 1 : c.upper[k - 1] + 1;
    }
    return c;
}

std::array<int, 10> classCounts(std::span<const int16_t> values, const Classes& classes) {
    std::array<int, 10> counts{};
    for (int16_t v : values)
        for (size_t k = 0; k < 10; ++k)
            if (classes.lower[k] <= v && v <= classes.upper[k]) {
                ++counts[k];
                break;
            }
    return counts;
}

int16_t normalishValue(double range, std::span<const double, 4> fractions) {
    if (!(range >= 1)) return 0;
    const double mean = (fractions[0] + fractions[1] + fractions[2] + fractions[3]) / 4;
    return int16_t(std::clamp(std::floor(range * mean) + 1, 1.0, std::floor(range)));
}

std::array<int, 10> cumulativeCounts(const std::array<int, 10>& counts) {
    std::array<int, 10> out{};
    double c = 0;
    for (size_t k = 0; k < 10; ++k) {
        c += double(counts[k]);
        out[k] = roundEven(c);
    }
    return out;
}

double boxPlotScale(const std::array<int, 5>& fiveValues) {
    const int sum = std::accumulate(fiveValues.begin(), fiveValues.end(), 0);
    return sum == 0 ? 0.0 : 1100.0 / double(sum);
}

double exactValue(double lower, double upper, double r) {
    return lower + (upper - lower) * r;
}

double roundedValue(double lower, double upper, double r) {
    return std::floor(lower + (upper + 1 - lower) * r);
}

std::optional<WholeLimits> wholeLimits(double lower, double upper) {
    const bool reversed = lower > upper;
    const double low = reversed ? std::floor(lower) : std::ceil(lower);
    const double high = reversed ? std::ceil(upper) : std::floor(upper);
    if (reversed ? low < high : low > high) return std::nullopt;
    return WholeLimits{low, high};
}

double areaFromMean(double z) {
    return 0.5 * std::erf(z / values::kSqrt2);
}

Sampling sampling(std::span<const int16_t> sales, double tolerance) {
    Sampling s;
    const int n = int(sales.size());
    if (n == 0) return s;
    double sum = 0;
    for (int16_t v : sales) sum += double(v);
    s.mean = sum / double(n);
    for (int16_t v : sales) {
        const double d = double(v) - double(s.mean);
        s.sumSquares += double(d * d);
    }
    s.deviation = std::sqrt(s.sumSquares / double(n));
    s.rootN = std::sqrt(double(n));
    // With no spread the division by the deviation fails: P, the area and the probability are not worked (a 0%
    // would be a result of dividing by 0).
    if (s.deviation != 0) {
        const double p = tolerance * s.rootN / s.deviation;
        if (std::isfinite(p)) {
            s.p = p;
            s.worked = true;
        }
    }
    if (!s.worked) return s;
    s.area = areaFromMean(s.p);
    s.probability = values::NumberText(2 * s.area * 100) + QStringLiteral("%");
    return s;
}

Correlation correlation(std::span<const double> x, std::span<const double> y) {
    Correlation c;
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        c.sumX += x[i];
        c.sumY += y[i];
        c.sumX2 += double(double(x[i]) * x[i]);
        c.sumY2 += double(double(y[i]) * y[i]);
        c.sumXY += x[i] * y[i];
        c.sumXplusY += x[i] + y[i];
        const double s = double(x[i]) + y[i];
        c.sumXplusY2 += double(s * s);
    }
    const double nf = double(n);
    const double spread = double(nf * c.sumX2 - c.sumX * c.sumX) * double(nf * c.sumY2 - c.sumY * c.sumY);
    if (spread > 0) {
        const double r = double(nf * c.sumXY - c.sumX * c.sumY) / std::sqrt(spread);
        if (std::isfinite(r)) c.r = double(r);
    }
    return c;
}

MovingAverage movingAverage(std::span<const double> values, int weeks, int points) {
    MovingAverage m;
    const int last = std::min(weeks, int(values.size()) - 1);
    if (last < 0) return m;
    m.sums.assign(size_t(last) + 1, 0.0);
    // A week no window is centred on has no moving average: it is left out of the averaged line, not given the
    // week's own data, which would show the raw swings at the ends as if they were smoothed.
    m.averages.assign(size_t(last) + 1, std::numeric_limits<double>::quiet_NaN());
    if (points < 1) return m;
    for (int i = points; i <= last; ++i) {
        double s = 0;
        for (int j = i - points + 1; j <= i; ++j) s += values[size_t(j)];
        m.sums[size_t(i)] = s;
        m.averages[size_t(i - points / 2)] = round2(s / double(points));
    }
    return m;
}

Trend seasonalTrend(std::span<const double> values) {
    Trend t;
    const int n = int(values.size());
    for (int x = 0; x < n; ++x) {
        const double y = values[size_t(x)];
        t.sumY += y;
        t.sumXY += double(x) * y;
        t.sumX += double(x);
        t.sumX2 += double(x * x);
    }
    const double nf = double(n);
    const double denominator = nf * t.sumX2 - t.sumX * t.sumX;
    // The intercept, the trend and the deviations all follow the exact slope; only the page rounds.
    if (denominator != 0) t.m = (nf * t.sumXY - t.sumX * t.sumY) / denominator;
    if (n > 0) t.c = (t.sumY - t.m * t.sumX) / nf;
    t.trend.assign(size_t(n) + 1, 0.0);
    t.deviations.assign(size_t(n) + 1, 0.0);
    std::array<int, 4> held{};
    for (int x = 0; x <= n; ++x) {
        t.trend[size_t(x)] = x == 0 ? t.c : t.m * double(x) + t.c;
        if (x < n) {
            t.deviations[size_t(x)] = values[size_t(x)] - t.trend[size_t(x)];
            t.quarterSums[size_t(x % 4)] += t.deviations[size_t(x)];
            ++held[size_t(x % 4)];
        }
    }
    for (size_t q = 0; q < 4; ++q)
        if (held[q] > 0) t.corrections[q] = t.quarterSums[q] / double(held[q]);
    return t;
}

}  // namespace topics::statistics
