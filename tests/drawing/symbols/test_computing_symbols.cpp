// Computing-equipment symbols: each stays inside its stated extent, the disk's platters and the scanner's tag.
#include <QtTest>

#include "../DrawingFixture.h"
#include "drawing/symbols/ComputingEquipment.h"
#include "platform/vb/Vb.h"

#include <functional>

using namespace drawing::symbols;
using drawingtest::makePicture;
using picture::DrawOp;

namespace {

using Draw = std::function<void(int x, int y)>;

// One symbol with its fixed arguments bound in, so that symbols with different signatures can all
// be drawn through the same call with just an anchor.
struct ExtentCase {
    const char* name;
    Draw draw;
    // The extent from the anchor: left, top, right, bottom offsets.
    QRectF extent;
};

// Takes four edges, whereas the four-number QRectF constructor takes a width and a height.
// from(-20, 0, 80, 60) is 100 wide and 60 high and starts 20 left of the anchor.
QRectF from(double left, double top, double right, double bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Built once at the first call and then kept, so the index that a data row carries means the same
// case when the test fetches it.
const std::vector<ExtentCase>& extentCases() {
    static const std::vector<ExtentCase> cases = {
        {"ModemSymbol", [](int x, int y) { ModemSymbol(x, y); }, from(0, 0, 85, 20)},
        {"PrinterSymbol", [](int x, int y) { PrinterSymbol(x, y); }, from(-20, 0, 80, 60)},
        {"DesktopComputerSymbol", [](int x, int y) { DesktopComputerSymbol(x, y, "PC"); }, from(0, 0, 120, 115)},
        {"MainframeSymbol", [](int x, int y) { MainframeSymbol(x, y); }, from(-3, -5, 79, 80)},
        {"HardDiskSymbol", [](int x, int y) { HardDiskSymbol(x, y, 1); }, from(-50, 32, 50, 74)},
        {"HardDiskSymbol at 1.5", [](int x, int y) { HardDiskSymbol(x, y, 1.5); }, from(-75, 41, 75, 111)},
        {"TapeDriveSymbol", [](int x, int y) { TapeDriveSymbol(x, y); }, from(-15, 0, 75, 80)},
        {"TerminalSymbol", [](int x, int y) { TerminalSymbol(x, y, "VDU"); }, from(0, 0, 120, 85)},
        {"InputOutputShape", [](int x, int y) { InputOutputShape(x, y, 12, 1, "Input"); }, from(-31, 0, 119, 60)},
        {"ShadowedProcessBox", [](int x, int y) { ShadowedProcessBox(x, y, 3, 1, "Process"); }, from(0, 0, 122, 62)},
        {"SmallComputerSymbol", [](int x, int y) { SmallComputerSymbol(x, y, "A", "B"); }, from(0, 0, 58, 46)},
        {"LocalAreaNetworkPicture", [](int x, int y) { LocalAreaNetworkPicture(x, y, 4, "Paris"); },
         from(-30, 20, 158, 146)},
        {"LocalAreaNetworkPicture, named above", [](int x, int y) { LocalAreaNetworkPicture(x, y, 4, "Paris", true); },
         from(-65, -20, 158, 146)},
        {"BarCodeScannerSymbol", [](int x, int y) { BarCodeScannerSymbol(x, y, "Scan"); }, from(0, -12, 120, 67)},
        {"DocumentShape", [](int x, int y) { DocumentShape(x, y); }, from(0, 0, 35, 48)},
        {"TapeFileSymbol", [](int x, int y) { TapeFileSymbol(x, y, "a", "b", "c"); }, from(-30, -30, 30, 30)},
        {"ThreeLineProcessBox", [](int x, int y) { ThreeLineProcessBox(x, y, "a", "b", "c"); }, from(0, 0, 100, 60)},
        {"MinicomputerSymbol", [](int x, int y) { MinicomputerSymbol(x, y); }, from(0, 0, 180, 90)},
    };
    return cases;
}

// The area an operation covers; a text only by its baseline position.
QRectF covered(const DrawOp& op) {
    // The aspect shrinks one radius and leaves the other: radius 50 gives 25 by 50 at aspect 2,
    // and 50 by 25 at aspect 0.5. An arc is judged by its whole ellipse. Lines and boxes may run
    // in any direction, so their corners are put in order.
    switch (op.kind) {
        case DrawOp::Circle: {
            const double rx = op.aspect > 1 ? op.radius / op.aspect : op.radius;
            const double ry = op.aspect > 1 ? op.radius : op.radius * op.aspect;
            return QRectF(op.p1.x() - rx, op.p1.y() - ry, 2 * rx, 2 * ry);
        }
        case DrawOp::Text:
            return QRectF(op.p1.x(), op.p1.y(), 0, 0);
        default:
            return QRectF(op.p1, op.p2).normalized();
    }
}

}  // namespace

class TestComputingSymbols : public QObject {
    Q_OBJECT
    std::unique_ptr<picture::PictureBox> box;

private slots:
    // makePicture() also resets the drawing context, so an offset or scale set by one row does not
    // carry over to the next.
    void init() { box = makePicture(); }
    void cleanup() {
        // CurrentPicture does not own the picture. It is cleared first so that it never points to
        // a deleted one.
        drawing::CurrentPicture = nullptr;
        box.reset();
    }

    void insideExtent_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("yScale");
        for (size_t i = 0; i < extentCases().size(); ++i) {
            QTest::newRow(extentCases()[i].name) << int(i) << 1.0;
            QTest::newRow(qPrintable(QString(extentCases()[i].name) + " scaled")) << int(i) << 1.28;
        }
    }
    void insideExtent() {
        QFETCH(int, index);
        QFETCH(double, yScale);
        const ExtentCase& c = extentCases()[size_t(index)];
        // Set after init(), which has put both back to their defaults.
        drawing::YScale = yScale;
        drawing::XOffset = 10;
        constexpr int x = 200, y = 100;
        // The scanner's tag lands anywhere along its top: draw it often.
        for (int run = 0; run < 20; ++run) c.draw(x, y);
        // The vertical scale applies to anchor and extent together, while the offset is added to x
        // unscaled. For ModemSymbol at 1.28 the allowed area runs from 209 to 296 across and from
        // 127 to 154.6 down.
        const QRectF e = c.extent;
        // Thick lines reach one unit past their ends.
        const QRectF allowed(QPointF(x + 10 + e.left() - 1, (y + e.top()) * yScale - 1),
                             QPointF(x + 10 + e.right() + 1, (y + e.bottom()) * yScale + 1));
        // With an empty log the loop below would check nothing and pass.
        QVERIFY(!box->drawLog().empty());
        for (const DrawOp& op : box->drawLog()) {
            const QRectF r = covered(op);
            // covered() gives a text no size, so it is judged by its height on the picture only.
            if (op.kind == DrawOp::Text) {
                QVERIFY2(r.top() >= allowed.top() && r.top() <= allowed.bottom(), qPrintable(op.text));
                continue;
            }
            // Lines are rectangles of no width or height: compare the corners.
            QVERIFY2(allowed.contains(r.topLeft()) && allowed.contains(r.bottomRight()),
                     qPrintable(drawingtest::describeShape(op)));
        }
    }

    void diskPlatters_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<double>>("centres");
        // The lowest platter lies 60 times the scale below the anchor, and the others follow
        // upwards in fixed steps of 7. Scale 1 gives 160, 153, 146; scale 1.5 starts at 190 and
        // has five. The order counts too, as whole lists are compared.
        QTest::newRow("scale 1") << 1.0 << QList<double>{160, 153, 146};
        QTest::newRow("scale 1.5") << 1.5 << QList<double>{190, 183, 176, 169, 162};
    }
    void diskPlatters() {
        QFETCH(double, scale);
        QFETCH(QList<double>, centres);
        HardDiskSymbol(300, 100, scale);
        QList<double> discs;
        // Keeps only discs filled with palette colour 11 that start at angle 0, which leaves out
        // outlines, other fills and arcs starting elsewhere.
        for (const DrawOp& op : box->drawLog())
            if (op.kind == DrawOp::Circle && op.fillStyle == picture::FillSolid &&
                op.fillColour == drawing::paletteColour(11) && op.start == 0)
                discs << op.p1.y();
        QCOMPARE(discs, centres);
    }

    // insideExtent() would also pass for a symbol that is too small; this test requires the edges
    // to be reached. From anchor (55, 10) the 120 by 115 extent gives 55 to 175 across, unscaled,
    // and 10 * 1.28 = 12.8 to 125 * 1.28 = 160 down.
    void desktopScaled() {
        drawing::YScale = 1.28;
        DesktopComputerSymbol(55, 10, "PC");
        // The starting values lie far outside the picture, so the first figure replaces them all,
        // and a log without figures fails the checks.
        double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
        for (const DrawOp& op : box->drawLog()) {
            if (op.kind == DrawOp::Text) continue;
            const QRectF r = covered(op);
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
            left = std::min(left, r.left());
            right = std::max(right, r.right());
        }
        QCOMPARE(left, 55.0);
        QCOMPARE(right, 175.0);
        // The vertical edges are products with 1.28, so a small rounding error is allowed.
        QVERIFY(qAbs(top - 12.8) < 0.01);
        QVERIFY(qAbs(bottom - 160) < 0.01);
    }
};

QTEST_MAIN(TestComputingSymbols)
#include "test_computing_symbols.moc"
