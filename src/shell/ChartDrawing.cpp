// Charts the program draws itself.
#include "shell/ChartDrawing.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <cmath>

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

// A step of 1, 2 or 5 times a power of ten near x: the next one up when ceiling, else the nearest.
double niceNumber(double x, bool ceiling) {
    const double z = std::pow(10.0, std::floor(std::log10(x)));
    double q = x / z;
    if (ceiling)
        q = q <= 1 ? 1 : q <= 2 ? 2 : q <= 5 ? 5 : 10;
    else
        q = q < 1.5 ? 1 : q < 3 ? 2 : q < 7 ? 5 : 10;
    return q * z;
}

// A value-axis title of a few letters without a space: a unit symbol ("V", "mA", "dB").
bool uprightTitle(const QString& title) {
    const QString t = title.trimmed();
    return !t.isEmpty() && t.size() <= 3 && !t.contains(u' ');
}

}  // namespace

QFont settledFont(QFont font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

ChartFrameLook lightChartLook() {
    ChartFrameLook look;
    look.xGridPen = look.yGridPen = QPen(QColor(0xe2, 0xe2, 0xe2), 1);
    look.xLinePen = look.yLinePen = QPen(QColor(0xd6, 0xd6, 0xd6), 1);
    look.xLabels = look.yLabels = look.xTitle = look.yTitle = look.upright = QColor(0x40, 0x40, 0x44);
    return look;
}

void paintChartFrame(QPainter& painter, const ChartFrameLayout& frame, const ChartFrameLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(look.backgroundPen);
    painter.setBrush(look.background);
    painter.drawRect(frame.background);
    const QRectF plot = frame.plot;
    if (plot.isEmpty()) {
        painter.restore();
        return;
    }
    // On screen, drawn at whole pixels, a solid line one pixel wide along a pixel row or column is that row or
    // column of pixels: filled as a rectangle, without the cost of stroking.
    const QTransform& t = painter.worldTransform();
    const bool wholePixels =
        t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
    const auto pixel = [](double v) { return std::floor(v) + 0.5; };
    const auto line = [&](QLineF l, const QPen& pen) {
        if (pen.style() == Qt::NoPen) return;
        const QLineF p(pixel(l.x1()), pixel(l.y1()), pixel(l.x2()), pixel(l.y2()));
        if (wholePixels && (p.dx() == 0 || p.dy() == 0) && pen.style() == Qt::SolidLine && pen.widthF() <= 1 &&
            pen.brush().style() == Qt::SolidPattern) {
            painter.fillRect(QRectF(std::min(p.x1(), p.x2()) - 0.5, std::min(p.y1(), p.y2()) - 0.5,
                                    std::fabs(p.dx()) + 1, std::fabs(p.dy()) + 1),
                             pen.color());
            return;
        }
        painter.setPen(pen);
        painter.drawLine(p);
    };
    // The grid, then the axis lines and their ticks over its edges.
    if (look.xGrid)
        for (double x : frame.upLines) line(QLineF(x, plot.top(), x, plot.bottom()), look.xGridPen);
    if (look.yGrid)
        for (double y : frame.acrossLines) line(QLineF(plot.left(), y, plot.right(), y), look.yGridPen);
    constexpr double kTick = 4;
    if (look.xLine) {
        line(QLineF(plot.left(), plot.bottom(), plot.right(), plot.bottom()), look.xLinePen);
        for (double x : frame.upLines) line(QLineF(x, plot.bottom(), x, plot.bottom() + kTick), look.xLinePen);
    }
    if (look.yLine) {
        line(QLineF(plot.left(), plot.top(), plot.left(), plot.bottom()), look.yLinePen);
        for (double y : frame.acrossLines) line(QLineF(plot.left() - kTick, y, plot.left(), y), look.yLinePen);
    }
    for (const ChartFrameLayout::Text& text : frame.texts) {
        if (text.role == ChartFrameLayout::Upright && !look.drawUpright) continue;
        painter.setFont(text.font);
        switch (text.role) {
        case ChartFrameLayout::XLabel: painter.setPen(look.xLabels); break;
        case ChartFrameLayout::YLabel: painter.setPen(look.yLabels); break;
        case ChartFrameLayout::XTitle: painter.setPen(look.xTitle); break;
        case ChartFrameLayout::YTitle: painter.setPen(look.yTitle); break;
        case ChartFrameLayout::Upright: painter.setPen(look.upright); break;
        }
        if (text.role == ChartFrameLayout::YTitle) {
            // Read from the bottom up, turned a quarter to the left.
            painter.save();
            painter.translate(text.line.left(), text.line.bottom());
            painter.rotate(-90);
            painter.drawText(QPointF(0, text.ascent), text.text);
            painter.restore();
            continue;
        }
        painter.drawText(QPointF(text.line.left(), text.line.top() + text.ascent), text.text);
    }
    painter.restore();
}

void niceAxisRange(double& low, double& high, int& ticks) {
    const double range = niceNumber(high - low, true);
    const double step = niceNumber(range / (ticks - 1), false);
    const double from = std::floor(low / step), to = std::ceil(high / step);
    ticks = int(to - from) + 1;
    low = from * step;
    high = to * step;
}

ChartContent chartContent(const drawing::ChartModel& model) {
    ChartContent content;
    const int rows = std::min<int>(model.rowCount, int(model.data.size()));
    // A first column of texts labels the rows; the series follow it.
    bool labelled = false;
    for (int r = 0; r < rows && !labelled; ++r)
        if (!model.data[size_t(r)].empty() && model.data[size_t(r)][0].typeId() == QMetaType::QString) labelled = true;
    const int first = labelled ? 1 : 0;

    double low = 0, high = 0;
    bool any = false;
    for (int s = 1; s <= model.columnCount; ++s) {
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
        QPen pen;
        pen.setWidth(2);
        if (auto it = model.seriesPens.find(s); it != model.seriesPens.end()) pen.setColor(it->second);
        if (auto it = model.seriesPenStyles.find(s); it != model.seriesPenStyles.end()) pen.setStyle(penStyle(it->second));
        // A line through a single point has no length: the point shows as a dot.
        content.lines.push_back({points.size() == 1 ? points : joinedStraightRuns(thinnedLine(points, kChartColumns)),
                                 pen});
    }

    ChartFrameInput& in = content.frame;
    const int step = model.categoryScale.automatic ? 1 : std::max(1, model.categoryScale.divisionsPerLabel);
    QSet<QString> used;
    for (int r = 0; r < rows; r += step) {
        const auto& row = model.data[size_t(r)];
        QString label = labelled && !row.empty() ? row[0].toString() : QString::number(r + 1);
        // Category labels must be unique; repeated texts get invisible padding.
        while (used.contains(label)) label += QChar(0x200B);
        used.insert(label);
        in.categories.push_back({label, double(r)});
    }
    in.xMin = 0;
    in.xMax = std::max(1, rows - 1);
    in.xGridFrom = 0;
    // Without a value the axis keeps the library's range of 0 to 1.
    in.yMin = 0;
    in.yMax = 1;
    in.yTicks = 5;
    if (any) {
        // A level line gets a band around it, wide enough to tell its ends apart at the line's own size.
        if (low == high) {
            const double pad = std::max(1.0, std::fabs(low) * 1e-3);
            low -= pad;
            high += pad;
        }
        in.yMin = low;
        in.yMax = high;
        niceAxisRange(in.yMin, in.yMax, in.yTicks);
    }
    // The light theme's fonts: the program's font for the labels, its bold form for the titles.
    const QFont labels = settledFont(QApplication::font());
    QFont titles = labels;
    titles.setBold(true);
    in.xFont = in.yFont = labels;
    in.xTitleFont = in.yTitleFont = in.uprightFont = settledFont(titles);
    in.xTitle = model.xTitle;
    // A unit symbol turned on its side reads as another sign ("V" as ">"): it stands upright at the top of the value
    // axis instead.
    if (uprightTitle(model.yTitle))
        in.upright = model.yTitle;
    else
        in.yTitle = model.yTitle;
    in.background = QMarginsF(9, 9, 9, 9);
    in.margins = QMarginsF(20, 20, 20, 20);
    return content;
}

ChartFrameLayout paintChart(QPainter& painter, const ChartContent& content, QSizeF size) {
    ChartFrameInput in = content.frame;
    in.size = size;
    ChartFrameLayout frame = layOutChartFrame(in);
    paintChartFrame(painter, frame, lightChartLook());
    const QRectF plot = frame.plot;
    const double xSpan = in.xMax - in.xMin, ySpan = in.yMax - in.yMin;
    if (plot.isEmpty() || !(xSpan > 0) || !(ySpan > 0)) return frame;
    painter.save();
    // The lines stay inside the plot, out to the edges of the pixels it covers in part (so a line along an edge
    // shows), and no further.
    const double x1 = plot.left() - int(plot.left()), y1 = plot.top() - int(plot.top());
    const double x2 = (plot.width() + 0.5) - int(plot.width() + 0.5);
    const double y2 = (plot.height() + 0.5) - int(plot.height() + 0.5);
    painter.setClipRect(plot.adjusted(-x1, -y1, std::max(x1, x2), std::max(y1, y2)));
    const auto at = [&](const QPointF& p) {
        return QPointF(plot.left() + (p.x() - in.xMin) * (plot.width() / xSpan),
                       plot.top() + (p.y() - in.yMin) * -(plot.height() / ySpan) + plot.height());
    };
    for (const ChartLine& l : content.lines) {
        if (l.points.isEmpty() || l.pen.style() == Qt::NoPen) continue;
        painter.setPen(l.pen);
        if (l.points.size() == 1) {
            // A round mark half as wide again as the line.
            const double radius = l.pen.widthF() * 1.5;
            painter.setPen(Qt::NoPen);
            painter.setBrush(l.pen.color());
            painter.drawEllipse(at(l.points.front()), radius, radius);
            painter.setBrush(Qt::NoBrush);
            continue;
        }
        if (l.pen.style() != Qt::SolidLine) {
            // A pattern runs on along the whole line.
            QPainterPath path(at(l.points.front()));
            for (qsizetype i = 1; i < l.points.size(); ++i) path.lineTo(at(l.points[i]));
            painter.drawPath(path);
            continue;
        }
        QPointF from = at(l.points.front());
        for (qsizetype i = 1; i < l.points.size(); ++i) {
            const QPointF to = at(l.points[i]);
            painter.drawLine(from, to);
            from = to;
        }
    }
    painter.restore();
    return frame;
}

QImage renderChart(const ChartContent& content, QSize pixels, qreal scale) {
    if (pixels.width() < 1 || pixels.height() < 1 || !(scale > 0)) return {};
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintChart(painter, content, QSizeF(pixels.width() / scale, pixels.height() / scale));
    return image;
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // Round the chart's white background, the window's own colour.
    setAutoFillBackground(true);
}

void ChartView::setContent(ChartContent content) {
    content_ = std::move(content);
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    frame_ = paintChart(painter, content_, size());
}

}  // namespace shell
