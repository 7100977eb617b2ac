// The PIC16C71 A/D window: its pages as the contents open them, the conversion and its limits, the register
// pages, the conversion routine's lamps, the hot-spots and the register cells.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/PressAreas.h"
#include "support/TopicPages.h"
#include "topics/pic/PICa_d.h"
#include "values/Units.h"

#include <algorithm>

#include <QScrollBar>

using topics::pic::PICa_d;

namespace {

PICa_d* openPage(int page) {
    return testsupport::openPage<PICa_d>(QStringLiteral("PICa_d"), page);
}

bool enter(PICa_d* w, int index, const QString& value) {
    return testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

QStringList texts(const picture::PictureBox* p) {
    QStringList out;
    if (p)
        for (const picture::DrawOp* op : p->texts()) out << op->text;
    return out;
}

// The bold size-10 bit digits of a register row at one drawn y, left to right.
QString bitsAt(const picture::PictureBox* p, double y) {
    std::vector<const picture::DrawOp*> ops;
    const double y0 = std::nearbyint(y * 1.28);
    for (const picture::DrawOp* op : p->texts())
        if (qAbs(op->p1.y() - y0) < 1 && (op->text == "0" || op->text == "1")) ops.push_back(op);
    std::stable_sort(ops.begin(), ops.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    QString out;
    for (const picture::DrawOp* op : ops) out += op->text;
    return out;
}

}  // namespace

class TestPICa_d : public QObject {
    Q_OBJECT
private slots:
    void pagesOpenFromTheContents_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<bool>("calculations");
        QTest::newRow("0") << 0 << "PIC16C71 Block Diagram." << QStringList{} << true << false;
        QTest::newRow("1") << 1 << "Data Memory Organisation." << QStringList{} << true << false;
        QTest::newRow("3") << 3 << "ADCON0: A/D Control Register 0." << QStringList{"ADCON0 reg"} << true << false;
        QTest::newRow("4") << 4 << "ADCON1: A/D Control Register 1." << QStringList{"ADCON1 reg"} << true << false;
        QTest::newRow("5") << 5 << "A/D Conversion and Input Selection."
                           << QStringList{"RA2/AN2 V", "ADCON0", "ADCON1", "RA3/AN3/Vref"} << true << true;
        QTest::newRow("6") << 6 << "PIC16C71 Pin Diagram and Operating Features." << QStringList{} << false << false;
        QTest::newRow("7") << 7 << "A/D Conversion Procedure." << QStringList{} << true << false;
    }
    void pagesOpenFromTheContents() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(bool, notes);
        QFETCH(bool, calculations);
        testsupport::ShellFixture fx(true);
        // Opened after a page with a tool-tip: the conversion page and the pin diagram show none.
        QVERIFY(openPage(0));
        PICa_d* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("PIC16C71 ANALOG TO DIGITAL:   ") + title);
        QCOMPARE(w->Picture1->ToolTipText().isEmpty(), page == 5 || page == 6);
        QCOMPARE(!w->Panel3D1->isHidden(), !buttons.isEmpty());
        QStringList shown;
        for (const auto& b : w->SelectButton)
            if (b && !b->isHidden() && !w->Panel3D1->isHidden()) shown << b->text();
        QCOMPARE(shown, buttons);
        QCOMPARE(bool(shell::ToolbarNotes), notes);
        QCOMPARE(bool(shell::ToolbarCalculations), calculations);
        QCOMPARE(!w->VScroll1->isHidden(), page == 7);
    }

    // ---- Conversion ----

    void conversion_data() {
        QTest::addColumn<QString>("adcon0");
        QTest::addColumn<QString>("adcon1");
        QTest::addColumn<double>("vin");
        QTest::addColumn<double>("vref");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("external");
        QTest::addColumn<int>("adres");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<bool>("analogue");
        // One step is the reference / 256 (the first transition at 1 LSb): 4.5 V of 5 V is 230.4 steps.
        QTest::newRow("defaults: 256 steps of VDD, not 255") << "53"
                                  << "00" << 4.5 << 3.2 << 2 << false << 230 << "11100110" << true;
        QTest::newRow("external lowers VIN") << "53"
                                             << "01" << 4.5 << 3.2 << 2 << true << 255 << "11111111" << true;
        QTest::newRow("page example: 256 x 2.3 / 3.6 = 163.6") << "17"
                                      << "01" << 2.3 << 3.6 << 2 << true << 163 << "10100011" << true;
        QTest::newRow("5 V full scale") << "53"
                                        << "00" << 5.0 << 3.2 << 2 << false << 255 << "11111111" << true;
        QTest::newRow("1 V") << "53"
                             << "00" << 1.0 << 3.2 << 2 << false << 51 << "00110011" << true;
        // PCFG 10: only AN0 and AN1 are analogue, PCFG 11: none, so RA2/AN2 has nothing to convert.
        QTest::newRow("ADCON1 02h: RA2 digital") << "53"
                                                 << "02" << 1.0 << 3.2 << 2 << false << -1 << "" << false;
        QTest::newRow("ADCON1 03h: all digital") << "53"
                                                 << "03" << 4.5 << 3.2 << 2 << false << -1 << "" << false;
        QTest::newRow("ADCON1 02h: RA1 analogue") << "09"
                                                  << "02" << 1.0 << 3.2 << 1 << false << 51 << "00110011" << true;
        // Half the reference is 128 steps exactly, 80h, whatever the decimal entries' rounding.
        QTest::newRow("ADCON1 05h external: half Vref is 80h") << "53"
                                             << "05" << 1.6 << 3.2 << 2 << true << 128 << "10000000" << true;
        QTest::newRow("ADCON1 FDh external: half Vref is 80h") << "53"
                                             << "FD" << 1.6 << 3.2 << 2 << true << 128 << "10000000" << true;
        QTest::newRow("one step below 1 LSb (19.53 mV) is 0") << "53"
                                             << "00" << 0.0195 << 3.2 << 2 << false << 0 << "00000000" << true;
        QTest::newRow("20 mV is past 1 LSb") << "53"
                                             << "00" << 0.02 << 3.2 << 2 << false << 1 << "00000001" << true;
        QTest::newRow("external: RA3 is the reference") << "19"
                                                        << "01" << 1.6 << 3.2 << 3 << true << -1 << "" << false;
        QTest::newRow("channel 0") << "C1"
                                   << "00" << 1.0 << 3.2 << 0 << false << 51 << "00110011" << true;
        QTest::newRow("channel 1") << "09"
                                   << "00" << 1.0 << 3.2 << 1 << false << 51 << "00110011" << true;
        QTest::newRow("channel 3") << "19"
                                   << "00" << 1.0 << 3.2 << 3 << false << 51 << "00110011" << true;
        // "Z " reads as 00h: ADON is 0 as well, so nothing is converted.
        QTest::newRow("one digit, not hex") << "Z "
                                            << "1 " << 1.6 << 3.2 << 0 << true << -1 << "" << true;
        // ADON = 0 switches the converter off: ADRES is not written.
        QTest::newRow("ADCON0 08h: ADON 0, the module is off") << "08"
                                                               << "00" << 1.0 << 3.2 << 1 << false << -1 << ""
                                                               << true;
        QTest::newRow("ADCON0 52h: ADON 0 beside ADIF") << "52"
                                                        << "00" << 4.5 << 3.2 << 2 << false << -1 << "" << true;
    }
    void conversion() {
        QFETCH(QString, adcon0);
        QFETCH(QString, adcon1);
        QFETCH(double, vin);
        QFETCH(double, vref);
        QFETCH(int, channel);
        QFETCH(bool, external);
        QFETCH(int, adres);
        QFETCH(QString, bits);
        QFETCH(bool, analogue);
        const topics::pic::AdConversion c = topics::pic::convertAd(adcon0, adcon1, vin, vref);
        QCOMPARE(c.analogue, analogue);
        QCOMPARE(c.channel, channel);
        QCOMPARE(c.external, external);
        QCOMPARE(c.adres, adres);
        QCOMPARE(c.adresBits, bits);
        QVERIFY(c.inputInUse <= (external ? vref : vin));
    }

    void conversionPageDefaults() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(5);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("4.50V"));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("53h"));
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("00h"));
        QCOMPARE(w->InputLabel[3]->caption(), QStringLiteral("3.20V"));
        // VDD mode: the reference's button and label are disabled.
        QVERIFY(!w->SelectButton[3]->isEnabled());
        QVERIFY(!w->InputLabel[3]->isEnabled());
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("= 230 = 11100110")));
        const QStringList calc = texts(w->Calcbox);
        QVERIFY(calc.contains(QStringLiteral("256")));
        QVERIFY(calc.contains(QStringLiteral("5")));
        // 256 / 5 x 4.5 is 230.40, not 230: the line shows the converter dropping the part step.
        QVERIFY(calc.join(u'|').contains(QStringLiteral("4.5 = 230.40 \u2192 230 = binary '")));
        QVERIFY(calc.contains(QStringLiteral("11100110'")));
    }

    void inputLimits_data() {
        QTest::addColumn<QString>("adcon1");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("message");
        QTest::newRow("VIN above VDD") << "" << 0 << "7"
                                       << "5V" << true;
        QTest::newRow("VIN within VDD") << "" << 0 << "4"
                                        << "4V" << false;
        QTest::newRow("VIN above the reference") << "01" << 0 << "4"
                                                 << "3.20V" << true;
        QTest::newRow("reference above 5 V") << "01" << 3 << "6"
                                             << "5V" << true;
        QTest::newRow("ADCON0 above a byte is limited to FFh, read DFh, not cut to 1Fh") << "" << 1 << "1FF"
                                                                                          << "DFh" << true;
        QTest::newRow("ADCON1 three digits within a byte, 003 is 03h not 00h") << "" << 2 << "003"
                                                                                << "03h" << false;
    }
    void inputLimits() {
        QFETCH(QString, adcon1);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(bool, message);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(5);
        if (!adcon1.isEmpty()) QVERIFY(enter(w, 2, adcon1));
        fx.boxes.clear();
        QVERIFY(enter(w, button, entry));
        QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
        QCOMPARE(fx.boxes.size(), size_t(message ? 1 : 0));
        if (message) QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
    }

    void switchToExternalReferenceLowersVin() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(5);
        QVERIFY(enter(w, 2, QStringLiteral("01")));
        // The label shows the VIN in use, with no message; the drawing agrees with it.
        QCOMPARE(w->InputVoltage, 3.2);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("3.20V"));
        QVERIFY(fx.boxes.empty());
        QVERIFY(w->ExternalVref);
        QVERIFY(w->SelectButton[3]->isEnabled());
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("VIN = 3.20V")));
        // A lower reference lowers it again.
        QVERIFY(enter(w, 3, QStringLiteral("2")));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("2V"));
        // VIN at the reference is 256 steps, one more than ADRES holds: the working says so.
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("= 256 \u2192 255 = 11111111")));
        // A redraw (a resize) keeps the values in use.
        w->Form_Resize();
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("2V"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("VIN = 2V")));
        // Reopening the page restores every default.
        w = openPage(5);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("4.50V"));
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("00h"));
    }

    // With PCFG1:PCFG0 = 01 RA3 is the analogue reference input, not a digital pin: the page says so.
    void referencePinIsNotCalledDigital() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(5);
        QVERIFY(enter(w, 2, QStringLiteral("01")));
        QVERIFY(enter(w, 1, QStringLiteral("19")));
        const QStringList t = texts(w->Picture1);
        QVERIFY2(t.contains(QStringLiteral("Vref (PCFG1:PCFG0 = 01)")), qPrintable(t.join(u'|')));
        QVERIFY(!t.contains(QStringLiteral("digital (PCFG1:PCFG0 = 01)")));
        QVERIFY(texts(w->Calcbox).contains(
            QStringLiteral("No conversion: RA3/AN3 is the Vref input by PCFG1:PCFG0 = 01.")));
    }

    // A channel that PCFG1:PCFG0 make digital is not converted: no result, the page says why.
    void digitalChannelIsNotConverted() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(5);
        QVERIFY(enter(w, 2, QStringLiteral("03")));
        const QStringList t = texts(w->Picture1);
        QVERIFY(!t.join(u'|').contains(QStringLiteral("= 230")));
        QVERIFY(t.contains(QStringLiteral("VIN = none")));
        QVERIFY(t.contains(QStringLiteral("No conversion: RA2/AN2 is")));
        QVERIFY(texts(w->Calcbox).contains(
            QStringLiteral("No conversion: RA2/AN2 is set as a digital input by PCFG1:PCFG0 = 11.")));
        // The unimplemented bits read 0 here as on the register pages: ADCON0 FFh is DFh, ADCON1 FFh is 03h.
        QVERIFY(enter(w, 1, QStringLiteral("FF")));
        QVERIFY(enter(w, 2, QStringLiteral("FF")));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("DFh"));
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("03h"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("11011111")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("00000011")));
        // With ADON = 0 the page says the module is off instead of converting.
        QVERIFY(enter(w, 2, QStringLiteral("00")));
        QVERIFY(enter(w, 1, QStringLiteral("52")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("module is off (ADON = 0)")));
        QVERIFY(!texts(w->Picture1).join(u'|').contains(QStringLiteral("= 230")));
        // The voltage button names the channel ADCON0 selects.
        QVERIFY(enter(w, 1, QStringLiteral("41")));
        QCOMPARE(w->SelectButton[0]->text(), QStringLiteral("RA0/AN0 V"));
    }

    // The RA3 pin is labelled with one voltage: the reference's, unless RA3 is the selected input.
    void referencePinLabel_data() {
        QTest::addColumn<QString>("adcon0");
        QTest::addColumn<QString>("adcon1");
        QTest::addColumn<bool>("referenceShown");
        QTest::newRow("defaults: RA2 selected, RA3 keeps its voltage") << "53" << "00" << true;
        QTest::newRow("RA3 is the external reference") << "53" << "01" << true;
        QTest::newRow("RA3 selected with VDD reference: the pin is at VIN, not 3.20V") << "5B" << "00" << false;
        QTest::newRow("RA3 selected while digital: the pin is at VIN, not 3.20V") << "5B" << "03" << false;
    }
    void referencePinLabel() {
        QFETCH(QString, adcon0);
        QFETCH(QString, adcon1);
        QFETCH(bool, referenceShown);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(5);
        QVERIFY(enter(w, 1, adcon0));
        QVERIFY(enter(w, 2, adcon1));
        const QStringList t = texts(w->Picture1);
        QCOMPARE(t.contains(QStringLiteral("= 3.20V")), referenceShown);
        if (!referenceShown) QVERIFY(t.contains(QStringLiteral("4.50V")));
    }

    // The worked line's figures give its steps at the values entered.
    void workedLineFigures_data() {
        QTest::addColumn<QString>("vref");
        QTest::addColumn<QString>("vin");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("working");
        QTest::newRow("Vref 3.333 stays 3.333, not 3.33: 256 / 3.333 x 2.345 is 180.11")
            << "3.333" << "2.345" << "3.333" << QString::fromUtf8("\u00d72.345 = 180.11 \u2192 180 = binary '");
        QTest::newRow("page example: 256 / 3.60 x 2.3 is 163.56")
            << "3.6" << "2.3" << "3.60" << QString::fromUtf8("\u00d72.3 = 163.56 \u2192 163 = binary '");
    }
    void workedLineFigures() {
        QFETCH(QString, vref);
        QFETCH(QString, vin);
        QFETCH(QString, denominator);
        QFETCH(QString, working);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(5);
        QVERIFY(enter(w, 2, QStringLiteral("01")));
        QVERIFY(enter(w, 3, vref));
        QVERIFY(enter(w, 0, vin));
        const QStringList calc = texts(w->Calcbox);
        QVERIFY2(calc.contains(denominator), qPrintable(calc.join(u'|')));
        QVERIFY2(calc.contains(working), qPrintable(calc.join(u'|')));
    }

    // ---- Register pages ----

    void registerBits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("bits");
        QTest::newRow("ADCON0 default") << 3 << ""
                                        << "11000001";
        QTest::newRow("ADCON0 two digits") << 3 << "9E"
                                           << "10011110";
        QTest::newRow("ADCON0 one digit") << 3 << "5"
                                          << "00000101";
        QTest::newRow("ADCON0 bit 5 reads 0") << 3 << "FF"
                                              << "11011111";
        QTest::newRow("ADCON1 default C1 reads 01") << 4 << ""
                                                    << "00000001";
        QTest::newRow("ADCON1 two digits") << 4 << "03"
                                           << "00000011";
        QTest::newRow("ADCON1 bits 7 to 2 read 0") << 4 << "FE"
                                                   << "00000010";
        QTest::newRow("ADCON1 one digit") << 4 << "A"
                                          << "00000010";
        QTest::newRow("ADCON0 three digits are one byte, 0C1 is C1h not 0Ch") << 3 << "0C1"
                                                                               << "11000001";
        QTest::newRow("ADCON0 1FF is limited to FFh, not cut to 1Fh") << 3 << "1FF"
                                                                       << "11011111";
        QTest::newRow("ADCON1 102 is limited to FFh, reading 03h, not cut to 10h") << 4 << "102"
                                                                                    << "00000011";
    }
    void registerBits() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(QString, bits);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(page);
        if (!entry.isEmpty()) QVERIFY(enter(w, 0, entry));
        QCOMPARE(bitsAt(w->Picture1, 35), bits);
        // The hex-to-binary table lists all sixteen digits.
        const QStringList t = texts(w->Picture1);
        QVERIFY(t.contains(QStringLiteral("0000")) && t.contains(QStringLiteral("1111")) && t.contains("F"));
    }

    // The program address bus mark "13" stands on the navy program memory, so it is written white there.
    void programAddressMarkReadsOnTheMemory() {
        testsupport::ShellFixture fx(true);
        int marks = 0;
        for (const picture::DrawOp& op : openPage(0)->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Text && op.text == QStringLiteral("13")) {
                ++marks;
                QCOMPARE(op.colour, QColor(Qt::white));
            }
        QCOMPARE(marks, 1);
    }

    void blockDiagramShowsItsOwnAdres() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(3);
        QVERIFY(enter(w, 0, QStringLiteral("5")));
        w = openPage(2);
        QCOMPARE(bitsAt(w->Picture1, 60), QStringLiteral("10101011"));
    }

    void pinPageStaysInsideThePicture() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(6);
        int found = 0;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QStringLiteral("Wide voltage range 2.5V to 6.0V") ||
                op->text == QStringLiteral("DC - 200ns instruction cycle")) {
                ++found;
                QVERIFY(op->p1.y() + 12 < w->Picture1->ScaleHeight());
            }
        QCOMPARE(found, 2);
    }

    // Each pin's line runs whole from its pin box to its label, with a head at either end only where the signal
    // goes that way, and nothing is drawn in the gap beside the box.
    void pinLinesAndHeads_data() {
        QTest::addColumn<int>("pin");
        QTest::addColumn<bool>("inward");
        QTest::addColumn<bool>("outward");
        QTest::newRow("RA2: both ways") << 1 << true << true;
        QTest::newRow("MCLR: in only, its rubbed-out head once cut the line short") << 4 << true << false;
        QTest::newRow("Vss: in only, its rubbed-out head once cut the line short") << 5 << true << false;
        QTest::newRow("OSC1: in only, its rubbed-out head once cut the line short") << 16 << true << false;
        QTest::newRow("OSC2: out only, its rubbed-out head once left a dot and a gap") << 15 << false << true;
        QTest::newRow("VDD: in only, its rubbed-out head once cut the line short") << 14 << true << false;
        QTest::newRow("RB4: both ways") << 10 << true << true;
    }
    void pinLinesAndHeads() {
        QFETCH(int, pin);
        QFETCH(bool, inward);
        QFETCH(bool, outward);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(6);
        const picture::PictureBox* p = w->Picture1;
        const bool left = pin <= 9;
        const double y = 61 + 15 * (left ? pin - 1 : 18 - pin);
        // Page units to the picture's scale as the page draws them, then to the pixel whose square holds that point
        // (the one the painter fills; Point rounds to the nearest pixel corner, so it is asked a little inside the
        // square's top left): 701 units lie on 702 pixels and rows are 1.28 units high.
        const auto ink = [&](double x, double dy) {
            const QPointF px = p->toPixels(x + drawing::XOffset, (y + dy) * drawing::YScale);
            const QPointF at = p->toUnits(QPointF(std::floor(px.x()) + 0.25, std::floor(px.y()) + 0.25));
            return p->Point(at.x(), at.y()) != drawing::colourOf(15);
        };
        // The box side and the far end of the line, and the way towards the box.
        const double box = left ? 230 : 350, end = left ? 180 : 395, toBox = left ? 1 : -1;
        const double tip = box - 5 * toBox;
        for (double x = std::min(box, tip) + 1; x <= std::max(box, tip) - 1; x += 0.25)
            for (double dy = -4; dy <= 4; dy += 0.25)
                QVERIFY2(!ink(x, dy), qPrintable(QStringLiteral("ink beside the box at %1, %2").arg(x).arg(dy)));
        for (double x = std::min(tip, end) + 1; x <= std::max(tip, end) - 1; x += 0.25)
            QVERIFY2(ink(x, 0), qPrintable(QStringLiteral("gap in the line at %1").arg(x)));
        // A head is wider than a unit either side of the line 5.5 units from its tip.
        const auto head = [&](double at, double way) { return ink(at + 5.5 * way, -1) && ink(at + 5.5 * way, 1); };
        QCOMPARE(head(tip, -toBox), inward);
        QCOMPARE(head(end, toBox), outward);
    }

    // ---- Conversion routine ----

    void procedureLamps_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("voltage");
        // The voltage at which each value begins, in steps of 5 V / 256.
        QTest::newRow("top: 255 steps") << 255 << "11111111"
                             << "4.98V";
        QTest::newRow("bottom") << 0 << "00000000" << values::VoltageText(0);
        QTest::newRow("128: half VDD") << 128 << "10000000"
                             << "2.50V";
        QTest::newRow("10: not rounded to 10 mV") << 10 << "00001010"
                            << "195.31mV";
    }
    void procedureLamps() {
        QFETCH(int, value);
        QFETCH(QString, bits);
        QFETCH(QString, voltage);
        const topics::pic::ProcedureResult r = topics::pic::procedureResult(value);
        QCOMPARE(r.bits, bits);
        QCOMPARE(r.voltage, voltage);
    }

    void scrollRedrawsThroughItsOwnPage() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(7);
        QCOMPARE(w->VScroll1->value(), 255);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("4.98V")));
        // Another window's settings in force when the scroll bar moves.
        drawing::XOffset = 0;
        drawing::YScale = 1;
        w->VScroll1->setValue(128);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("2.50V")));
        QCOMPARE(drawing::XOffset, 50);
        QCOMPARE(drawing::YScale, 1.28);
        // The value survives a page change.
        w = openPage(7);
        QCOMPARE(w->VScroll1->value(), 128);
    }

    // ---- Hot-spots ----

    // Every drawn box of the block diagram that opens a text opens that same text wherever it is pressed: just
    // inside each corner and side as at its middle (a press near a box's edge once opened nothing).
    void blockBoxesOpenOneTextThroughout() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(0);
        QVERIFY(w);
        const auto shownAt = [&](const QPointF& pt) {
            drawing::XOffset = 0;
            drawing::YScale = 1;
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return testsupport::subTextShown();
        };
        std::vector<QRectF> boxes;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::FilledBox) boxes.push_back(QRectF(op.p1, op.p2).normalized());
        QStringList wrong;
        int checked = 0;
        for (const QRectF& r : boxes) {
            const QString centre = shownAt(r.center());
            // Bus bars and the ALU's filling are no boxes of their own, and a panel holding other boxes is theirs.
            const bool panel = std::any_of(boxes.begin(), boxes.end(),
                                           [&](const QRectF& o) { return o != r && r.contains(o); });
            if (centre.isEmpty() || r.width() < 15 || r.height() < 15 || panel) continue;
            ++checked;
            const double in = 2;
            for (const QPointF& pt : {r.topLeft() + QPointF(in, in), r.topRight() + QPointF(-in, in),
                                      r.bottomLeft() + QPointF(in, -in), r.bottomRight() + QPointF(-in, -in),
                                      QPointF(r.left() + in, r.center().y()), QPointF(r.right() - in, r.center().y())})
                if (shownAt(pt) != centre) wrong << centre + QStringLiteral(" / ") + shownAt(pt);
        }
        QCOMPARE(checked, 29);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    }

    // Every drawn box, register cell and pin square opens its own text wherever it is pressed, just inside each corner
    // and side as at its middle, and a press just outside it on nothing drawn opens none.
    void drawnBoxesOpenTheirOwnText_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("boxes");
        QTest::newRow("block diagram") << 0 << 31;
        QTest::newRow("A/D block diagram: pins, port, converter, ADRES and the register cells once ended short of "
                      "their boxes' right and bottom edges") << 2 << 39;
        QTest::newRow("ADCON0: bit cells once ended 2 short of their bottom and of the next cell") << 3 << 9;
        QTest::newRow("ADCON1: bit cells once ended 2 short of their bottom and of the next cell") << 4 << 14;
    }
    void drawnBoxesOpenTheirOwnText() {
        QFETCH(int, page);
        QFETCH(int, boxes);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(page);
        QVERIFY(w);
        const auto shownAt = [&](const QPointF& pt) {
            drawing::XOffset = 0;
            drawing::YScale = 1;
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return testsupport::subTextShown();
        };
        testsupport::verifyPressedBoxes(*w->Picture1, shownAt, boxes);
    }

    void pressShowsTheLastAreaHit_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("port A") << 0 << 500.0 << 100.0 << "Port A"
                                << "Five pins";
        QTest::newRow("port A: the reference pin is pin 2") << 0 << 500.0 << 100.0 << "Port A"
                                                           << "Five pins: analogue or digital inputs as set in "
                                                              "ADCON1, or digital outputs. The analogue inputs are "
                                                              "referenced to VDD or to a separate reference voltage "
                                                              "on pin 2 (RA3/AN3/VREF).";
        QTest::newRow("code line movf: w is the destination 0, not a value in W")
            << 7 << 100.0 << 293.0 << "movf" << "Moves the result from ADRES to W. The name w was given the value 0";
        // The PIC16C71's own figures, as its pin page lists them: 15 µA is at 3 V with a 32 kHz clock.
        QTest::newRow("supply: the PIC16C71's range and standby figure")
            << 0 << 196.0 << 392.0 << "VDD,VSS"
            << "A supply between 2.5 V and 6 V. CMOS gives low power and high speed, well suited to battery "
               "operation: typically 2 mA at 5 V with a 4 MHz clock, falling to about 15\u00b5A at 3 V with a "
               "32 kHz clock.";
        // OSC2 gives the quarter-frequency clock out in RC mode only; with a crystal it drives the crystal.
        QTest::newRow("oscillator pins: a clock output only in RC mode")
            << 0 << 91.0 << 328.0 << "OSC2/CLKOUT OSC1/CLKIN"
            << "OSC1 is the clock input. In RC mode OSC2 is a clock output at a quarter of its frequency; with a "
               "crystal or ceramic resonator, connected between OSC1 and OSC2, OSC2 drives it.";
        QTest::newRow("port A edge") << 0 << 495.0 << 100.0 << ""
                                     << "";
        QTest::newRow("port A at 110.2, inside its drawn box (down to 120)") << 0 << 500.0 << 141.0 << "Port A"
                                                                            << "Five pins";
        QTest::newRow("port A bottom, past its drawn box") << 0 << 500.0 << 154.0 << ""
                                                           << "";
        QTest::newRow("program memory of 1024 words")
            << 0 << 135.0 << 51.0 << QString("EPROM/ROM Program Memory 1K × 14") << "1024 (1K) 14-bit locations";
        QTest::newRow("RAM") << 0 << 400.0 << 60.0 << QString("RAM File Registers 36 × 8") << "The general";
        QTest::newRow("ADCS1 at negative x") << 2 << 20.0 << 340.0 << "ADCS1: A/D Conversion Clock Select bit."
                                             << "The A/D conversion time";
        QTest::newRow("PCFG1 table") << 2 << 630.0 << 340.0 << "PCFG1: A/D Port Configuration Control bits."
                                     << "PCFG1:PCFG0  RA1 & RA0";
        QTest::newRow("ADCS0 clock table") << 3 << 200.0 << 50.0 << "ADCS0: A/D Conversion Clock Select bit."
                                           << "ADCS1:ADCS0\n          0   :   0 = Fosc/2";
        QTest::newRow("shared edge 192") << 3 << 227.0 << 50.0 << ""
                                         << "";
        QTest::newRow("ADCON1 unimplemented") << 4 << 200.0 << 50.0 << "Unimplemented:"
                                              << "Read as 0.";
        // Port B is all inputs after a reset: the lamps light only once TRISB is cleared.
        QTest::newRow("code line movwf portB: TRISB must be cleared first")
            << 7 << 100.0 << 312.0 << "movwf"
            << "Moves W, the A/D result, to port B, which drives the LED display. Port B resets as inputs: the set-up "
               "must first clear TRISB";
        QTest::newRow("code line btfsc") << 7 << 100.0 << 235.0 << "btfsc"
                                         << " This bit switches";
        QTest::newRow("label loop") << 7 << 100.0 << 215.0 << ""
                                    << "";
        QTest::newRow("empty row") << 7 << 100.0 << 180.0 << ""
                                   << "";
        QTest::newRow("conversion page") << 5 << 300.0 << 100.0 << ""
                                         << "";
    }
    void pressShowsTheLastAreaHit() {
        QFETCH(int, page);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(page);
        shell::subTextWindow()->show();
        drawing::XOffset = 0;
        drawing::YScale = 1;
        w->Picture1->onMouseDown(2, 0, x, y);
        shell::SubTextWindow* sub = shell::subTextWindow();
        QCOMPARE(sub->isVisible(), !caption.isEmpty());
        if (caption.isEmpty()) return;
        QCOMPARE(sub->Caption(), caption);
        QVERIFY2(sub->labelText().startsWith(text), qPrintable(sub->labelText()));
        QVERIFY(sub->labelText().contains(QStringLiteral("\n\n")));
    }

    // Every drawn cell of the register file map selects its register wherever it is pressed, just inside each corner
    // and side as at its middle, and a press just outside it on nothing drawn selects none.
    void registerCellsSelectThroughout() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(1);
        QVERIFY(w);
        const auto shownAt = [&](const QPointF& pt) {
            w->SelectedRegister = -1;
            drawing::XOffset = 0;
            drawing::YScale = 1;
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return w->SelectedRegister < 0 ? QString() : QString::number(w->SelectedRegister);
        };
        std::vector<QRectF> cells;
        for (const QRectF& r : testsupport::filledBoxes(*w->Picture1))
            if (r.right() < 380) cells.push_back(r);
        // The cells once took presses only on their top 15 pixels, 4 short of their scaled height, and the
        // general-purpose registers' 100-unit box only on its top line (the two unimplemented cells select none).
        testsupport::verifyPressedCells(cells, {}, shownAt, 24);
    }

    void registerCells_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("labels");
        QTest::newRow("STATUS bank 0") << 60.0 << 75.0 << "STATUS" << false;
        QTest::newRow("STATUS bank 1") << 200.0 << 75.0 << "STATUS" << false;
        QTest::newRow("OPTION") << 200.0 << 38.0 << "OPTION" << false;
        QTest::newRow("PORTA at 32: no labels") << 32.0 << 115.0 << "PORTA" << false;
        QTest::newRow("PORTA at 100: labels") << 100.0 << 115.0 << "PORTA" << true;
        QTest::newRow("ADCON1 labels") << 200.0 << 170.0 << "ADCON1" << true;
        QTest::newRow("ADCON0 labels: ADON with the letter O") << 100.0 << 170.0 << "ADCON0" << true;
        QTest::newRow("STATUS at 89, in its drawn cell down to 89.6, once below the unscaled test height")
            << 60.0 << 89.0 << "STATUS" << false;
        QTest::newRow("GPR low in its drawn box, once only its top line") << 60.0 << 330.0 << "GPR" << false;
        QTest::newRow("below the drawn GPR box") << 60.0 << 373.0 << "" << false;
        QTest::newRow("empty cell") << 60.0 << 151.0 << "" << false;
    }
    void registerCells() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, name);
        QFETCH(bool, labels);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(1);
        drawing::XOffset = 75;
        w->Picture1->onMouseDown(1, 0, x, y);
        QVERIFY(!shell::subTextWindow()->isVisible());
        if (name.isEmpty()) {
            QCOMPARE(w->SelectedRegister, -1);
            return;
        }
        QVERIFY(w->SelectedRegister >= 0);
        QCOMPARE(QString::fromUtf8(topics::pic::adRegisterCells()[size_t(w->SelectedRegister)].name), name);
        QCOMPARE(w->SelectedLabels, labels);
        // The selection is page state: a redraw keeps it, and the labels with it.
        w->results();
        QCOMPARE(texts(w->Picture1).contains(QStringLiteral("PCFG1")), labels && name == "ADCON1");
        // ADCON0's bit 0 is ADON, the A/D on bit, spelt with the letter O.
        const QString adcon0Labels = texts(w->Picture1).join(u'|');
        QCOMPARE(texts(w->Picture1).contains(QStringLiteral("ADON")), labels && name == "ADCON0");
        QVERIFY(!adcon0Labels.contains(QStringLiteral("AD0N")));
        QCOMPARE(QString::fromUtf8(topics::pic::adRegisterCells()[size_t(w->SelectedRegister)].name), name);
    }

    // Each bit name of PORTA, ADCON0 and ADCON1 stands inside its own bit cell of the panel (bit 7 from x 302, 50
    // wide each), as the data sheet places it: names spaced out in one text drifted a cell off in this font and put
    // ADON and RA0/AN0 past the picture's edge.
    void bitLabelsStandInTheirCells_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("bit");
        QTest::newRow("ADCON0 ADCS1 bit 7") << 100.0 << 170.0 << "ADCS1" << 7;
        QTest::newRow("ADCON0 CHS1 bit 4, was drawn in bit 3") << 100.0 << 170.0 << "CHS1" << 4;
        QTest::newRow("ADCON0 CHS0 bit 3, was drawn in bit 2") << 100.0 << 170.0 << "CHS0" << 3;
        QTest::newRow("ADCON0 GO/DONE bit 2") << 100.0 << 170.0 << "DONE" << 2;
        QTest::newRow("ADCON0 ADIF bit 1, was drawn in bit 0") << 100.0 << 170.0 << "ADIF" << 1;
        QTest::newRow("ADCON0 ADON bit 0, was past the picture") << 100.0 << 170.0 << "ADON" << 0;
        QTest::newRow("ADCON1 PCFG1 bit 1") << 200.0 << 170.0 << "PCFG1" << 1;
        QTest::newRow("ADCON1 PCFG0 bit 0") << 200.0 << 170.0 << "PCFG0" << 0;
        QTest::newRow("PORTA T0CKI bit 4") << 100.0 << 115.0 << "T0CKI" << 4;
        QTest::newRow("PORTA VREF bit 3") << 100.0 << 115.0 << "VREF" << 3;
        QTest::newRow("PORTA AN2 bit 2, was across bits 2 and 1") << 100.0 << 115.0 << "AN2" << 2;
        QTest::newRow("PORTA AN0 bit 0, was past the picture") << 100.0 << 115.0 << "AN0" << 0;
    }
    void bitLabelsStandInTheirCells() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, label);
        QFETCH(int, bit);
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(1);
        w->Picture1->onMouseDown(1, 0, x, y);
        QVERIFY(w->SelectedLabels);
        const double left = drawing::XOffset + 302 + 50 * (7 - bit);
        int found = 0;
        for (const picture::DrawOp* op : w->Picture1->texts()) {
            if (op->text != label) continue;
            ++found;
            w->Picture1->FontName = op->fontName;
            w->Picture1->FontSize = op->fontSize;
            w->Picture1->FontBold = op->bold;
            const double width = w->Picture1->TextWidth(label);
            QVERIFY2(op->p1.x() >= left && op->p1.x() + width <= left + 50,
                     qPrintable(QStringLiteral("%1 at %2, width %3").arg(label).arg(op->p1.x()).arg(width)));
        }
        QCOMPARE(found, 1);
        // GO/DONE: the bit reads 0 when the conversion is done, so DONE carries the data sheet's bar.
        if (label == QStringLiteral("DONE")) {
            const std::vector<picture::DrawOp>& log = w->Picture1->drawLog();
            QVERIFY(std::any_of(log.begin(), log.end(), [&](const picture::DrawOp& op) {
                return op.kind == picture::DrawOp::FilledBox && op.p1.x() >= left && op.p2.x() <= left + 50 &&
                       qAbs(op.p1.y() - 98 * 1.28) < 2;
            }));
        }
    }

    // The PIC16C71's general registers end at 2Fh (AFh in bank 1): 36 of them, not the PIC16F84's 68.
    void dataMemoryMapEndsAt2Fh() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(1);
        const QStringList t = texts(w->Picture1);
        QVERIFY(t.contains(QStringLiteral("2Fh")));
        QVERIFY(t.contains(QStringLiteral("AFh")));
        QVERIFY(!t.contains(QStringLiteral("4Fh")));
        QVERIFY(!t.contains(QStringLiteral("CFh")));
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("0Ch to 2Fh")));
        // ADCON0 and ADCON1 set the converter up; ADRES only holds its result.
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("ADRES holds the result")));
    }

    // ---- Notes ----

    // ADON is written by the program and switches the converter on: its line runs from bit 0 of ADCON0 (y 242) up
    // to the foot of the A/D block (y 172), not from the converter down into the bit.
    void adonLineRunsUpIntoTheConverter() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(2);
        const double x = drawing::XOffset + 264, bit = 242 * 1.28, foot = 172 * 1.28;
        const std::vector<picture::DrawOp>& log = w->Picture1->drawLog();
        QVERIFY(std::any_of(log.begin(), log.end(), [&](const picture::DrawOp& op) {
            const double low = std::max(op.p1.y(), op.p2.y()), high = std::min(op.p1.y(), op.p2.y());
            return op.kind == picture::DrawOp::Line && qAbs(op.p1.x() - x) < 1 && qAbs(op.p2.x() - x) < 1 &&
                   qAbs(low - bit) < 1.5 && qAbs(high - foot) < 1.5;
        }));
    }

    void theoryNotes() {
        testsupport::ShellFixture fx(true);
        PICa_d* w = openPage(3);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText1, QStringLiteral("The ADCON0 register is used in conjunction with ADCON1 and ADRES "
                                                    "registers to perform the Analogue to Digital Conversion."));
        QVERIFY(shell::TheoryText3.isEmpty());
        w = openPage(5);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText3, QStringLiteral("The two least significant bits in the ADCON1 register "
                                                    "determine the voltage reference source."));
        // The step the page works with: the reference / 256, FFh at the top.
        QVERIFY(shell::TheoryText4.contains(QStringLiteral("reference divided by 256")));
        w = openPage(6);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.isEmpty());
    }
};

VOLTARUNE_TEST_CLASS(TestPICa_d)
#include "test_pic_a_d.moc"
