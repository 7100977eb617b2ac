// Drawing a chart model with Qt Charts, on screen and as a picture.
#include "shell/ChartHolder.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPainter>
#include <QSet>
#include <QValueAxis>

namespace shell {

namespace {

// The chart control's pen style codes.
Qt::PenStyle penStyle(int code) {
    switch (code) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// More columns than a chart is ever wide, so thinning never shows.
constexpr int kChartColumns = 2048;

// A value-axis title of a few letters without a space: a unit symbol ("V", "mA", "dB").
bool uprightTitle(const QString& title) {
    const QString t = title.trimmed();
    return !t.isEmpty() && t.size() <= 3 && !t.contains(u' ');
}

// Paints the chart's grid lines where the chart itself laid them out, without antialiasing. The lines run along the
// axes, so antialiasing only blurs each over two pixels, and it made them the costliest part of a chart's paint: the
// chart's own grid items keep their places but have no pen, and this item draws them with the axes' grid pens.
class CrispGrid : public QGraphicsItem {
public:
    CrispGrid(QChart* chart, QPen across, QPen up) : QGraphicsItem(chart), chart_(chart), across_(across), up_(up) {
        QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] {
            prepareGeometryChange();
            // Drawn where the chart draws its grid: over the plot area's background, under the axes and series.
            if (QGraphicsItem* layer = gridLayer()) setZValue(layer->zValue());
        });
    }
    QRectF boundingRect() const override { return chart_->plotArea().adjusted(-2, -2, 2, 2); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->setRenderHint(QPainter::Antialiasing, false);
        // On screen, drawn at whole pixels, a solid line one pixel wide along a pixel row or column is that row or
        // column of pixels: filled as a rectangle, without the cost of stroking.
        const QTransform& t = painter->worldTransform();
        const bool wholePixels = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                                 t.dy() == std::floor(t.dy());
        for (QGraphicsLineItem* line : gridLines()) {
            const QLineF l(mapFromItem(line, line->line().p1()), mapFromItem(line, line->line().p2()));
            // A line up the chart belongs to the horizontal axis' grid, a line across it to the vertical axis'.
            const QPen& pen = l.dx() == 0 ? up_ : across_;
            const auto pixel = [](double v) { return std::floor(v) + 0.5; };
            const QLineF p(pixel(l.x1()), pixel(l.y1()), pixel(l.x2()), pixel(l.y2()));
            if (wholePixels && (p.dx() == 0 || p.dy() == 0) && pen.style() == Qt::SolidLine && pen.widthF() <= 1 &&
                pen.brush().style() == Qt::SolidPattern) {
                painter->fillRect(QRectF(std::min(p.x1(), p.x2()) - 0.5, std::min(p.y1(), p.y2()) - 0.5,
                                         std::fabs(p.dx()) + 1, std::fabs(p.dy()) + 1),
                                  pen.color());
                continue;
            }
            painter->setPen(pen);
            painter->drawLine(p);
        }
    }

private:
    // The chart's visible grid lines: its line items without a pen.
    std::vector<QGraphicsLineItem*> gridLines() const {
        std::vector<QGraphicsLineItem*> lines;
        const QList<QGraphicsItem*> top = chart_->childItems();
        std::vector<QGraphicsItem*> pending(top.begin(), top.end());
        while (!pending.empty()) {
            QGraphicsItem* item = pending.back();
            pending.pop_back();
            if (item == this || !item->isVisible()) continue;
            for (QGraphicsItem* child : item->childItems()) pending.push_back(child);
            if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item); line && line->pen().style() == Qt::NoPen)
                lines.push_back(line);
        }
        return lines;
    }
    // The chart's child that holds its grid lines.
    QGraphicsItem* gridLayer() const {
        const std::vector<QGraphicsLineItem*> lines = gridLines();
        if (lines.empty()) return nullptr;
        QGraphicsItem* item = lines.front();
        while (item->parentItem() && item->parentItem() != chart_) item = item->parentItem();
        return item->parentItem() == chart_ ? item : nullptr;
    }

    QChart* chart_;
    QPen across_, up_;
};

// Category labels stand as far apart as their rows: where the widest would run into the next, every label is set
// in a font small enough to leave a space between them (down to a smallest size that still reads).
void fitCategoryLabels(QCategoryAxis* axis, const QFont& font, qreal plotWidth) {
    const QStringList labels = axis->categoriesLabels();
    const qreal span = axis->max() - axis->min();
    if (labels.size() < 2 || span <= 0 || plotWidth <= 0) return;
    qreal spacing = plotWidth;
    for (qsizetype i = 1; i < labels.size(); ++i)
        spacing = std::min(spacing, (axis->endValue(labels[i]) - axis->endValue(labels[i - 1])) * plotWidth / span);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
    const qreal room = spacing - metrics.horizontalAdvance(u' ');
    QFont fitted = font;
    if (widest > room && widest > 0) {
        constexpr qreal kSmallestPoints = 6;
        fitted.setPointSizeF(std::max(kSmallestPoints, std::floor(font.pointSizeF() * room / widest * 2) / 2));
    }
    if (fitted != axis->labelsFont()) axis->setLabelsFont(fitted);
}

}  // namespace

QList<QPointF> thinnedLine(const QList<QPointF>& points, int columns) {
    if (columns < 1 || points.size() <= 4 * qsizetype(columns)) return points;
    const double left = points.front().x(), span = points.back().x() - left;
    if (!(span > 0)) return points;
    QList<QPointF> out;
    out.reserve(4 * qsizetype(columns) + 4);
    qsizetype first = 0;
    while (first < points.size()) {
        const int column = std::min(columns - 1, int((points[first].x() - left) / span * columns));
        qsizetype last = first, low = first, high = first;
        while (last + 1 < points.size() &&
               std::min(columns - 1, int((points[last + 1].x() - left) / span * columns)) == column) {
            ++last;
            if (points[last].y() < points[low].y()) low = last;
            if (points[last].y() > points[high].y()) high = last;
        }
        // In the order they are drawn, each point once.
        qsizetype keep[4] = {first, std::min(low, high), std::max(low, high), last};
        for (int k = 0; k < 4; ++k)
            if (k == 0 || keep[k] != keep[k - 1]) out.push_back(points[keep[k]]);
        first = last + 1;
    }
    return out;
}

QList<QPointF> joinedStraightRuns(const QList<QPointF>& points) {
    if (points.size() < 3) return points;
    double low = points.front().y(), high = low;
    for (const QPointF& p : points) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    // A billionth of the line's height is far below a pixel at any size the chart is drawn or printed.
    const double tolerance = 1e-9 * std::max(high - low, std::max(std::fabs(high), std::fabs(low)) * 1e-6);
    QList<QPointF> out;
    out.reserve(points.size());
    out.push_back(points.front());
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        const QPointF& from = out.back();
        const QPointF& here = points[i];
        const QPointF& next = points[i + 1];
        const double run = next.x() - from.x();
        const bool between = here.x() > from.x() && here.x() < next.x();
        if (between && run > 0 &&
            std::fabs(from.y() + (next.y() - from.y()) * (here.x() - from.x()) / run - here.y()) <= tolerance)
            continue;
        out.push_back(here);
    }
    out.push_back(points.back());
    return out;
}

drawing::ChartModel* chartOf(forms::Form* form) {
    auto* holder = dynamic_cast<ChartHolder*>(form);
    return holder ? holder->chartModel() : nullptr;
}

QChart* buildChart(const drawing::ChartModel& model) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    const int rows = std::min<int>(model.rowCount, int(model.data.size()));
    // A first column of texts labels the rows; the series follow it.
    bool labelled = false;
    for (int r = 0; r < rows && !labelled; ++r)
        if (!model.data[size_t(r)].empty() && model.data[size_t(r)][0].typeId() == QMetaType::QString) labelled = true;
    const int first = labelled ? 1 : 0;

    double low = 0, high = 0;
    bool any = false;
    for (int s = 1; s <= model.columnCount; ++s) {
        auto* series = new QLineSeries;
        QList<QPointF> points;
        points.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            const auto& row = model.data[size_t(r)];
            const size_t c = size_t(first + s - 1);
            if (c >= row.size()) continue;
            bool ok = false;
            const double v = row[c].toDouble(&ok);
            if (!ok || !std::isfinite(v)) continue;
            points.push_back(QPointF(r, v));
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
        series->replace(joinedStraightRuns(thinnedLine(points, kChartColumns)));
        // A line through a single point has no length: the point shows as a dot.
        if (points.size() == 1) series->setPointsVisible(true);
        QPen pen = series->pen();
        pen.setWidth(2);
        if (auto it = model.seriesPens.find(s); it != model.seriesPens.end()) pen.setColor(it->second);
        if (auto it = model.seriesPenStyles.find(s); it != model.seriesPenStyles.end()) pen.setStyle(penStyle(it->second));
        series->setPen(pen);
        chart->addSeries(series);
    }

    auto* xAxis = new QCategoryAxis;
    xAxis->setTitleText(model.xTitle);
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int step = model.categoryScale.automatic ? 1 : std::max(1, model.categoryScale.divisionsPerLabel);
    QSet<QString> used;
    for (int r = 0; r < rows; r += step) {
        const auto& row = model.data[size_t(r)];
        QString label = labelled && !row.empty() ? row[0].toString() : QString::number(r + 1);
        // Category labels must be unique; repeated texts get invisible padding.
        while (used.contains(label)) label += QChar(0x200B);
        used.insert(label);
        xAxis->append(label, r);
    }
    xAxis->setRange(0, std::max(1, rows - 1));
    auto* yAxis = new QValueAxis;
    if (!uprightTitle(model.yTitle)) yAxis->setTitleText(model.yTitle);
    if (any) {
        // A level line gets a band around it, wide enough to tell its ends apart at the line's own size.
        if (low == high) {
            const double pad = std::max(1.0, std::fabs(low) * 1e-3);
            low -= pad;
            high += pad;
        }
        yAxis->setRange(low, high);
        yAxis->applyNiceNumbers();
    }
    // Labels show whole: a number cut to "0.1…" reads as a different value.
    xAxis->setTruncateLabels(false);
    yAxis->setTruncateLabels(false);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    // The theme has given the axes their grid pens and label fonts once they are on the chart.
    new CrispGrid(chart, yAxis->gridLinePen(), xAxis->gridLinePen());
    QObject::connect(chart, &QChart::plotAreaChanged, xAxis, [xAxis, font = xAxis->labelsFont()](const QRectF& plot) {
        fitCategoryLabels(xAxis, font, plot.width());
    });
    xAxis->setGridLinePen(QPen(Qt::NoPen));
    yAxis->setGridLinePen(QPen(Qt::NoPen));
    if (uprightTitle(model.yTitle)) {
        // A unit symbol turned on its side reads as another sign ("V" as ">"): it stands upright at the top of the
        // value axis, just right of it and above the plot, clear of the axis labels and of the lines. Font and
        // colour are the axis title's once the chart's theme has reached the axis.
        auto* title = new QGraphicsSimpleTextItem(model.yTitle, chart);
        title->setFont(xAxis->titleFont());
        title->setBrush(xAxis->titleBrush());
        const auto place = [title](const QRectF& plot) {
            title->setPos(plot.left() + 4, plot.top() - title->boundingRect().height() - 2);
        };
        QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
        place(chart->plotArea());
    }
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(xAxis);
        s->attachAxis(yAxis);
    }
    return chart;
}

QImage renderChart(const drawing::ChartModel& model, QSize pixels, qreal scale) {
    if (pixels.width() < 1 || pixels.height() < 1) return {};
    return renderChart(buildChart(model), pixels, scale);
}

QImage renderChart(QChart* chart, QSize pixels, qreal scale) {
    QGraphicsScene scene;
    scene.addItem(chart);
    if (pixels.width() < 1 || pixels.height() < 1 || !(scale > 0)) return {};
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF laidOut(0, 0, pixels.width() / scale, pixels.height() / scale);
    chart->setGeometry(laidOut);
    // Labels fitted to the plot area lay the chart out once more.
    if (QGraphicsLayout* layout = chart->layout()) layout->activate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, pixels.width(), pixels.height()), laidOut);
    return image;
}

QImage ChartHolder::printedChartPicture(QSize pixels, qreal scale) {
    const drawing::ChartModel* model = chartModel();
    return model ? renderChart(*model, pixels, scale) : QImage();
}

}  // namespace shell
