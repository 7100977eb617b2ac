// A picture surface with a persistent image, a logical scale, a pen and a log of everything drawn.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace picture {

// Raster draw modes the program uses, numbered as the program has always numbered them.
enum DrawMode : int {
    MaskNotPen = 3,
    XorPen = 7,
    NotXorPen = 10,
    CopyPen = 13,
    MergePen = 15,
};

// Dash styles 0 to 6 (only drawn dashed at width 1).
enum DrawStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };

// Fill styles: 0 solid, 1 transparent (none), 2 to 7 hatches.
enum FillStyle : int { FillSolid = 0, FillTransparent = 1 };

// One recorded drawing operation, in picture units with its resolved attributes.
struct DrawOp {
    enum Kind { Line, Box, FilledBox, Circle, Point, Text, Image, Polygon };
    Kind kind = Line;
    QPointF p1, p2;                               // line ends, box corners, circle centre (p1), text position (p1)
    QPolygonF points;                             // a filled polygon's corners (p1 and p2 its bounds)
    double radius = 0;                            // circles: radius in x units
    double start = 0, end = 0, aspect = 1;        // circles: arc angles in radians (0 = full circle), aspect
    bool startRadius = false, endRadius = false;  // pie radii drawn at start or end
    QColor colour;
    QColor fillColour;
    int fillStyle = FillTransparent;
    int width = 1;
    int style = Solid;
    int mode = CopyPen;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false;
};

// Maps the program's font names to the metric-compatible fonts installed with the program.
QString mappedFontFamily(const QString& programFontName);
// The font a picture prints in for the program's font name and size in points, as its drawing sets them.
QFont pictureFont(const QString& name, double size, bool bold = false, bool italic = false, bool underline = false);
// Readies what measuring and printing in a picture font first costs (its metrics and its digits' glyphs), ahead of
// the first picture that prints in it.
void warmUpPictureFont(const QString& name, double size, bool bold);
// A text's width and a line's height in pixels, in the picture font of that name, size and weight, as a picture
// printing in it measures them.
double textPixelWidth(const QString& fontName, double size, bool bold, const QString& text);
double textPixelHeight(const QString& fontName, double size, bool bold);

// While one lives (a page's drawing, above all a first opening), no picture's record is looked through for what
// later drawing hides, unless it grows far beyond any page's: the drawing that follows (a timer tick, a step) does
// it, so the record stays bounded as before.
class PageDrawing {
public:
    PageDrawing();
    ~PageDrawing();
    PageDrawing(const PageDrawing&) = delete;
    PageDrawing& operator=(const PageDrawing&) = delete;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& name = QStringLiteral("Picture1"));
    ~PictureBox() override;

    // Geometry in pixels of the parent window (the program's windows measure inner areas in pixels).
    void setPixelGeometry(int left, int top, int width, int height);
    void setPixelWidth(int width);
    void setPixelHeight(int height);
    int pixelWidth() const { return width(); }
    int pixelHeight() const { return height(); }

    // Logical scale. Until a scale has been set, logical units are pixels. Once set, a pixel resize keeps it.
    double ScaleWidth() const { return scaleWidthSet_ ? scaleWidth_ : double(width()); }
    double ScaleHeight() const { return scaleHeightSet_ ? scaleHeight_ : double(height()); }
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    void setScaleWidth(double w);
    void setScaleHeight(double h);
    void setScaleLeft(double l) { scaleLeft_ = l; }
    void setScaleTop(double t) { scaleTop_ = t; }
    bool hasLogicalWidth() const { return scaleWidthSet_; }
    bool hasLogicalHeight() const { return scaleHeightSet_; }

    // Pen position in picture units.
    double CurrentX = 0;
    double CurrentY = 0;

    // Drawing attributes.
    QColor ForeColor = Qt::black;
    int DrawWidth = 1;
    int DrawStyle = Solid;
    int DrawMode = CopyPen;
    int FillStyle = FillTransparent;
    QColor FillColor = Qt::black;
    bool FontTransparent = true;
    QString FontName = QStringLiteral("MS Sans Serif");
    double FontSize = 8;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;

    void setBackColor(const QColor& c);
    QColor BackColor() const { return backColour_; }

    // Classic operations. Coordinates in picture units.
    void Cls();
    // A line from (x1,y1) to (x2,y2); box draws a rectangle, fill fills it with the line colour.
    void Line(double x1, double y1, double x2, double y2, const QColor& colour, bool box = false, bool fill = false);
    // A line from the pen to (x2,y2).
    void LineTo(double x2, double y2, const QColor& colour);
    // Circle, arc or pie: angles in radians, a negative angle also draws the radius to it.
    void Circle(double x, double y, double radius, const QColor& colour, double start = 0, double end = 0,
                double aspect = 1.0, bool hasAngles = false);
    // The same circle, arc or pie whose outline the caller draws again at once in another opaque colour, with the
    // same pen width and style: it is recorded as Circle records it, but its own outline, which the next one covers
    // pixel for pixel, is not stroked.
    void CircleUnderRim(double x, double y, double radius, const QColor& colour, double start, double end,
                        double aspect, bool hasAngles);
    // The filled circle or pie of CircleUnderRim together with its rim in the rim colour, drawn at once: recorded as
    // the two are, with the fill style left as it was.
    void RimmedCircle(double x, double y, double radius, const QColor& colour, const QColor& rim, double start,
                      double end, double aspect, bool hasAngles);
    void PSet(double x, double y, const QColor& colour);
    // A polygon filled in the colour, without an outline (corners in picture units).
    void Polygon(const QPolygonF& corners, const QColor& colour);
    QColor Point(double x, double y) const;
    // Prints text at the pen; with newline the pen moves to the start of the next line, else after the text.
    void Print(const QString& text, bool newline = true);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("X")) const;
    // Draws another picture's image into this one (stretched to the given size in picture units).
    void PaintPicture(const QImage& image, double x, double y, double w = -1, double h = -1);

    // The persistent image: the picture's pixel size times the screen's device pixel ratio (its
    // deviceIndependentSize() is the pixel size). Reading it ends the drawing in progress.
    const QImage& image() const;
    // Ends the painter that the drawing primitives share, so the image is complete for showing, copying or printing.
    void finishDrawing() const;
    // The device pixel ratio the picture draws at: the screen's, unless a test or tool fixes one for every picture
    // (0 goes back to the screen's).
    double drawingPixelRatio() const;
    static void setPixelRatioOverride(double ratio);
    void setImage(const QImage& image);
    // Keeps the image in a compact form while its window is in the background (most of a picture is runs of one
    // colour); any later use gives back the same pixels. A picture in the form shows without unpacking for good.
    // The draw log spelled out so far is let go too (drawLog() spells it out again).
    void pack();
    bool isPacked() const { return !packed_.isEmpty(); }

    // Tool-tip text shown over the picture.
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& t) { setToolTip(t); }

    // Everything drawn since the last clear, in order; once the record has grown long, less what later drawing
    // painted over wholly (it shows nowhere and a replay of the log gives the same picture without it).
    const std::vector<DrawOp>& drawLog() const;
    std::vector<const DrawOp*> texts() const;
    // How many times the record has let go of what was painted over; between two, the log only grows at its end
    // (until the next clear).
    std::size_t recordCompactions() const { return compactions_; }

    // Mouse and drag events in picture units; handlers are set by the owning window.
    std::function<void(int button, int shift, double x, double y)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void()> onClick;
    std::function<void(double x, double y)> onDblClick;
    std::function<void(PictureBox* source, double x, double y)> onDragDrop;
    // When set, a press on the picture starts dragging it (the drop target receives this picture).
    bool DragEnabled = false;

    // Conversions between picture units and pixels of the image.
    QPointF toPixels(double x, double y) const {
        const double ux = unitsPerPixelX(), uy = unitsPerPixelY();
        return {(x - scaleLeft_) / (ux == 0 ? 1 : ux), (y - scaleTop_) / (uy == 0 ? 1 : uy)};
    }
    QPointF toUnits(const QPointF& px) const;
    double unitsPerPixelX() const { return width() > 0 ? ScaleWidth() / width() : 1.0; }
    double unitsPerPixelY() const { return height() > 0 ? ScaleHeight() / height() : 1.0; }

    // The font as set through FontName, FontSize, FontBold, FontItalic and FontUnderline, for 96 dpi.
    QFont currentFont() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    // The image at the picture's size; a resized one keeps what it showed at its top-left, unless the caller is about
    // to clear it.
    void ensureImage(bool keep = true);
    void scheduleUpdate();
    // Brings a packed image back before it is drawn on or read.
    void unpack() const;
    QImage unpacked() const;
    // The painter every primitive of one drawing shares, opened on the first of them, with every waiting line
    // stroked: painter() for an operation that sets up its own pen, penPainter() with the pen set up for a colour.
    QPainter& painter();
    QPainter& penPainter(const QColor& colour);
    // The shared painter as it is, with lines still waiting to be stroked.
    QPainter& openPainter();
    void flushLines() const;
    // A solid one-pixel line along a row or a column of the image, filled as the pixels the stroker would set;
    // false (nothing drawn) where the line is any other.
    bool fillAxisLine(const QPointF& a, const QPointF& b, const QColor& colour);
    void preparePainter(QPainter& p, const QColor& colour) const;
    void setHatchBrush(QPainter& p, Qt::BrushStyle brush) const;
    void drawCircle(double x, double y, double radius, const QColor& colour, double start, double end, double aspect,
                    bool hasAngles, bool rimFollows, const QColor* rim = nullptr);
    DrawOp baseOp(DrawOp::Kind kind, const QColor& colour) const;

    mutable QImage image_;
    // The packed image: runs of (count, pixel), with the image's size and pixel ratio.
    mutable QByteArray packed_;
    QSize packedSize_;
    double packedRatio_ = 1;
    // Opening a painter costs more than drawing one short line, so a drawing keeps one open until the image is read.
    mutable std::unique_ptr<QPainter> painter_;
    // The picture's size in pixels when its image was last found to fit it.
    QSize drawnSize_;
    // The colour, width, style and mode the painter's pen was last set up for by preparePainter.
    struct PenKey {
        QRgb colour;
        int width, style, mode;
        bool operator==(const PenKey&) const = default;
    };
    mutable std::optional<PenKey> penKey_;
    // The font the painter was last given by Print (an entry of the metrics cache), null until then.
    mutable const void* painterFont_ = nullptr;
    // Lines of the current pen, in pixels, not yet stroked (see Line).
    mutable std::vector<QLineF> pendingLines_;
    QColor backColour_ = Qt::white;
    // The image holds nothing but the background colour: nothing was drawn since it was last cleared.
    mutable bool blank_ = true;
    double scaleWidth_ = 0, scaleHeight_ = 0, scaleLeft_ = 0, scaleTop_ = 0;
    bool scaleWidthSet_ = false, scaleHeightSet_ = false;
    // The record, compact: a line or box is its ends and one of the few pens a drawing uses; every other operation
    // is kept whole. drawLog() spells entries out as they are asked for (a long curve is tens of thousands of lines).
    struct RecordPen {
        QColor colour, fillColour;
        int fillStyle, width, style, mode;
        bool operator==(const RecordPen&) const = default;
        void spellOut(DrawOp& op) const;
    };
    RecordPen currentPen(const QColor& colour) const;
    struct RecordEntry {
        QPointF p1, p2;
        quint32 ref;  // lines and boxes: the pen; other kinds: the whole operation
        DrawOp::Kind kind;
    };
    void record(DrawOp&& op);
    // A page that draws over itself (a timer, a step button, typing) would grow its record without end: past a
    // bound, what later drawing wholly paints over is dropped from it. The picture itself stays as it is.
    void recordGrew();
    void compactRecord();
    bool paintsOver(const RecordEntry& e) const;
    bool sameEntry(const RecordEntry& a, const RecordEntry& b) const;
    // The pixels an entry can touch, with room to spare; empty when that is not known.
    QRectF footprint(const RecordEntry& e) const;
    std::size_t compactAt_;
    std::size_t compactions_ = 0;
    std::vector<RecordEntry> record_;
    std::vector<RecordPen> recordPens_;
    std::vector<DrawOp> wholeOps_;
    mutable std::vector<DrawOp> log_;
    bool updatePending_ = false;
    QPoint pressPos_;
    bool pressed_ = false;
};

}  // namespace picture
