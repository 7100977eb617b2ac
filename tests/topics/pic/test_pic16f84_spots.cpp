// The PIC16F84 hardware window's presses (hot-spot rows and the selected-register panel) and its port,
// prescaler, data EEPROM and oscillator pages.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "processor/Processor.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/PressAreas.h"
#include "support/TopicPages.h"
#include "topics/pic/PIC16F84Hardware.h"
#include "topics/pic/PicPageFigures.h"
#include "topics/pic/RegisterPanel.h"

#include <QPushButton>
#include <cmath>

using topics::pic::PIC16F84Hardware;

namespace {

PIC16F84Hardware* openPage(int page) {
    return testsupport::openPage<PIC16F84Hardware>(QStringLiteral("PIC16F84Hardware"), page);
}

QStringList texts(const picture::PictureBox* p) {
    QStringList out;
    if (p)
        for (const picture::DrawOp* op : p->texts()) out << op->text;
    return out;
}

// The colour of the text drawn with exactly this content at a page y (the first one found).
QColor textColour(const picture::PictureBox* p, const QString& s, double pageY) {
    for (const picture::DrawOp* op : p->texts())
        if (op->text == s && qAbs(op->p1.y() - std::nearbyint(pageY * 1.28)) < 1) return op->colour;
    return {};
}

int linesIn(const picture::PictureBox* p, int colour) {
    int n = 0;
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Line && op.colour == drawing::paletteColour(colour)) ++n;
    return n;
}

bool enter(PIC16F84Hardware* w, int index, const QString& value) {
    return testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

// A press as the user makes it, with another window's offset and scale left in force.
void press(PIC16F84Hardware* w, double x, double y, int button = 1) {
    drawing::XOffset = 0;
    drawing::YScale = 1;
    w->Picture1->onMouseDown(button, 0, x, y);
}

}  // namespace

class TestPIC16F84Spots : public QObject {
    Q_OBJECT
private slots:
    // ---- Hot-spot rows ----

    // Every drawn box of the features page opens its own explanation wherever it is pressed: at its middle and just
    // inside each corner and side a press names the box's first line, never a neighbour's and never nothing.
    void featureBoxesOpenTheirOwnText() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(17);
        QVERIFY(w);
        std::vector<picture::DrawOp> boxes;
        // The bars over the active-low bit names are filled too, but no boxes.
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::FilledBox && qAbs(op.p2.y() - op.p1.y()) > 2) boxes.push_back(op);
        QCOMPARE(int(boxes.size()), 18);
        QStringList wrong;
        for (const picture::DrawOp& b : boxes) {
            const QRectF r = QRectF(b.p1, b.p2).normalized();
            const picture::DrawOp* first = nullptr;
            for (const picture::DrawOp* t : w->Picture1->texts())
                if (r.contains(t->p1) && !t->text.trimmed().isEmpty() && (!first || t->p1.y() < first->p1.y()))
                    first = t;
            QVERIFY(first);
            const QString name = first->text.trimmed();
            const double in = 3;
            const QPointF points[] = {r.center(),
                                      r.topLeft() + QPointF(in, in),
                                      r.topRight() + QPointF(-in, in),
                                      r.bottomLeft() + QPointF(in, -in),
                                      r.bottomRight() + QPointF(-in, -in),
                                      QPointF(r.left() + in, r.center().y()),
                                      QPointF(r.right() - in, r.center().y())};
            for (const QPointF& pt : points) {
                press(w, pt.x(), pt.y());
                shell::SubTextWindow* sub = shell::subTextWindow();
                const QString shown = sub->isVisible() ? sub->Caption() : QString();
                if (!shown.startsWith(name, Qt::CaseInsensitive))
                    wrong << name + QStringLiteral(" at ") + QString::number(pt.x() - drawing::XOffset) +
                                 QStringLiteral(",") + QString::number(pt.y() / 1.28) + QStringLiteral(" shows ") +
                                 shown;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    }

    // Every drawn box, register cell and pin square opens its own text wherever it is pressed, just inside each corner
    // and side as at its middle, and a press just outside it on nothing drawn opens none.
    void drawnBoxesOpenTheirOwnText_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("boxes");
        QTest::newRow("block diagram: areas once ended short of the boxes' right and bottom edges, the I/O ports' "
                      "at its inner box") << 0 << 28;
        QTest::newRow("STATUS: bit cells once ended 2 short of their bottom and of the next cell") << 4 << 8;
        QTest::newRow("OPTION: INTEDG's area once reached into T0CS's cell") << 5 << 8;
        QTest::newRow("INTCON: bit cells once ended short of their bottom") << 6 << 8;
        QTest::newRow("data EEPROM: EECON1's cells, the registers and the memory once ended short") << 13 << 25;
        QTest::newRow("fuses: the cells once ended up to 3 short of the next cell and 2 above the bottom") << 16 << 24;
    }
    void drawnBoxesOpenTheirOwnText() {
        QFETCH(int, page);
        QFETCH(int, boxes);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        QVERIFY(w);
        const auto shownAt = [&](const QPointF& pt) {
            press(w, pt.x(), pt.y());
            return testsupport::subTextShown();
        };
        testsupport::verifyPressedBoxes(*w->Picture1, shownAt, boxes);
    }

    void pressShowsTheLastRowHit_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("block diagram, on the left edge") << 0 << 90.0 << 50.0 << 1 << "";
        QTest::newRow("block diagram, just inside")
            << 0 << 90.5 << 50.0 << 1 << QStringLiteral("Flash Program Memory 1K \u00d7 14");
        QTest::newRow("right button acts as the left")
            << 0 << 90.5 << 50.0 << 2 << QStringLiteral("Flash Program Memory 1K \u00d7 14");
        QTest::newRow("block diagram, outside every row") << 0 << 700.0 << 5.0 << 1 << "";
        QTest::newRow("status, at 141 in IRP's drawn cell (92 to 142), once a gap before RP1:RP0")
            << 4 << 176.0 << 50.0 << 1 << "IRP:";
        QTest::newRow("status, C") << 4 << 500.0 << 50.0 << 1 << "C: Carry/Borrow Bit.";
        QTest::newRow("option, at 192.5 in T0CS's drawn cell, once INTEDG's overlapping area")
            << 5 << 227.5 << 50.0 << 1 << "T0CS: TMR0 Clock Source Select bit.";
        QTest::newRow("intcon, GIE") << 6 << 150.0 << 50.0 << 1 << "GIE: Global Interrupt Enable bit.";
        QTest::newRow("eeprom, EECON1 bit 6") << 13 << 460.0 << 110.0 << 1 << "EECON1 bit6:";
        QTest::newRow("eeprom, EEADR register") << 13 << 100.0 << 160.0 << 1 << "EEADR: register.";
        QTest::newRow("fuses, CP left of the origin") << 16 << 31.0 << 50.0 << 1 << "CP: Code Protection bit.";
        QTest::newRow("fuses, WDTE above its bottom") << 16 << 546.0 << 72.5 << 1 << "WDTE: Watchdog Timer Enable bit.";
        QTest::newRow("fuses, WDTE at 57.4, inside its drawn cell down to 60, once past the area's bottom")
            << 16 << 546.0 << 73.5 << 1 << "WDTE: Watchdog Timer Enable bit.";
        QTest::newRow("fuses, below WDTE's drawn cell") << 16 << 546.0 << 78.0 << 1 << "";
        QTest::newRow("features, on the drawn SLEEP box, not the flash applications' text beside it")
            << 17 << 400.0 << 300.0 << 1 << "Wake-up from SLEEP";
        QTest::newRow("features, on the drawn OST box's left edge, not the TMR0 interrupt's text")
            << 17 << 342.0 << 130.0 << 1 << "Oscillator Start-up Timer (OST)";
        QTest::newRow("features, left of the origin") << 17 << 35.0 << 30.0 << 1 << "Wake-up from Interrupt";
        QTest::newRow("program memory has no rows") << 1 << 200.0 << 100.0 << 1 << "";
        QTest::newRow("port page has no rows") << 8 << 300.0 << 100.0 << 1 << "";
    }
    void pressShowsTheLastRowHit() {
        QFETCH(int, page);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, button);
        QFETCH(QString, caption);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        QVERIFY(w);
        // An explanation and notes left from before are gone after the press.
        shell::subTextWindow()->show();
        shell::TheoryText1 = QStringLiteral("old");
        press(w, x, y, button);
        QVERIFY(shell::TheoryText1.isEmpty());
        QCOMPARE(drawing::YScale, 1.28);
        shell::SubTextWindow* sub = shell::subTextWindow();
        QCOMPARE(sub->isVisible(), !caption.isEmpty());
        if (!caption.isEmpty()) QCOMPARE(sub->Caption(), caption);
    }

    void rowTextsReachTheWindow_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty second paragraph keeps the break")
            << 0 << 75.0 + 200 << 1.28 * 245 << QStringLiteral("Re-sets the device on power up.\n\n");
        QTest::newRow("lines joined by line feeds")
            << 6 << 35.0 + 460 << 50.0
            << QStringLiteral(
                   "1 = One of the RB7:RB4 pins changed state (must be cleared in software).\n"
                   "0 = None of the RB7:RB4 pins have changed state.\n\n");
        // The RAM is static RAM, not Flash, and a low MCLR resets the device.
        QTest::newRow("two paragraphs")
            << 17 << 70.0 + 500 << 1.28 * 80
            << QStringLiteral(
                   "Larger RAM size: the PIC16C84 has 36 RAM registers, increased to 68 in the PIC16F84.\nThe "
                   "PWRTE configuration bit has been reversed. Ensure that the programmer "
                   "has this bit set correctly.\n\nThe MCLR pin now has an on-chip filter. The input signal "
                   "on the MCLR pin will require a longer low pulse to generate a reset.");
        // 1K of program memory is 1024 words, not a thousand.
        QTest::newRow("program memory of 1024 words")
            << 0 << 75.0 + 60 << 1.28 * 40
            << QStringLiteral(
                   "The program memory holds 1024 (1K) 14-bit locations for the downloaded program. The program "
                   "counter selects the instruction to be executed, which is copied into the instruction register. "
                   "The contents change only when the device is programmed.\n\nThe device is electrically "
                   "erasable and re-programmed during development from PC software, through the serial port.");
        // The 15 µA is the data sheet's figure at 2 V with a 32 kHz clock, not with the 4 MHz one.
        QTest::newRow("supply current names its clock")
            << 0 << 75.0 + 121 << 1.28 * 306
            << QStringLiteral(
                   "The supply may lie between 2 V and 6 V. The device is made in CMOS technology: low power and "
                   "high speed.\n\nThis suits battery operation: typically 2 mA at 5 V with a 4 MHz clock, and "
                   "about 15 \u00b5A at 2 V with a 32 kHz clock.");
        // OSC2 puts out the quarter-frequency CLKOUT only in RC mode; with a crystal it is the crystal's drive.
        QTest::newRow("clock output only in RC mode")
            << 0 << 75.0 + 10 << 1.28 * 255
            << QStringLiteral(
                   "OSC1 is the clock input. In RC mode OSC2 puts out a quarter of the input frequency; with a "
                   "crystal or a ceramic resonator, connected between OSC1 and OSC2, OSC2 drives it. The clock can "
                   "come from an RC network, a crystal or a ceramic resonator, chosen by configuration fuses.\n\n");
        QTest::newRow("the EEPROM write's flag is EECON1's EEIF")
            << 17 << 70.0 + 540 << 1.28 * 40
            << QStringLiteral(
                   "There are four interrupt sources: the RB0/INT pin, a TMR0 overflow, a PORTB change on RB7:RB4 and "
                   "the completion of an EEPROM write. Each has an enable bit in INTCON and a flag bit, in INTCON too "
                   "except the EEPROM write's EEIF, which is bit 4 of EECON1; the global enable bit GIE (INTCON<7>) "
                   "is cleared on reset.\nRETFIE leaves the interrupt routine and sets GIE again.\n\n");
    }
    void rowTextsReachTheWindow() {
        QFETCH(int, page);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        press(w, x, y);
        QCOMPARE(shell::subTextWindow()->labelText(), label);
    }

    void prescalerRowListsEveryRate() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(5);
        press(w, 35 + 400, 50);
        const QStringList lines = shell::subTextWindow()->labelText().trimmed().split(u'\n');
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[0], QStringLiteral("Bit value     TMR0 Rate     WDT Rate"));
        QCOMPARE(lines[1], QStringLiteral("000") + QString(22, u' ') + "1:2" + QString(22, u' ') + "1:1");
        QCOMPARE(lines[4], QStringLiteral("011") + QString(22, u' ') + "1:16" + QString(20, u' ') + "1:8");
        QCOMPARE(lines[8], QStringLiteral("111") + QString(22, u' ') + "1:256" + QString(18, u' ') + "1:128");
    }

    // ---- The selected-register panel ----

    void registerCellPress_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("drawn");
        QTest::newRow("status at 87, in its drawn cell down to 89.6, once below its unscaled press height")
            << 100.0 << 87.0 << "SELECTED REGISTER.STATUS" << QStringList{};
        QTest::newRow("fsr just below status's drawn cell") << 100.0 << 91.0 << "SELECTED REGISTER.FSR"
                                                            << QStringList{};
        QTest::newRow("gpr at 300, low in its drawn box, once only its top line") << 200.0 << 300.0
                                                                                  << "SELECTED REGISTER.GPR"
                                                                                  << QStringList{};
        QTest::newRow("below the drawn gpr box of bank 1") << 200.0 << 372.0 << "" << QStringList{};
        QTest::newRow("on the border between the banks") << 150.0 << 80.0 << "" << QStringList{};
        QTest::newRow("status") << 100.0 << 80.0 << "SELECTED REGISTER.STATUS"
                                << QStringList{"TO", "PD", "IRP", "TO: Time-out bit.", "C: Carry/borrow bit."};
        // The PIC16F84 has no PORTC: 07h and 87h are not implemented.
        QTest::newRow("07h is not implemented") << 100.0 << 152.0 << "SELECTED REGISTER.07h"
                                                << QStringList{"Not implemented on the PIC16F84: reads as 0."};
        QTest::newRow("portb splits RB0/INT") << 100.0 << 133.0 << "SELECTED REGISTER.PORTB"
                                              << QStringList{"RB0/", "INT", "RB7", "wake-up from SLEEP mode."};
        QTest::newRow("porta splits RA4/T0CKI, the timer clock input T-zero")
            << 100.0 << 114.0 << "SELECTED REGISTER.PORTA" << QStringList{"RA4/", "T0CKI", "RA0"};
        QTest::newRow("eecon1 splits WRERR")
            << 200.0 << 171.0 << "SELECTED REGISTER.EECON1" << QStringList{"WRER", "R", "EEIF"};
        QTest::newRow("pclath joins PCL, not FSR, into the program counter")
            << 100.0 << 209.0 << "SELECTED REGISTER.PCLATH"
            << QStringList{"(high 5 bits) concatenated with PCL (lower 8 bits)."};
        QTest::newRow("intcon names T0IE and T0IF with a zero")
            << 100.0 << 226.0 << "SELECTED REGISTER.INTCON"
            << QStringList{"T0IE: TMR0 Overflow Interrupt Enable bit.", "T0IF: TMR0 Overflow Interrupt Flag bit."};
        // Each bit's line ends with its full stop, as the others do.
        QTest::newRow("intcon's INTF line ends with its full stop")
            << 100.0 << 226.0 << "SELECTED REGISTER.INTCON" << QStringList{"INTF: RB0/INT Interrupt Flag bit."};
        QTest::newRow("eecon1's EEIF line ends with its full stop")
            << 200.0 << 171.0 << "SELECTED REGISTER.EECON1"
            << QStringList{"EEIF: EEPROM Write Operation Interrupt Flag bit."};
        // Bank 1's general registers 8Ch to CFh are bank 0's 0Ch to 4Fh; 08h is EEDATA.
        QTest::newRow("gpr: 0Ch and 8Ch are one register")
            << 100.0 << 250.0 << "SELECTED REGISTER.GPR"
            << QStringList{"Addressing location 0Ch or 8Ch will access the same GPR."};
        QTest::newRow("option") << 200.0 << 37.0 << "SELECTED REGISTER.OPTION"
                                << QStringList{"RBPU", "INTE", "DG", "RBPU: PORTB Pull-up Enable bit."};
    }
    void registerCellPress() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, heading);
        QFETCH(QStringList, drawn);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(2);
        press(w, x, y);
        const QStringList t = texts(w->Picture1);
        QVERIFY(!shell::subTextWindow()->isVisible());
        if (heading.isEmpty()) {
            QVERIFY(std::none_of(t.begin(), t.end(), [](const QString& s) { return s.startsWith("SELECTED"); }));
            return;
        }
        QVERIFY2(t.contains(heading), qPrintable(t.join('|')));
        for (const QString& s : drawn) QVERIFY2(t.contains(s), qPrintable(s));
        // 07h and 87h have no description lines.
        if (heading.endsWith(QStringLiteral("07h")))
            for (const picture::DrawOp* op : w->Picture1->texts()) QVERIFY(qAbs(op->p1.x() - 350) > 0.5);
    }

    // Every drawn cell of the register map selects its register wherever it is pressed, just inside each corner and
    // side as at its middle, and a press just outside it on nothing drawn selects none.
    void registerCellsSelectThroughout() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(2);
        QVERIFY(w);
        const auto shownAt = [&](const QPointF& pt) {
            w->SelectedRegister = -1;
            press(w, pt.x(), pt.y());
            return w->SelectedRegister < 0 ? QString() : QString::number(w->SelectedRegister);
        };
        std::vector<QRectF> cells;
        for (const QRectF& r : testsupport::filledBoxes(*w->Picture1))
            if (r.left() < 300) cells.push_back(r);
        // The cells once took presses only on their top 15 pixels, 4 short of their scaled height, and the
        // general-purpose registers' 100-unit box only on its top line.
        testsupport::verifyPressedCells(cells, {}, shownAt, 26);
    }

    void panelIsPageState() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(2);
        press(w, 100, 133);  // PORTB
        press(w, 100, 226);  // INTCON replaces it
        QStringList t = texts(w->Picture1);
        QVERIFY(t.contains(QStringLiteral("SELECTED REGISTER.INTCON")));
        QVERIFY(!t.contains(QStringLiteral("8-bit wide bi-directional port.")));
        // A press outside every cell leaves the panel; a redraw keeps it.
        press(w, 600, 300);
        w->results();
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("GIE: Global Interrupt Enable bit.")));
        // Choosing the page again clears it.
        w = openPage(2);
        t = texts(w->Picture1);
        QVERIFY(std::none_of(t.begin(), t.end(), [](const QString& s) { return s.startsWith("SELECTED"); }));
    }

    void panelBitLayout_data() {
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("barred");
        QTest::addColumn<int>("strip");
        QTest::newRow("active-low bit 4") << 4 << "NOT TO" << 14 << "TO"
                                          << "" << 467 << true << 0;
        QTest::newRow("active-low bit 7") << 7 << "NOT RBPU" << 30 << "RBPU"
                                          << "" << 312 << true << 0;
        QTest::newRow("NOT only on bits 7, 4, 3") << 6 << "NOT X" << 30 << "NOT "
                                                  << "X" << 367 << false << 0;
        QTest::newRow("bit 3 split") << 3 << "WRERR" << 35 << "WRER"
                                     << "R" << 507 << false << 0;
        QTest::newRow("bit 4 of ten characters stays on one line") << 4 << "RA4/TOCKIX" << 50 << "RA4/TOCKIX"
                                                                   << "" << 467 << false << 467;
        QTest::newRow("bit 0 split") << 0 << "RB0/INT" << 40 << "RB0/"
                                     << "INT" << 667 << false << 0;
        QTest::newRow("bit 2 centred") << 2 << "WREN" << 30 << "WREN"
                                       << "" << 562 << false << 0;
        QTest::newRow("bit 1 wide text centred as 30") << 1 << "WRITE" << 44 << "WRITE"
                                                       << "" << 612 << false << 0;
        QTest::newRow("long description on a strip")
            << 7 << "Not used on PIC16F84. read as 0." << 160 << "Not used on PIC16F84. read as 0."
            << "" << 312 << false << 322;
    }
    void panelBitLayout() {
        QFETCH(int, bit);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(int, x);
        QFETCH(bool, barred);
        QFETCH(int, strip);
        const topics::pic::PanelBitText t = topics::pic::layoutPanelBit(bit, text, width);
        QCOMPARE(t.upper, upper);
        QCOMPARE(t.lower, lower);
        QCOMPARE(t.x, x);
        QCOMPARE(t.barred, barred);
        QCOMPARE(t.stripX, strip);
        if (strip) QCOMPARE(t.stripWidth, width);
    }

    // ---- Port pages ----

    void portPagesSwitchDirection_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("dataLatchCaptionX");
        QTest::newRow("RA3:RA0") << 8 << 205.0;
        QTest::newRow("RA4") << 9 << 205.0;
        QTest::newRow("RB3:RB0") << 10 << 255.0;
        QTest::newRow("RB7:RB4") << 11 << 255.0;
    }
    void portPagesSwitchDirection() {
        QFETCH(int, page);
        QFETCH(double, dataLatchCaptionX);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        w->Registers.PageSwitch = 0;
        w->results();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("As Input"));
        QVERIFY(linesIn(w->Picture1, 2) > 0);
        QCOMPARE(linesIn(w->Picture1, 12), 0);
        bool captionAt = false;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QStringLiteral("Data Latch")) captionAt = qAbs(op->p1.x() - dataLatchCaptionX) < 0.5;
        QVERIFY(captionAt);
        w->Trigger[0]->click();
        QCOMPARE(w->Registers.PageSwitch, 1);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("As Output"));
        QCOMPARE(linesIn(w->Picture1, 2), 0);
        QVERIFY(linesIn(w->Picture1, 12) > 0);
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("As Input"));
    }

    void portPageOpensWithAnyNonZeroSwitchAsInput() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(8);
        w->Registers.PageSwitch = -1;
        w = openPage(8);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("As Output"));
        w->Trigger[0]->click();
        QCOMPARE(w->Registers.PageSwitch, 0);
    }

    // ---- Prescaler ----

    void prescalerDecode_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("watchdog");
        QTest::addColumn<QString>("rate");
        for (int ps = 0; ps < 8; ++ps) {
            QTest::addRow("TMR0 %d", ps) << QString::number(ps, 16) << false
                                         << QStringLiteral("1 : ") + QString::number(2 << ps);
            QTest::addRow("WDT %d", ps) << QString::number(8 + ps, 16) << true
                                        << QStringLiteral("1 : ") + QString::number(1 << ps);
        }
        QTest::newRow("opening value") << "001C" << true << "1 : 16";
        QTest::newRow("above FFh keeps eight bits") << "0106" << false << "1 : 128";
    }
    void prescalerDecode() {
        QFETCH(QString, option);
        QFETCH(bool, watchdog);
        QFETCH(QString, rate);
        const topics::pic::PrescalerSetting s = topics::pic::prescalerSetting(option);
        QCOMPARE(s.bits.size(), 8);
        QCOMPARE(s.toWatchdog, watchdog);
        QCOMPARE(s.rate, rate);
        QCOMPARE(s.colour, watchdog ? 12 : 9);
    }

    void prescalerPage() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(12);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Assigned to WDT")));
        QCOMPARE(textColour(w->Picture1, QStringLiteral("1 : 16"), 210), drawing::paletteColour(12));
        QCOMPARE(topics::pic::prescalerPointer(12), QStringLiteral("c12r165 d15"));
        QVERIFY(enter(w, 0, QStringLiteral("06")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Assigned to TMR0")));
        QCOMPARE(textColour(w->Picture1, QStringLiteral("1 : 128"), 210), drawing::paletteColour(9));
    }

    // ---- Data EEPROM ----

    void eepromTableRows_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("first");
        QTest::newRow("00h") << 0x00 << 0x00;
        QTest::newRow("05h") << 0x05 << 0x00;
        QTest::newRow("0Ch") << 0x0C << 0x00;
        QTest::newRow("0Dh, seventh row") << 0x0D << 0x07;
        QTest::newRow("0Fh, seventh row") << 0x0F << 0x09;
        QTest::newRow("1Ch") << 0x1C << 0x16;
        QTest::newRow("38h, seventh row: 32h to 3Eh") << 0x38 << 0x32;
        QTest::newRow("39h, the last address that is the seventh row") << 0x39 << 0x33;
        // The 64-byte memory ends at 3Fh: the table shows 33h to 3Fh, not locations 40h to 45h.
        QTest::newRow("3Fh, the last row is the last byte, not 45h") << 0x3F << 0x33;
    }
    void eepromTableRows() {
        QFETCH(int, address);
        QFETCH(int, first);
        QCOMPARE(topics::pic::eepromTableFirst(address), first);
    }

    void eepromPage() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(13);
        QStringList t = texts(w->Picture1);
        QVERIFY(t.contains(QStringLiteral("16h")) && t.contains(QStringLiteral("22h")) && !t.contains("23h"));
        QCOMPARE(textColour(w->Picture1, QStringLiteral("1Ch"), 60 + 6 * 11), drawing::paletteColour(12));
        QCOMPARE(textColour(w->Picture1, QStringLiteral("2Fh"), 60 + 6 * 11), drawing::paletteColour(12));
        // A cell never written shows 00h.
        QCOMPARE(textColour(w->Picture1, QStringLiteral("00h"), 60), drawing::paletteColour(9));
        QVERIFY(w->SelectButton[1]->isEnabled());
        QVERIFY(enter(w, 1, QStringLiteral("55")));
        t = texts(w->Picture1);
        QCOMPARE(textColour(w->Picture1, QStringLiteral("55h"), 60 + 6 * 11), drawing::paletteColour(12));
        QVERIFY(t.contains(QStringLiteral("= 55h")));
        QVERIFY(enter(w, 0, QStringLiteral("3F")));
        // The table ends at the last byte, 3Fh, with the addressed row at its foot.
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("33h")));
        QCOMPARE(textColour(w->Picture1, QStringLiteral("3Fh"), 60 + 12 * 11), drawing::paletteColour(12));
        QVERIFY(!texts(w->Picture1).contains(QStringLiteral("40h")));
        QCOMPARE(w->Registers.PageSwitch, 1);
        QVERIFY(enter(w, 2, QStringLiteral("01")));
        QVERIFY(!w->SelectButton[1]->isEnabled());
        QVERIFY(enter(w, 2, QStringLiteral("00")));
        QVERIFY(w->SelectButton[1]->isEnabled());
    }

    // ---- Oscillators ----

    void crystalSteps() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(14);
        w->Registers.CrystalRow = 0;
        w->results();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Select Freq"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("68pF")));
        QCOMPARE(w->Registers.CapacitorValue, 68e-12);
        const int rowY[7] = {195, 210, 230, 245, 260, 280, 295};
        for (int step = 1; step <= 7; ++step) {
            w->Trigger[0]->click();
            QCOMPARE(w->Registers.CrystalRow, step % 7);
            const topics::pic::CrystalChoice c = topics::pic::crystalChoice(step % 7);
            QCOMPARE(c.rowY, rowY[step % 7]);
            QVERIFY(texts(w->Picture1).contains(c.frequency));
        }
        QCOMPARE(topics::pic::crystalChoice(2).farads, 100e-12);
        QCOMPARE(topics::pic::crystalChoice(4).frequency, topics::pic::crystalChoice(5).frequency);
    }

    void rcOscillator_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("farads");
        QTest::addColumn<QString>("fosc");
        QTest::addColumn<QString>("clkout");
        QTest::newRow("set-up values") << 33000.0 << 1e-08 << "3.03kHz"
                                       << "757.58Hz";
        QTest::newRow("10k and 1nF") << 10000.0 << 1e-09 << "100kHz"
                                     << "25kHz";
        QTest::newRow("3.3k and 100pF, within the 4 MHz of RC mode") << 3300.0 << 1e-10 << "3.03MHz"
                                                                      << "757.58kHz";
        // The RC mode runs only up to 4 MHz, and below 2.2 kOhm it may not run at all: no frequency is shown.
        QTest::newRow("3k and 20pF, 16.7 MHz is beyond RC mode") << 3000.0 << 2e-11 << "(see note)" << "";
        QTest::newRow("2.2k and 1pF, 455 MHz is beyond RC mode") << 2200.0 << 1e-12 << "(see note)" << "";
        QTest::newRow("1k is below the 2.2k the oscillator needs") << 1000.0 << 1e-08 << "(see note)" << "";
        QTest::newRow("zero resistance") << 0.0 << 1e-08 << "(see note)" << "";
        QTest::newRow("zero capacitance") << 3300.0 << 0.0 << "(see note)" << "";
    }
    void rcOscillator() {
        QFETCH(double, ohms);
        QFETCH(double, farads);
        QFETCH(QString, fosc);
        QFETCH(QString, clkout);
        const topics::pic::RcFrequencies rc = topics::pic::rcOscillator(ohms, farads);
        QCOMPARE(rc.foscText, fosc);
        QCOMPARE(rc.clkoutText, clkout);
    }

    void rcOscillatorPage() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(15);
        QStringList t = texts(w->Picture1);
        QVERIFY2(t.contains(QStringLiteral("= 3.03kHz")), qPrintable(t.join('|')));
        QVERIFY(t.contains(QStringLiteral("757.58Hz")));
        // A resistance beyond the entry range (3.4E+38) is refused: the value in use stays, and the label the
        // click emptied shows it again.
        QVERIFY(enter(w, 0, QStringLiteral("9E99")));
        QCOMPARE(w->Registers.ResistorValue, 33000.0);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("33k"));
        QVERIFY(!texts(w->Picture1).join(u'|').contains(QChar(0x221E)));
        // 3k with 20pF would be 16.7 MHz: the page gives the reason instead of the frequency.
        QVERIFY(enter(w, 0, QStringLiteral("3000")));
        QVERIFY(enter(w, 1, QStringLiteral("0.00002")));
        t = texts(w->Picture1);
        QVERIFY2(t.contains(QStringLiteral("= (see note)")), qPrintable(t.join('|')));
        QVERIFY(t.contains(QStringLiteral("highest frequency of the RC")));
        QVERIFY(!t.join(u'|').contains(QStringLiteral("MHz|")));
    }
};

VOLTARUNE_TEST_CLASS(TestPIC16F84Spots)
#include "test_pic16f84_spots.moc"
