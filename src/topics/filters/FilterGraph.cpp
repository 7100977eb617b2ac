// The filter pages' charts, graph-window heading and response sketches.
#include "topics/filters/FilterGraph.h"
#include "values/Constants.h"

#include "drawing/Chart.h"
#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/kit/frames/ReactiveDrawing.h"
#include "values/Units.h"

#include <array>
#include <cmath>

namespace topics::filters {

std::optional<double> decibels(double ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) return std::nullopt;
    const double db = 20 * std::log(double(ratio)) / std::log(10.0);
    if (!std::isfinite(db)) return std::nullopt;
    return db;
}

QString frequencyLabel(double hertz) {
    return values::FrequencyText(hertz, 0);
}

void writeGraphHeading(const QString& caption, std::initializer_list<HeadingLine> lines) {
    shell::PlotWindow* plot = shell::plotWindow();
    if (!plot->isLoaded()) vb::skip([&] { plot->load(); });
    vb::skip([&] { plot->setCaption(caption); });
    kit::writeGraphHeading(*plot, [&] {
        for (const HeadingLine& l : lines) kit::text(l.x, l.y, l.text, l.colour);
    });
}

void fillFilterChart(const FilterChart& chart, const std::vector<int>& pens, const QString& xTitle,
                     const QString& yTitle, int labelSpacing) {
    drawing::ChartData rows;
    for (qsizetype r = 0; r < chart.labels.size(); ++r) {
        std::vector<QVariant> row{QVariant(chart.labels[r])};
        for (const auto& s : chart.series) {
            const auto& cell = s[size_t(r)];
            row.push_back(cell ? QVariant(*cell) : QVariant());
        }
        rows.push_back(std::move(row));
    }
    std::vector<int> colours{0};
    colours.insert(colours.end(), pens.begin(), pens.end());
    colours.resize(std::max(colours.size(), chart.series.size() + 1), 0);
    const int dotted = int(chart.series.size());
    kit::fillGraphWindow([&] { kit::setSeriesPenStyle(dotted, kit::kDottedPen); });
    kit::fillGraphWindow([&] {
        drawing::FillChart(rows, colours, vb::checkedInt16((long long)rows.size()), int(chart.series.size()),
                           xTitle, yTitle, labelSpacing);
    });
}

void drawSketch(const SineSketch& s) {
    double px = s.startX, py = s.startY;
    for (int a = s.first; a <= s.last; ++a) {
        const double x = s.cx + double(a) / s.divisor;
        const double y = s.cy + s.amplitude * std::sin(-values::kRadiansPerDegree * double(a));
        kit::lineTo(px, py, x, y, s.colour);
        px = x;
        py = y;
    }
}

QString spacedTimes() {
    return kit::spacedTimes();
}

QString squared() {
    return kit::squared();
}

QString twoPiFactors(double a, double b, double result, TwoPiForm form, const QString& gap,
                     QString (*unitText)(double)) {
    const auto op = [form](double pi, const std::array<double, 2>& f) {
            switch (form) {
                case TwoPiForm::Product:
                    return 2 * pi * f[0] * f[1];
                case TwoPiForm::Reciprocal:
                    return 1 / (2 * pi * f[0] * f[1]);
                case TwoPiForm::ReciprocalRoot:
                    break;
            }
            return 1 / (2 * pi * std::sqrt(f[0] * f[1]));
    };
    const auto line = unitText ? kit::piLine<2>({a, b}, op, result, unitText) : kit::piLine<2>({a, b}, op, result);
    const QString m = kit::spacedTimes();
    return QStringLiteral("2") + m + line.pi + m + gap + line.rest.texts[0] + m + line.rest.texts[1];
}

}  // namespace topics::filters
