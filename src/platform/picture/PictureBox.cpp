// The picture surface: drawing into a persistent image in logical units, and the draw log.
#include "platform/picture/PictureBox.h"

#include "platform/picture/PictureRecord.h"
#include "platform/vb/Vb.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QSet>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace picture {

namespace {
constexpr int kDotsPerMeter96 = 3780;  // 96 dpi, whatever the screen
const char* const kDragMime = "application/x-voltarune-picture";

// An image of the picture's format and resolution whose pixels are still to be written.
QImage blankImage(int w, int h, double ratio = 1) {
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.setDotsPerMeterX(kDotsPerMeter96);
    img.setDotsPerMeterY(kDotsPerMeter96);
    img.setDevicePixelRatio(ratio);
    return img;
}

QImage makeImage(int w, int h, const QColor& fill) {
    QImage img = blankImage(w, h);
    img.fill(fill);
    return img;
}

const QImage& metricsDevice() {
    static const QImage device = makeImage(1, 1, Qt::white);
    return device;
}

Qt::BrushStyle hatch(int fillStyle) {
    switch (fillStyle) {
        case 0:
            return Qt::SolidPattern;
        case 2:
            return Qt::HorPattern;
        case 3:
            return Qt::VerPattern;
        case 4:
            return Qt::FDiagPattern;
        case 5:
            return Qt::BDiagPattern;
        case 6:
            return Qt::CrossPattern;
        case 7:
            return Qt::DiagCrossPattern;
        default:
            return Qt::NoBrush;
    }
}

QPainter::CompositionMode composition(int mode) {
    switch (mode) {
        case MaskNotPen:
            return QPainter::RasterOp_NotSourceAndDestination;
        case XorPen:
            return QPainter::RasterOp_SourceXorDestination;
        case NotXorPen:
            return QPainter::RasterOp_NotSourceXorDestination;
        case MergePen:
            return QPainter::RasterOp_SourceOrDestination;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

// The digits 0 to 9 of one font as glyphs. Where every digit has the same advance and no pair of digits is kerned
// (a font's tabular figures), the glyphs of a number stand at whole multiples of that advance: the number is
// measured and drawn without laying it out.
struct DigitGlyphs {
    bool checked = false;
    bool usable = false;
    QRawFont font;
    std::array<quint32, 10> glyph{};
    qreal advance = 0;
    qreal y = 0;
    QGlyphRun::GlyphRunFlags flags;
};

// Metrics of one font at 96 dpi, with the widths of the texts measured in it. Measuring shapes the text, and pages
// measure the same captions and numbers again on every redraw.
struct FontMetricsEntry {
    explicit FontMetricsEntry(const QFont& f) : font(f), metrics(f, &metricsDevice()), ascent(metrics.ascent()) {}
    QFont font;
    QFontMetricsF metrics;
    qreal ascent;
    QHash<QString, qreal> widths;
    // The glyphs of texts printed in the font more than once, laid out at their second print: pages print the same
    // digits and captions again and again, and laying a text out costs far more than drawing its glyphs, while a
    // text printed once is drawn whole at no more cost than its layout.
    QHash<QString, QList<QGlyphRun>> glyphs;
    QSet<QString> printedOnce;
    DigitGlyphs digits;
};

struct FontKey {
    QString name;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.name, k.size, k.bold, k.italic, k.underline);
}

// Bounds the memory of texts measured once (numbers that change with every value).
constexpr qsizetype kMaxCachedWidths = 20000;

int mouseButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int shiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

QString mappedFontFamily(const QString& programFontName) {
    const QString n = programFontName.trimmed().toLower();
    if (n == u"arial" || n == u"helvetica") return QStringLiteral("Liberation Sans");
    if (n == u"times new roman" || n == u"times") return QStringLiteral("Liberation Serif");
    if (n == u"courier new" || n == u"courier") return QStringLiteral("Liberation Mono");
    // Widths decide every layout: MS Sans Serif is as narrow as Arial, Tahoma a condensed Verdana, and DejaVu Sans
    // has Verdana's widths.
    if (n == u"ms sans serif") return QStringLiteral("Liberation Sans");
    if (n == u"tahoma") return QStringLiteral("DejaVu Sans Condensed");
    if (n == u"verdana" || n == u"ms serif") return QStringLiteral("DejaVu Sans");
    if (n == u"symbol") return QStringLiteral("DejaVu Sans");
    return QStringLiteral("DejaVu Sans");
}

namespace {

// A long drawing (a curve of thousands of segments) grows its record in one step to room for the longest the
// program draws: only the entries written are ever touched, and none is copied again on the way.
constexpr std::size_t kLongRecord = 4096, kLongestRecord = std::size_t(1) << 17;

template <class Entry>
void makeRoom(std::vector<Entry>& log) {
    if (log.size() == log.capacity() && log.size() >= kLongRecord && log.size() < kLongestRecord)
        log.reserve(kLongestRecord);
}

// A record this long is looked through for what later drawing hides; after that, each time it has doubled.
constexpr std::size_t kCompactFrom = 8192;
// The erasing boxes one look-through compares against: far more than any page draws.
constexpr std::size_t kMostCovers = 256;
// During a page's drawing a record is looked through only beyond this length: an opening (the longest draws some
// 25,000 entries) never waits for it, and the drawing that follows (a tick, a step) does it.
constexpr std::size_t kPageDrawingBound = 8 * kCompactFrom;
int pageDrawings = 0;

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent), compactAt_(kCompactFrom) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    image_ = makeImage(1, 1, backColour_);
}

PictureBox::~PictureBox() {
    finishDrawing();
}

void PictureBox::finishDrawing() const {
    if (painter_) {
        flushLines();
        painter_.reset();
    }
    painterFont_ = nullptr;
    penKey_.reset();
}

void PictureBox::flushLines() const {
    if (pendingLines_.empty()) return;
    painter_->drawLines(pendingLines_.data(), int(pendingLines_.size()));
    pendingLines_.clear();
}

const QImage& PictureBox::image() const {
    finishDrawing();
    unpack();
    return image_;
}

void PictureBox::pack() {
    finishDrawing();
    // The spelled-out log is made again from the record when it is next asked for.
    std::vector<DrawOp>().swap(log_);
    if (isPacked() || image_.format() != QImage::Format_RGB32 || image_.isNull()) return;
    const auto* pixels = reinterpret_cast<const quint32*>(image_.constBits());
    const qsizetype count = qsizetype(image_.width()) * image_.height();
    // Rows of 32-bit pixels have no padding, so the image is one run of pixels.
    if (image_.bytesPerLine() != image_.width() * 4) return;
    QByteArray out;
    const qsizetype limit = count * 4 / 2;  // a picture that packs badly stays as it is
    for (qsizetype i = 0; i < count;) {
        const quint32 pixel = pixels[i];
        qsizetype run = 1;
        while (i + run < count && pixels[i + run] == pixel) ++run;
        const quint32 pair[2] = {quint32(run), pixel};
        out.append(reinterpret_cast<const char*>(pair), sizeof pair);
        if (out.size() > limit) return;
        i += run;
    }
    packed_ = out;
    packedSize_ = image_.size();
    packedRatio_ = image_.devicePixelRatio();
    image_ = QImage();
}

QImage PictureBox::unpacked() const {
    QImage img = blankImage(packedSize_.width(), packedSize_.height(), packedRatio_);
    auto* pixels = reinterpret_cast<quint32*>(img.bits());
    const qsizetype count = qsizetype(img.width()) * img.height();
    const auto* pairs = reinterpret_cast<const quint32*>(packed_.constData());
    const qsizetype pairCount = packed_.size() / qsizetype(2 * sizeof(quint32));
    qsizetype at = 0;
    for (qsizetype k = 0; k < pairCount && at < count; ++k) {
        const qsizetype run = std::min<qsizetype>(pairs[2 * k], count - at);
        std::fill_n(pixels + at, run, pairs[2 * k + 1]);
        at += run;
    }
    return img;
}

void PictureBox::unpack() const {
    if (!isPacked()) return;
    image_ = unpacked();
    packed_.clear();
}

QPainter& PictureBox::painter() {
    QPainter& p = openPainter();
    flushLines();
    // The operation sets up its own pen and brush: the next keyed primitive sets its pen again.
    penKey_.reset();
    return p;
}

QPainter& PictureBox::penPainter(const QColor& colour) {
    QPainter& p = openPainter();
    flushLines();
    preparePainter(p, colour);
    return p;
}

QPainter& PictureBox::openPainter() {
    blank_ = false;
    if (!painter_) {
        unpack();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void PictureBox::setPixelGeometry(int left, int top, int w, int h) {
    setGeometry(left, top, std::max(w, 0), std::max(h, 0));
    ensureImage();
}
void PictureBox::setPixelWidth(int w) {
    setPixelGeometry(x(), y(), w, height());
}
void PictureBox::setPixelHeight(int h) {
    setPixelGeometry(x(), y(), width(), h);
}

void PictureBox::setScaleWidth(double w) {
    if (w == 0) vb::raise(vb::ErrorCode::InvalidProperty);
    scaleWidth_ = w;
    scaleWidthSet_ = true;
}
void PictureBox::setScaleHeight(double h) {
    if (h == 0) vb::raise(vb::ErrorCode::InvalidProperty);
    scaleHeight_ = h;
    scaleHeightSet_ = true;
}

void PictureBox::setBackColor(const QColor& c) {
    if (c != backColour_) blank_ = false;
    backColour_ = c;
    Cls();
}

namespace {
double ratioOverride = 0;
}

double pixelRatioOverride() {
    return ratioOverride;
}

void PictureBox::setPixelRatioOverride(double ratio) {
    ratioOverride = ratio > 0 ? ratio : 0;
}

double PictureBox::drawingPixelRatio() const {
    if (ratioOverride > 0) return ratioOverride;
    return std::max(1.0, devicePixelRatioF());
}

void PictureBox::ensureImage(bool keep) {
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    // Within one drawing the screen's pixel ratio stays as it was: only a new size needs the full look.
    if (painter_ && drawnSize_ == QSize(w, h)) return;
    const double ratio = drawingPixelRatio();
    const QSize device(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)));
    const QSize held = isPacked() ? packedSize_ : image_.size();
    const double heldRatio = isPacked() ? packedRatio_ : image_.devicePixelRatio();
    if (held == device && heldRatio == ratio) {
        drawnSize_ = QSize(w, h);
        return;
    }
    finishDrawing();
    drawnSize_ = QSize(w, h);
    // An image about to be cleared needs only room.
    if (!keep) {
        packed_.clear();
        image_ = blankImage(device.width(), device.height(), ratio);
        blank_ = false;
        return;
    }
    unpack();
    // A resized picture keeps what it shows at its top-left, as a persistent bitmap does. On a high-density
    // screen the image holds device pixels, while every drawing operation still works in the widget's pixels.
    QImage grown = makeImage(device.width(), device.height(), backColour_);
    grown.setDevicePixelRatio(ratio);
    // A blank picture shows its background all over, as the new image already does.
    if (!blank_) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

QPointF PictureBox::toUnits(const QPointF& px) const {
    return {px.x() * unitsPerPixelX() + scaleLeft_, px.y() * unitsPerPixelY() + scaleTop_};
}

QFont pictureFont(const QString& name, double size, bool bold, bool italic, bool underline) {
    QFont f(mappedFontFamily(name));
    f.setPointSizeF(size > 0 ? size : 1);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QFont PictureBox::currentFont() const {
    return pictureFont(FontName, FontSize, FontBold, FontItalic, FontUnderline);
}

PictureBox::RecordPen PictureBox::currentPen(const QColor& colour) const {
    return {colour, FillColor, FillStyle, DrawWidth, DrawStyle, DrawMode};
}

void PictureBox::RecordPen::spellOut(DrawOp& op) const {
    op.colour = colour;
    op.fillColour = fillColour;
    op.fillStyle = fillStyle;
    op.width = width;
    op.style = style;
    op.mode = mode;
}

DrawOp PictureBox::baseOp(DrawOp::Kind kind, const QColor& colour) const {
    DrawOp op;
    op.kind = kind;
    currentPen(colour).spellOut(op);
    return op;
}

void PictureBox::setHatchBrush(QPainter& p, Qt::BrushStyle brush) const {
    p.setBrush(QBrush(FillColor, brush));
    // The next primitive sets its own brush again.
    penKey_.reset();
}

void PictureBox::preparePainter(QPainter& p, const QColor& colour) const {
    // Long drawings are thousands of primitives in one colour and pen: the painter keeps them until they change.
    const PenKey key{colour.rgba(), DrawWidth, DrawStyle, DrawMode};
    if (penKey_ && *penKey_ == key) return;
    flushLines();
    penKey_ = key;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen(colour);
    pen.setWidth(std::max(DrawWidth, 1));
    if (DrawWidth <= 1) {
        switch (DrawStyle) {
            case Dash:
                pen.setStyle(Qt::DashLine);
                break;
            case Dot:
                pen.setStyle(Qt::DotLine);
                break;
            case DashDot:
                pen.setStyle(Qt::DashDotLine);
                break;
            case DashDotDot:
                pen.setStyle(Qt::DashDotDotLine);
                break;
            case Transparent:
                pen.setStyle(Qt::NoPen);
                break;
            default:
                pen.setStyle(Qt::SolidLine);
                break;
        }
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(composition(DrawMode));
}

void PictureBox::Cls() {
    ensureImage(false);
    finishDrawing();
    // A packed picture about to be cleared needs only room, not its old pixels.
    if (isPacked()) {
        image_ = blankImage(packedSize_.width(), packedSize_.height(), packedRatio_);
        packed_.clear();
        blank_ = false;
    }
    // An image showing nothing but its background is clear already.
    if (!blank_) image_.fill(backColour_);
    blank_ = true;
    record_.clear();
    recordPens_.clear();
    wholeOps_.clear();
    log_.clear();
    compactAt_ = kCompactFrom;
    setProperty(kUnrecordedProperty, QVariant());
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    scheduleUpdate();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& colour, bool box, bool fill) {
    ensureImage();
    // The commonest primitive by far: its entry is its ends and its pen, mostly the pen of the line before.
    const RecordPen pen = currentPen(colour);
    if (recordPens_.empty() || !(recordPens_.back() == pen)) recordPens_.push_back(pen);
    makeRoom(record_);
    record_.push_back({{x1, y1},
                       {x2, y2},
                       quint32(recordPens_.size() - 1),
                       fill ? DrawOp::FilledBox : box ? DrawOp::Box : DrawOp::Line});
    recordGrew();
    const QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    if (!box && !fill) {
        // Lines in one pen wait to be stroked together: the painter sets up its stroker once for all of them, and
        // strokes each exactly as it would alone. A plain line along a row or a column is filled at once instead.
        if (!fillAxisLine(a, b, colour)) {
            preparePainter(openPainter(), colour);
            pendingLines_.emplace_back(a, b);
            if (pendingLines_.size() >= kLongRecord) flushLines();
        }
    } else {
        QPainter& p = penPainter(colour);
        if (fill) {
            p.fillRect(QRectF(a, b).normalized().adjusted(0, 0, 1, 1), colour);
        } else if (box) {
            const Qt::BrushStyle brush = hatch(FillStyle);
            if (brush != Qt::NoBrush) setHatchBrush(p, brush);
            p.drawRect(QRectF(a, b).normalized());
        }
    }
    CurrentX = x2;
    CurrentY = y2;
    scheduleUpdate();
}

bool PictureBox::fillAxisLine(const QPointF& a, const QPointF& b, const QColor& colour) {
    // Stroking a line costs a blend call for every pixel, and so does filling a column through the painter: the
    // pixels are written as they are. Only a solid, opaque line drawn over what is there, wholly inside an image
    // of device-independent pixels held by this picture alone, qualifies.
    const bool vertical = a.x() == b.x(), horizontal = a.y() == b.y();
    if (vertical == horizontal || DrawWidth > 1 || (DrawStyle != Solid && DrawStyle != InsideSolid) ||
        composition(DrawMode) != QPainter::CompositionMode_SourceOver || colour.alpha() != 255)
        return false;
    unpack();
    if (image_.devicePixelRatio() != 1 || !image_.isDetached() ||
        (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32 &&
         image_.format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const double right = image_.width() - 1, bottom = image_.height() - 1;
    auto inside = [&](const QPointF& q) { return q.x() >= 0 && q.x() <= right && q.y() >= 0 && q.y() <= bottom; };
    if (!inside(a) || !inside(b)) return false;
    // The stroker works in 1/64 pixel: the line covers the pixel the truncated position falls in, across, and
    // along, from the start's pixel to the pixel half a pixel beyond the end (its square cap). A line shorter than
    // a pixel is left to the stroker.
    auto sixtyFourths = [](double v) { return int(v * 64); };
    const int across = sixtyFourths(vertical ? a.x() : a.y()) >> 6;
    int from = sixtyFourths(vertical ? a.y() : a.x()), to = sixtyFourths(vertical ? b.y() : b.x());
    if (from > to) std::swap(from, to);
    if (to - from < 64) return false;
    const int length = vertical ? image_.height() : image_.width();
    const int first = from >> 6, last = std::min(((to + 64) >> 6) - 1, length - 1);
    // Lines waiting in another pen were drawn before this one; those in this pen give the same pixels either way.
    const PenKey key{colour.rgba(), DrawWidth, DrawStyle, DrawMode};
    if (painter_ && (!penKey_ || !(*penKey_ == key))) flushLines();
    const QRgb pixel = colour.rgba();
    // The image is this picture's alone, so writing it leaves it where the painter draws.
    blank_ = false;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    if (vertical) {
        for (int row = first; row <= last; ++row) reinterpret_cast<QRgb*>(bits + row * stride)[across] = pixel;
    } else {
        QRgb* line = reinterpret_cast<QRgb*>(bits + across * stride);
        std::fill(line + first, line + last + 1, pixel);
    }
    return true;
}

void PictureBox::LineTo(double x2, double y2, const QColor& colour) {
    Line(CurrentX, CurrentY, x2, y2, colour);
}

void PictureBox::Circle(double x, double y, double radius, const QColor& colour, double start, double end,
                        double aspect, bool hasAngles) {
    drawCircle(x, y, radius, colour, start, end, aspect, hasAngles, false);
}

void PictureBox::CircleUnderRim(double x, double y, double radius, const QColor& colour, double start, double end,
                                double aspect, bool hasAngles) {
    drawCircle(x, y, radius, colour, start, end, aspect, hasAngles, true);
}

void PictureBox::RimmedCircle(double x, double y, double radius, const QColor& colour, const QColor& rim, double start,
                              double end, double aspect, bool hasAngles) {
    drawCircle(x, y, radius, colour, start, end, aspect, hasAngles, true, &rim);
}

void PictureBox::drawCircle(double x, double y, double radius, const QColor& colour, double start, double end,
                            double aspect, bool hasAngles, bool rimFollows, const QColor* rim) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || !std::isfinite(aspect))
        vb::raise(vb::ErrorCode::Overflow);
    const double twoPi = 2 * M_PI;
    if (hasAngles && (std::fabs(start) > twoPi + 1e-9 || std::fabs(end) > twoPi + 1e-9))
        vb::raise(vb::ErrorCode::InvalidCall);
    ensureImage();
    DrawOp op = baseOp(DrawOp::Circle, colour);
    op.p1 = {x, y};
    op.radius = radius;
    op.aspect = aspect;
    op.start = hasAngles ? start : 0;
    op.end = hasAngles ? end : 0;
    op.startRadius = hasAngles && start < 0;
    op.endRadius = hasAngles && end < 0;

    const QPointF c = toPixels(x, y);
    double rx, ry;
    const double rpx = std::fabs(radius) / std::fabs(unitsPerPixelX() == 0 ? 1 : unitsPerPixelX());
    if (aspect > 1) {
        ry = rpx;
        rx = rpx / aspect;
    } else {
        rx = rpx;
        ry = rpx * std::fabs(aspect);
    }
    const QRectF rect(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    const Qt::BrushStyle brush = hatch(FillStyle);
    if (rim) {
        // The rim's outline is the figure's own, so one call fills the figure and strokes the rim over it, as the
        // two would one after the other. A combining pen, an arc or an unfilled figure goes the two-call way.
        const bool oneCall = composition(DrawMode) == QPainter::CompositionMode_SourceOver && brush != Qt::NoBrush &&
                             (!hasAngles || (op.startRadius && op.endRadius));
        if (!oneCall) {
            drawCircle(x, y, radius, colour, start, end, aspect, hasAngles, true);
            const int fill = FillStyle;
            FillStyle = FillTransparent;
            drawCircle(x, y, radius, *rim, start, end, aspect, hasAngles, false);
            FillStyle = fill;
            return;
        }
        QPainter& p = penPainter(*rim);
        setHatchBrush(p, brush);
        if (!hasAngles) {
            p.drawEllipse(rect);
        } else {
            const double a0 = std::fabs(start), a1 = std::fabs(end);
            double span = a1 - a0;
            if (span <= 0) span += twoPi;
            p.drawPie(rect, int(std::lround(a0 * 180.0 / M_PI * 16)), int(std::lround(span * 180.0 / M_PI * 16)));
        }
        const int fill = FillStyle;
        FillStyle = FillTransparent;
        DrawOp rimOp = baseOp(DrawOp::Circle, *rim);
        FillStyle = fill;
        rimOp.p1 = op.p1;
        rimOp.radius = op.radius;
        rimOp.aspect = op.aspect;
        rimOp.start = op.start;
        rimOp.end = op.end;
        rimOp.startRadius = op.startRadius;
        rimOp.endRadius = op.endRadius;
        record(std::move(op));
        record(std::move(rimOp));
        CurrentX = x;
        CurrentY = y;
        scheduleUpdate();
        return;
    }
    {
        QPainter& p = penPainter(colour);
        // Stroking costs as much as filling: an outline the rim that follows draws over is left out, unless the pens
        // combine with what is there.
        if (rimFollows && composition(DrawMode) == QPainter::CompositionMode_SourceOver) {
            p.setPen(Qt::NoPen);
            penKey_.reset();
        }
        if (!hasAngles) {
            if (brush != Qt::NoBrush) setHatchBrush(p, brush);
            p.drawEllipse(rect);
        } else {
            const double a0 = std::fabs(start), a1 = std::fabs(end);
            double span = a1 - a0;
            if (span <= 0) span += twoPi;
            const int startSixteenths = int(std::lround(a0 * 180.0 / M_PI * 16));
            const int spanSixteenths = int(std::lround(span * 180.0 / M_PI * 16));
            if (op.startRadius && op.endRadius) {
                if (brush != Qt::NoBrush) setHatchBrush(p, brush);
                p.drawPie(rect, startSixteenths, spanSixteenths);
            } else {
                p.drawArc(rect, startSixteenths, spanSixteenths);
                if (op.startRadius) p.drawLine(c, c + QPointF(rx * std::cos(a0), -ry * std::sin(a0)));
                if (op.endRadius) p.drawLine(c, c + QPointF(rx * std::cos(a1), -ry * std::sin(a1)));
            }
        }
    }
    record(std::move(op));
    CurrentX = x;
    CurrentY = y;
    scheduleUpdate();
}

void PictureBox::PSet(double x, double y, const QColor& colour) {
    ensureImage();
    DrawOp op = baseOp(DrawOp::Point, colour);
    op.p1 = {x, y};
    const QPointF c = toPixels(x, y);
    {
        QPainter& p = painter();
        p.setCompositionMode(composition(DrawMode));
        if (DrawWidth <= 1) {
            p.setPen(colour);
            p.setBrush(Qt::NoBrush);
            p.drawPoint(c);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            const double r = DrawWidth / 2.0;
            p.drawEllipse(c, r, r);
        }
    }
    record(std::move(op));
    CurrentX = x;
    CurrentY = y;
    scheduleUpdate();
}

void PictureBox::Polygon(const QPolygonF& corners, const QColor& colour) {
    for (const QPointF& c : corners)
        if (!std::isfinite(c.x()) || !std::isfinite(c.y())) vb::raise(vb::ErrorCode::Overflow);
    ensureImage();
    DrawOp op = baseOp(DrawOp::Polygon, colour);
    const QRectF bounds = corners.boundingRect();
    op.p1 = bounds.topLeft();
    op.p2 = bounds.bottomRight();
    op.points = corners;
    QPolygonF pixels;
    pixels.reserve(corners.size());
    for (const QPointF& c : corners) pixels.append(toPixels(c.x(), c.y()));
    {
        QPainter& p = painter();
        p.setCompositionMode(composition(DrawMode));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(pixels, Qt::WindingFill);
    }
    record(std::move(op));
    scheduleUpdate();
}

QColor PictureBox::Point(double x, double y) const {
    finishDrawing();
    unpack();
    const QPoint px = (toPixels(x, y) * image_.devicePixelRatio()).toPoint();
    if (!image_.rect().contains(px)) return QColor();
    return image_.pixelColor(px);
}

namespace {
// The fonts measured this run; emptied when the application ends, while fonts can still be released.
struct MetricsCache {
    QHash<FontKey, std::shared_ptr<FontMetricsEntry>> fonts;
    FontKey lastKey;
    FontMetricsEntry* last = nullptr;
};

MetricsCache& metricsCache() {
    static MetricsCache* cache = [] {
        auto* c = new MetricsCache;
        qAddPostRoutine([] {
            metricsCache().fonts.clear();
            metricsCache().last = nullptr;
        });
        return c;
    }();
    return *cache;
}

FontMetricsEntry& metricsEntry(FontKey key) {
    MetricsCache& cache = metricsCache();
    if (cache.last && key == cache.lastKey) return *cache.last;
    std::shared_ptr<FontMetricsEntry>& entry = cache.fonts[key];
    if (!entry) entry = std::make_shared<FontMetricsEntry>(pictureFont(key.name, key.size, key.bold, key.italic, key.underline));
    cache.lastKey = std::move(key);
    cache.last = entry.get();
    return *cache.last;
}

FontMetricsEntry& metricsEntry(const PictureBox& box) {
    return metricsEntry(FontKey{box.FontName, box.FontSize, box.FontBold, box.FontItalic, box.FontUnderline});
}

// Whether glyphs laid out on their own draw as drawText draws the text: no decorations, and a painter that neither
// scales nor moves what it draws nor lays text out right to left.
bool drawsGlyphsAsText(const FontMetricsEntry& entry, const QPainter& p) {
    return !entry.font.underline() && !entry.font.strikeOut() && !entry.font.overline() &&
           p.transform().type() == QTransform::TxNone && p.layoutDirection() != Qt::RightToLeft && p.device() &&
           p.device()->devicePixelRatio() == 1;
}

bool digitsOnly(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c.unicode() < u'0' || c.unicode() > u'9') return false;
    return true;
}

// The font's digit glyphs, or null where its digits differ in advance, are kerned in pairs or are not one glyph
// each. Found once per font from a line holding every ordered pair of digits.
const DigitGlyphs* digitGlyphs(FontMetricsEntry& entry) {
    DigitGlyphs& d = entry.digits;
    if (d.checked) return d.usable ? &d : nullptr;
    d.checked = true;
    if (entry.font.underline() || entry.font.strikeOut() || entry.font.overline()) return nullptr;
    // Every ordered pair of digits once, each overlapping the next.
    static const QString pairs = QStringLiteral(
        "00102030405060708091121314151617181922324252627282933435363738394454647484955657585966768697787988990");
    QTextLayout layout(pairs, entry.font, &metricsDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || layout.lineCount() != 1) return nullptr;
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1) return nullptr;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    if (glyphs.size() != pairs.size() || positions.size() != pairs.size()) return nullptr;
    const qreal advance = positions.size() > 1 ? positions[1].x() - positions[0].x() : 0;
    if (!(advance > 0) || positions[0].x() != 0) return nullptr;
    std::array<bool, 10> seen{};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const size_t digit = size_t(pairs[i].unicode() - u'0');
        if (glyphs[i] == 0 || positions[i].x() != qreal(i) * advance || positions[i].y() != positions[0].y())
            return nullptr;
        if (seen[digit] && d.glyph[digit] != glyphs[i]) return nullptr;
        seen[digit] = true;
        d.glyph[digit] = glyphs[i];
    }
    if (line.naturalTextWidth() != qreal(pairs.size()) * advance) return nullptr;
    d.font = runs.front().rawFont();
    d.advance = advance;
    // The layout puts the baseline at the line's ascent, as laidOutGlyphs moves it.
    d.y = positions[0].y() - line.ascent();
    d.flags = runs.front().flags();
    d.usable = true;
    return &d;
}

// The glyphs of one line of text as drawText would place them, relative to the baseline's start; null where the
// text is drawn as a whole instead: with decorations, characters that are not printed as glyphs of one
// left-to-right line, or a painter that scales or moves what it draws.
const QList<QGlyphRun>* laidOutGlyphs(FontMetricsEntry& entry, const QString& text, const QPainter& p) {
    if (text.isEmpty() || !drawsGlyphsAsText(entry, p)) return nullptr;
    auto it = entry.glyphs.constFind(text);
    if (it == entry.glyphs.constEnd()) {
        if (!entry.printedOnce.contains(text)) {
            if (entry.printedOnce.size() >= kMaxCachedWidths) entry.printedOnce.clear();
            entry.printedOnce.insert(text);
            return nullptr;
        }
        for (QChar c : text) {
            const QChar::Direction d = c.direction();
            if (c.unicode() < 0x20 || c.category() == QChar::Separator_Line ||
                c.category() == QChar::Separator_Paragraph || d == QChar::DirR || d == QChar::DirAL ||
                d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI)
                return nullptr;
        }
        QTextLayout layout(text, entry.font, &metricsDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(p.layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid() || layout.lineCount() != 1) return nullptr;
        QList<QGlyphRun> runs = line.glyphRuns();
        // The layout puts the baseline at the line's ascent: the runs are moved onto the baseline itself.
        const qreal ascent = line.ascent();
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& at : positions) at.ry() -= ascent;
            run.setPositions(positions);
        }
        if (entry.glyphs.size() >= kMaxCachedWidths) entry.glyphs.clear();
        it = entry.glyphs.insert(text, std::move(runs));
    }
    return &*it;
}
}  // namespace

void warmUpPictureFont(const QString& name, double size, bool bold) {
    digitGlyphs(metricsEntry(FontKey{name, size, bold, false, false}));
}

namespace {

// A text's width in pixels, measured once.
qreal measuredWidth(FontMetricsEntry& entry, const QString& text) {
    if (digitsOnly(text))
        if (const DigitGlyphs* digits = digitGlyphs(entry)) return qreal(text.size()) * digits->advance;
    auto it = entry.widths.constFind(text);
    if (it == entry.widths.constEnd()) {
        if (entry.widths.size() >= kMaxCachedWidths) entry.widths.clear();
        it = entry.widths.insert(text, entry.metrics.horizontalAdvance(text));
    }
    return *it;
}

}  // namespace

double textPixelWidth(const QString& fontName, double size, bool bold, const QString& text) {
    return measuredWidth(metricsEntry(FontKey{fontName, size, bold, false, false}), text);
}

double textPixelHeight(const QString& fontName, double size, bool bold) {
    return metricsEntry(FontKey{fontName, size, bold, false, false}).metrics.height();
}

double PictureBox::TextWidth(const QString& text) const {
    return measuredWidth(metricsEntry(*this), text) * unitsPerPixelX();
}

double PictureBox::TextHeight(const QString& text) const {
    const int lines = std::max(1, int(text.count(u'\n')) + 1);
    return metricsEntry(*this).metrics.height() * lines * unitsPerPixelY();
}

void PictureBox::Print(const QString& text, bool newline) {
    ensureImage();
    DrawOp op = baseOp(DrawOp::Text, ForeColor);
    op.p1 = {CurrentX, CurrentY};
    op.text = text;
    op.fontName = FontName;
    op.fontSize = FontSize;
    op.bold = FontBold;
    op.italic = FontItalic;
    op.underline = FontUnderline;
    FontMetricsEntry& entry = metricsEntry(*this);
    {
        QPainter& p = painter();
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setBrush(Qt::NoBrush);
        if (painterFont_ != &entry) {
            p.setFont(entry.font);
            painterFont_ = &entry;
        }
        p.setPen(ForeColor);
        // The image and the metrics device both measure at 96 dpi.
        const QPointF at = toPixels(CurrentX, CurrentY);
        const QPointF baseline(at.x(), at.y() + entry.ascent);
        const DigitGlyphs* digits = digitsOnly(text) && drawsGlyphsAsText(entry, p) ? digitGlyphs(entry) : nullptr;
        if (digits) {
            QList<quint32> glyphs;
            QList<QPointF> positions;
            glyphs.reserve(text.size());
            positions.reserve(text.size());
            for (qsizetype i = 0; i < text.size(); ++i) {
                glyphs.push_back(digits->glyph[size_t(text[i].unicode() - u'0')]);
                positions.push_back(QPointF(qreal(i) * digits->advance, digits->y));
            }
            QGlyphRun run;
            run.setRawFont(digits->font);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            run.setFlags(digits->flags);
            p.drawGlyphRun(baseline, run);
        } else if (const QList<QGlyphRun>* runs = laidOutGlyphs(entry, text, p)) {
            for (const QGlyphRun& run : *runs) p.drawGlyphRun(baseline, run);
        } else {
            p.drawText(baseline, text);
        }
    }
    record(std::move(op));
    if (newline) {
        CurrentY += TextHeight(QStringLiteral("X"));
        CurrentX = scaleLeft_;
    } else {
        CurrentX += TextWidth(text);
    }
    scheduleUpdate();
}

void PictureBox::PaintPicture(const QImage& source, double x, double y, double w, double h) {
    ensureImage();
    DrawOp op = baseOp(DrawOp::Image, Qt::black);
    op.p1 = {x, y};
    const QPointF a = toPixels(x, y);
    QSizeF size = source.deviceIndependentSize();
    if (w >= 0 && h >= 0) size = QSizeF(w / unitsPerPixelX(), h / unitsPerPixelY());
    op.p2 = toUnits(a + QPointF(size.width(), size.height()));
    {
        QPainter& p = painter();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(QRectF(a, size), source);
    }
    record(std::move(op));
    scheduleUpdate();
}

void PictureBox::setImage(const QImage& img) {
    ensureImage();
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, img);
    // What is set in here is not in the record: a print of the picture falls back to this image.
    setProperty(kUnrecordedProperty, true);
    scheduleUpdate();
}

void PictureBox::record(DrawOp&& op) {
    makeRoom(record_);
    record_.push_back({op.p1, op.p2, quint32(wholeOps_.size()), op.kind});
    wholeOps_.push_back(std::move(op));
    recordGrew();
}

namespace {

bool lineLike(DrawOp::Kind kind) {
    return kind == DrawOp::Line || kind == DrawOp::Box || kind == DrawOp::FilledBox;
}

bool sameOp(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.p1.x() == b.p1.x() && a.p1.y() == b.p1.y() && a.p2.x() == b.p2.x() &&
           a.p2.y() == b.p2.y() && a.radius == b.radius && a.start == b.start && a.end == b.end &&
           a.aspect == b.aspect && a.startRadius == b.startRadius && a.endRadius == b.endRadius &&
           a.colour == b.colour && a.fillColour == b.fillColour && a.fillStyle == b.fillStyle && a.width == b.width &&
           a.style == b.style && a.mode == b.mode && a.text == b.text && a.fontName == b.fontName &&
           a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.points == b.points;
}

bool destinationFree(int mode) {
    return mode != MaskNotPen && mode != XorPen && mode != NotXorPen && mode != MergePen;
}

}  // namespace

PageDrawing::PageDrawing() {
    ++pageDrawings;
}

PageDrawing::~PageDrawing() {
    --pageDrawings;
}

void PictureBox::recordGrew() {
    if (record_.size() < compactAt_) return;
    if (pageDrawings > 0 && record_.size() < kPageDrawingBound) return;
    compactRecord();
}

// Whether the entry's pixels come out the same whatever lies under them, so drawing it again, or painting over
// it, leaves nothing of it to be seen.
bool PictureBox::paintsOver(const RecordEntry& e) const {
    if (e.kind == DrawOp::Image) return false;
    if (lineLike(e.kind)) {
        const RecordPen& pen = recordPens_[e.ref];
        const bool filled = e.kind == DrawOp::Box && pen.fillStyle != FillTransparent;
        return destinationFree(pen.mode) && pen.colour.alpha() == 255 && (!filled || pen.fillColour.alpha() == 255);
    }
    const DrawOp& op = wholeOps_[e.ref];
    // Text is always drawn over what lies under it, whatever the draw mode.
    if (e.kind == DrawOp::Text) return op.colour.alpha() == 255;
    const bool filled = e.kind == DrawOp::Circle && op.fillStyle != FillTransparent;
    return destinationFree(op.mode) && op.colour.alpha() == 255 && (!filled || op.fillColour.alpha() == 255);
}

bool PictureBox::sameEntry(const RecordEntry& a, const RecordEntry& b) const {
    if (a.kind != b.kind || a.p1.x() != b.p1.x() || a.p1.y() != b.p1.y() || a.p2.x() != b.p2.x() ||
        a.p2.y() != b.p2.y())
        return false;
    return lineLike(a.kind) ? recordPens_[a.ref] == recordPens_[b.ref] : sameOp(wholeOps_[a.ref], wholeOps_[b.ref]);
}

QRectF PictureBox::footprint(const RecordEntry& e) const {
    const QPointF a = toPixels(e.p1.x(), e.p1.y());
    if (lineLike(e.kind)) {
        const QRectF r = QRectF(a, toPixels(e.p2.x(), e.p2.y())).normalized();
        // A filled box paints exactly the area an erasing box of the same corners paints.
        if (e.kind == DrawOp::FilledBox) return r.adjusted(0, 0, 1, 1);
        const double m = std::max(recordPens_[e.ref].width, 1) / 2.0 + 1.5;
        return r.adjusted(-m, -m, m, m);
    }
    const DrawOp& op = wholeOps_[e.ref];
    const double m = std::max(op.width, 1) / 2.0 + 1.5;
    switch (e.kind) {
        case DrawOp::Circle: {
            const double rpx = std::fabs(op.radius) / std::fabs(unitsPerPixelX() == 0 ? 1 : unitsPerPixelX());
            const double rx = op.aspect > 1 ? rpx / op.aspect : rpx;
            const double ry = op.aspect > 1 ? rpx : rpx * std::fabs(op.aspect);
            return QRectF(a.x() - rx - m, a.y() - ry - m, 2 * (rx + m), 2 * (ry + m));
        }
        case DrawOp::Point:
            return QRectF(a.x() - m, a.y() - m, 2 * m, 2 * m);
        case DrawOp::Polygon:
            return QRectF(a, toPixels(e.p2.x(), e.p2.y())).normalized().adjusted(-1.5, -1.5, 1.5, 1.5);
        case DrawOp::Text: {
            const QFontMetricsF& metrics =
                metricsEntry(FontKey{op.fontName, op.fontSize, op.bold, op.italic, op.underline}).metrics;
            // The bounding rectangle covers every pixel the glyphs take, measured from the baseline.
            QRectF ink = metrics.boundingRect(op.text).translated(a.x(), a.y() + metrics.ascent());
            if (op.underline)
                ink.setBottom(std::max(ink.bottom(), a.y() + metrics.ascent() + metrics.underlinePos() +
                                                         metrics.lineWidth()));
            return ink.adjusted(-2, -2, 2, 2);
        }
        default:
            return {};
    }
}

void PictureBox::compactRecord() {
    ++compactions_;
    const std::size_t n = record_.size();
    std::vector<char> keep(n, 1), over(n, 0), repeated(n, 0);
    // The entries that paint over what lies under them, by a hash of their ends and then by position: one drawn
    // again later, the same in every respect, is hidden by that later one. One sorted vector, no allocation per
    // entry, so a compaction costs little more than a pass over the record.
    std::vector<std::pair<std::size_t, std::size_t>> byHash;
    byHash.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const RecordEntry& e = record_[k];
        if (e.kind == DrawOp::Image || !paintsOver(e)) continue;
        over[k] = 1;
        std::size_t h = qHashMulti(0, int(e.kind), e.p1.x(), e.p1.y(), e.p2.x(), e.p2.y());
        if (!lineLike(e.kind)) h = qHashMulti(h, wholeOps_[e.ref].text, wholeOps_[e.ref].radius);
        byHash.emplace_back(h, k);
    }
    std::sort(byHash.begin(), byHash.end());
    for (std::size_t a = 0; a < byHash.size();) {
        std::size_t b = a + 1;
        while (b < byHash.size() && byHash[b].first == byHash[a].first) ++b;
        for (std::size_t i = a; i + 1 < b; ++i)
            for (std::size_t j = i + 1; j < b; ++j)
                if (sameEntry(record_[byHash[i].second], record_[byHash[j].second])) {
                    repeated[byHash[i].second] = 1;
                    break;
                }
        a = b;
    }
    std::vector<QRectF> covers;
    auto covered = [&covers](const QRectF& r) {
        if (!r.isValid()) return false;
        for (const QRectF& c : covers)
            if (c.contains(r)) return true;
        return false;
    };
    for (std::size_t k = n; k-- > 0;) {
        const RecordEntry& e = record_[k];
        if (e.kind == DrawOp::Image) continue;
        // An entry drawn again later is hidden by it (if the later one is under an erasing box, so is this one).
        bool hidden = repeated[k] != 0;
        // A text's glyphs are measured only where its start lies under an erasing box at all.
        if (!hidden && !covers.empty() &&
            (e.kind != DrawOp::Text || covered(QRectF(toPixels(e.p1.x(), e.p1.y()), QSizeF(0.001, 0.001)))))
            hidden = covered(footprint(e));
        if (hidden) {
            keep[k] = 0;
            continue;
        }
        if (!over[k]) continue;
        if (e.kind == DrawOp::FilledBox && covers.size() < kMostCovers) {
            const QRectF area = footprint(e);
            if (!covered(area)) covers.push_back(area);
        }
    }
    std::vector<RecordEntry> entries;
    std::vector<RecordPen> pens;
    std::vector<DrawOp> whole;
    std::vector<int> penAt(recordPens_.size(), -1);
    for (std::size_t k = 0; k < n; ++k) {
        if (!keep[k]) continue;
        RecordEntry e = record_[k];
        if (lineLike(e.kind)) {
            int& at = penAt[e.ref];
            if (at < 0) {
                at = int(pens.size());
                pens.push_back(recordPens_[e.ref]);
            }
            e.ref = quint32(at);
        } else {
            whole.push_back(std::move(wholeOps_[e.ref]));
            e.ref = quint32(whole.size() - 1);
        }
        entries.push_back(e);
    }
    record_ = std::move(entries);
    recordPens_ = std::move(pens);
    wholeOps_ = std::move(whole);
    // The spelled-out log is made again from the record when it is next asked for.
    std::vector<DrawOp>().swap(log_);
    compactAt_ = std::max(kCompactFrom, 2 * record_.size());
}

const std::vector<DrawOp>& PictureBox::drawLog() const {
    // The record only grows between clears, so what was spelled out before stays as it was.
    log_.reserve(record_.size());
    for (std::size_t i = log_.size(); i < record_.size(); ++i) {
        const RecordEntry& e = record_[i];
        if (e.kind != DrawOp::Line && e.kind != DrawOp::Box && e.kind != DrawOp::FilledBox) {
            log_.push_back(wholeOps_[e.ref]);
            continue;
        }
        DrawOp& op = log_.emplace_back();
        op.kind = e.kind;
        op.p1 = e.p1;
        op.p2 = e.p2;
        recordPens_[e.ref].spellOut(op);
    }
    return log_;
}

std::vector<const DrawOp*> PictureBox::texts() const {
    std::vector<const DrawOp*> out;
    for (const auto& op : drawLog())
        if (op.kind == DrawOp::Text) out.push_back(&op);
    return out;
}

void PictureBox::scheduleUpdate() {
    // One repaint is asked for per drawing: asking again for every primitive costs more than the line itself.
    if (updatePending_) return;
    updatePending_ = true;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    updatePending_ = false;
    finishDrawing();
    QPainter p(this);
    p.fillRect(rect(), backColour_);
    // A picture in the background shows from a copy made for this paint; the packed form stays.
    p.drawImage(0, 0, isPacked() ? unpacked() : image_);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    ensureImage();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    pressPos_ = e->position().toPoint();
    const QPointF u = toUnits(e->position());
    if (onMouseDown)
        vb::guarded([&] { onMouseDown(mouseButton(e->button()), shiftState(e->modifiers()), u.x(), u.y()); });
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = toUnits(e->position());
    if (DragEnabled && pressed_ && (e->position().toPoint() - pressPos_).manhattanLength() > 4) {
        pressed_ = false;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(kDragMime), QByteArray::number(quintptr(this)));
        drag->setMimeData(mime);
        drag->setPixmap(QPixmap::fromImage(image()).scaled(48, 48, Qt::KeepAspectRatio));
        drag->exec(Qt::MoveAction);
        return;
    }
    if (onMouseMove)
        vb::guarded([&] { onMouseMove(mouseButton(e->button()), shiftState(e->modifiers()), u.x(), u.y()); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF u = toUnits(e->position());
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (onMouseUp) vb::guarded([&] { onMouseUp(mouseButton(e->button()), shiftState(e->modifiers()), u.x(), u.y()); });
    if (wasPressed && rect().contains(e->position().toPoint()) && onClick) vb::guarded([&] { onClick(); });
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPointF u = toUnits(e->position());
    if (onDblClick) vb::guarded([&] { onDblClick(u.x(), u.y()); });
}

void PictureBox::dragEnterEvent(QDragEnterEvent* e) {
    if (onDragDrop && e->mimeData()->hasFormat(QString::fromLatin1(kDragMime))) e->acceptProposedAction();
}

void PictureBox::dropEvent(QDropEvent* e) {
    if (!onDragDrop) return;
    auto* source = qobject_cast<PictureBox*>(e->source());
    const QPointF u = toUnits(e->position());
    vb::guarded([&] { onDragDrop(source, u.x(), u.y()); });
    e->acceptProposedAction();
}

}  // namespace picture
