// The PIC16F84 hardware window: its pages as the contents open them, value entry, action buttons, the theory
// notes and the drawings read from the draw log.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "pagedump/LayoutCheck.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "shell/ToolbarDispatch.h"
#include "support/Fixture.h"
#include "support/TopicPages.h"
#include "topics/pic/PIC16F84Hardware.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

using topics::pic::PIC16F84Hardware;

namespace {

constexpr int kTopic = 106;

PIC16F84Hardware* openPage(int page) {
    return testsupport::openPage<PIC16F84Hardware>(QStringLiteral("PIC16F84Hardware"), page);
}

QStringList texts(const picture::PictureBox* p) {
    QStringList out;
    if (p)
        for (const picture::DrawOp* op : p->texts()) out << op->text;
    return out;
}

// The texts drawn at one y of the page (in its drawing units), left to right, within an x range.
QString row(const picture::PictureBox* p, double y, double fromX = -1000, double toX = 1000) {
    std::vector<const picture::DrawOp*> ops;
    const double x0 = drawing::XOffset, y0 = std::nearbyint(y * 1.28);
    for (const picture::DrawOp* op : p->texts())
        if (qAbs(op->p1.y() - y0) < 1 && op->p1.x() - x0 >= fromX && op->p1.x() - x0 < toX) ops.push_back(op);
    std::stable_sort(ops.begin(), ops.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    QString out;
    for (const picture::DrawOp* op : ops) out += op->text;
    return out;
}

bool enter(PIC16F84Hardware* w, int index, const QString& value) {
    return testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

QStringList visible(const std::vector<QPointer<QPushButton>>& buttons) {
    QStringList out;
    for (const auto& b : buttons)
        if (b && !b->isHidden()) out << b->text();
    return out;
}

QStringList visibleLabels(const PIC16F84Hardware* w) {
    QStringList out;
    for (const auto& l : w->InputLabel)
        if (l && !l->isHidden()) out << l->caption();
    return out;
}

}  // namespace

class TestPIC16F84Hardware : public QObject {
    Q_OBJECT
private slots:
    void pagesOpenFromTheContents_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("triggers");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("block diagram") << 0 << "PIC16F84 Block Diagram." << QStringList{} << QStringList{}
                                       << QStringList{} << false << "Addr Mux";
        QTest::newRow("program memory") << 1 << "Program Memory Map and Stack." << QStringList{"PC"}
                                        << QStringList{"001Ch"} << QStringList{"CALL k", "RETURN"} << true
                                        << "Top of stack";
        QTest::newRow("data memory") << 2 << "Data Memory Organisation." << QStringList{} << QStringList{}
                                     << QStringList{} << false << "REGISTER FILE MAP.";
        QTest::newRow("addressing") << 3 << "Direct and Indirect Addressing."
                                    << QStringList{"File Addr", "Content", "Status reg"}
                                    << QStringList{"1Ch", "2Fh", "00h"}
                                    << QStringList{"Load INDF (f 00h)", "INC FSR (f 04h)"} << true
                                    << "Direct Addressing.";
        QTest::newRow("status") << 4 << "STATUS Register." << QStringList{"Status reg"} << QStringList{"1Ch"}
                                << QStringList{} << true << "Z: Zero bit.";
        QTest::newRow("option") << 5 << "OPTION Register." << QStringList{"OPTION reg."} << QStringList{"1Ch"}
                                << QStringList{} << true << "PSA: Prescaler Assignment bit.";
        QTest::newRow("intcon") << 6 << "INTCON Register." << QStringList{"INTCON reg."} << QStringList{"1Ch"}
                                << QStringList{} << true << "GIE: Global Interrupt Enable bit.";
        QTest::newRow("program counter") << 7 << "Program Counter." << QStringList{"PCL", "PCLATH."}
                                         << QStringList{"1Ch", "16h"} << QStringList{"PCL"} << true
                                         << "Program Counter. (02h and 82h)";
        QTest::newRow("porta") << 8 << "PORTA PINS RA3:RA0." << QStringList{} << QStringList{} << QStringList{"As Input"}
                               << true << "";
        QTest::newRow("prescaler") << 12 << "TMR0/WDT Prescaler." << QStringList{"OPTION"} << QStringList{"1Ch"}
                                   << QStringList{} << true << "";
        QTest::newRow("eeprom") << 13 << "Data EEPROM MEMORY." << QStringList{"EEADR", "EEDATA", "EECON1"}
                                << QStringList{"1Ch", "2Fh", "14h"} << QStringList{} << true << "";
        QTest::newRow("rc oscillator") << 15 << "RC Oscillator Operation." << QStringList{"Rext", "Cext"}
                                       << QStringList{"33k", "10nF"} << QStringList{} << true << "";
        QTest::newRow("fuses") << 16 << "Configuration Fuses." << QStringList{} << QStringList{} << QStringList{}
                               << false << "Configuration Fuse Address 2007h";
        QTest::newRow("features") << 17 << "Other Features of the PIC16F84." << QStringList{} << QStringList{}
                                  << QStringList{} << false << "Reset on Brown-Out";
        QTest::newRow("pins") << 18 << "PIC16F84 Pin Diagram and Operating Features." << QStringList{} << QStringList{}
                              << QStringList{} << false << "Operating speed: DC - 10MHz.";
    }
    void pagesOpenFromTheContents() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, triggers);
        QFETCH(bool, panel);
        QFETCH(QString, drawn);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        QVERIFY(w);
        const QString caption = QStringLiteral("PIC\u00ae ARCHITECTURE:   ") + title;
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(visible(w->SelectButton), buttons);
        QCOMPARE(visibleLabels(w), labels);
        QCOMPARE(visible(w->Trigger), triggers);
        QCOMPARE(!w->Panel3D1->isHidden(), panel);
        QCOMPARE(!w->SSPanel1->isHidden(), panel);
        // Without the panel the picture's units are as tall as they are wide (no longer 420 units on 487 pixels).
        QCOMPARE(w->Picture1->ScaleHeight(), panel ? 405.0 : 701.0 * 487 / 702);
        QCOMPARE(shell::ToolbarMask(kTopic), page == 18 ? 3 : 7);
        if (!drawn.isEmpty()) QVERIFY2(texts(w->Picture1).contains(drawn), qPrintable(texts(w->Picture1).join('|')));
        // The notes follow the caption; the pin page has none.
        int notes = shell::ButtonNotes;
        shell::HandleToolbarButton(notes);
        QCOMPARE(shell::TheoryText1.isEmpty(), page == 18);
        QVERIFY(fx.boxes.empty());
    }

    // The block diagram's program memory is Flash; a direct file address is the opcode's 7 bits, an indirect one
    // FSR's 8, and the bank bits of STATUS make either a 9-bit RAM address.
    void blockDiagramLabelsFollowTheDevice() {
        testsupport::ShellFixture fx(true);
        const QStringList t = texts(openPage(0)->Picture1);
        for (const char* s : {"Flash", "Direct Addr 7", "Indirect Addr 8", "RAM Addr 9", "RA4/T0CKI"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QVERIFY(!t.contains(QStringLiteral("EEPROM/ROM")));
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

    void theoryNoteParagraphs_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::newRow("EEIF is a flag of EECON1, not of INTCON")
            << 6
            << "The INTCON register holds the enable and flag bits of the interrupt sources, except the flag of "
               "the EE write complete interrupt: EEIF is bit 4 of EECON1.";
    }
    void theoryNoteParagraphs() {
        QFETCH(int, page);
        QFETCH(QString, first);
        testsupport::ShellFixture fx(true);
        openPage(page)->TheoryButton();
        QCOMPARE(shell::TheoryText1, first);
    }

    // The bank-select descriptions are short enough to stop before the conversion table beside them.
    void statusDescriptionsStopBeforeTheTable() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(4);
        const QStringList t = texts(w->Picture1);
        QVERIFY(t.contains(QStringLiteral("RP1:RP0: Register Bank Select bits (direct addressing).")));
        QVERIFY(t.contains(QStringLiteral("IRP: Register Bank Select bit (indirect addressing).")));
    }

    void theoryNotesQuoteTheirFixedTexts() {
        testsupport::ShellFixture fx(true);
        openPage(1)->TheoryButton();
        QCOMPARE(shell::TheoryText1, QStringLiteral("The PIC16F84 has an 8 deep \u00d7 13-bit wide hardware stack."));
        QCOMPARE(shell::TheoryText4, QStringLiteral("Care must therefore be exercised when nesting subroutine CALLs."));
        openPage(16)->TheoryButton();
        QCOMPARE(shell::TheoryText2, QStringLiteral("These bits are mapped in program memory location 2007h."));
        QVERIFY(shell::TheoryText4.isEmpty());
        // The interrupt on change belongs to RB7:RB4; INTCON holds flags as well as enables.
        openPage(11)->TheoryButton();
        QCOMPARE(shell::TheoryText1, QStringLiteral("Apart from their additional 'interrupt on change' feature, RB7:RB4 "
                                                    "are identical to the lower four pins RB3:RB0."));
        openPage(6)->TheoryButton();
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("enable and flag bits")));
        // TO is STATUS bit 4 and PD bit 3: the bit numbers follow the names' order.
        openPage(4)->TheoryButton();
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("except bits 4 and 3 (TO and PD)")));
        // With two banks only RP0 selects one: RP1 and IRP stay 0, not three bank-select bits.
        openPage(2)->TheoryButton();
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("its bit RP0 selects the bank")));
    }

    // The label is emptied while a value is entered and gets the value in use back when nothing is written.
    void labelBackAfterAnUnwrittenEntry_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");  // empty: the entry is cancelled
        QTest::newRow("cancelled register") << 1 << QString();
        QTest::newRow("cancelled resistance") << 15 << QString();
        QTest::newRow("refused resistance") << 15 << QStringLiteral("9.99999999999999E+90");
    }
    void labelBackAfterAnUnwrittenEntry() {
        QFETCH(int, page);
        QFETCH(QString, typed);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        const QString before = w->InputLabel[0]->caption();
        QVERIFY(!before.isEmpty());
        if (typed.isEmpty()) {
            w->SelectButton[0]->click();
            QVERIFY(w->InputLabel[0]->caption().isEmpty());
            forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
            QVERIFY(entry && entry->isLoaded());
            entry->control<QAbstractButton>(QStringLiteral("Cancel"))->click();
        } else {
            QVERIFY(enter(w, 0, typed));
        }
        QCOMPARE(w->InputLabel[0]->caption(), before);
        // The next entry is written as usual.
        QVERIFY(enter(w, 0, page == 1 ? QStringLiteral("0123") : QStringLiteral("2000")));
        QCOMPARE(w->InputLabel[0]->caption(), page == 1 ? QStringLiteral("0123h") : QStringLiteral("2k"));
    }

    void programMemoryEntryAndStack() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(1);
        QVERIFY(enter(w, 0, QStringLiteral("0123")));
        QVERIFY(fx.boxes.empty());
        QCOMPARE(row(w->Picture1, 44, 390, 400), QStringLiteral("0123h"));
        w->Trigger[0]->click();
        QCOMPARE(processor::StackPointer, 1);
        QCOMPARE(processor::PicStackEntry(1), QStringLiteral("0124"));
        QCOMPARE(row(w->Picture1, 180, 425, 500), QStringLiteral("0124h"));
        // The empty levels hold 13-bit addresses too: 0000h, not 00h.
        QCOMPARE(row(w->Picture1, 191, 425, 500), QStringLiteral("0000h"));
        w->Trigger[1]->click();
        QCOMPARE(processor::StackPointer, 0);
        // The label keeps the entry; the page shows the popped address.
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("0123h"));
        QCOMPARE(row(w->Picture1, 44, 390, 400), QStringLiteral("0124h"));
        // An address beyond the 1K memory is kept, warned about and shown wrapped.
        QVERIFY(enter(w, 0, QStringLiteral("0420")));
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Memory out of range."));
        QCOMPARE(row(w->Picture1, 50, 100, 200), QStringLiteral("0016h"));
        QCOMPARE(row(w->Picture1, 281, 100, 200), QStringLiteral("002Bh"));
        QCOMPARE(processor::ProgramCounter, 0x20);
    }

    // A stack pointer another window left (an 8-bit stack address) is never shown as a level nor read.
    void stackPointerLeftByTheProcessorModel() {
        testsupport::ShellFixture fx(true);
        processor::StackPointer = 0x1FF;
        PIC16F84Hardware* w = openPage(1);
        w->Trigger[1]->click();
        QCOMPARE(processor::StackPointer, 0);
        QCOMPARE(row(w->Picture1, 44, 390, 400), QStringLiteral("001Ch"));
        processor::StackPointer = 0x1FF;
        w->Trigger[0]->click();
        QCOMPARE(processor::StackPointer, 1);
        QCOMPARE(processor::PicStackEntry(1), QStringLiteral("001D"));
        QCOMPARE(row(w->Picture1, 196, 270, 300), QStringLiteral("1"));
    }

    void addressingPageEntries() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(3);
        QVERIFY(!w->Trigger[1]->isEnabled());
        // Rows 12h to 27h with 1Ch marked and holding 2Fh.
        QCOMPARE(row(w->Picture1, 50, 180, 230), QStringLiteral("12h"));
        // The bank-1 column names the same rows by their bank-1 addresses.
        QCOMPARE(row(w->Picture1, 50, 290, 340), QStringLiteral("92h"));
        QCOMPARE(row(w->Picture1, 160, 230, 285), QStringLiteral("2Fh"));
        QVERIFY(enter(w, 0, QStringLiteral("50")));
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Memory out of range."));
        QCOMPARE(row(w->Picture1, 100, 50, 200), QStringLiteral("= 1Ch"));
        // The refused address is not the one in use: the label shows 1Ch again.
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("1Ch"));
        // A Content entry stays with its register: a new file address shows that register's content.
        QVERIFY(enter(w, 1, QStringLiteral("AB")));
        QVERIFY(enter(w, 0, QStringLiteral("1D")));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("00h"));
        QVERIFY(enter(w, 0, QStringLiteral("1C")));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("ABh"));
        QVERIFY(enter(w, 0, QStringLiteral("4F")));
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(row(w->Picture1, 100, 50, 200), QStringLiteral("= 4Fh"));
        // RP0 set: bank 1 is highlighted and a Content entry at 01h changes only bank 1.
        QVERIFY(enter(w, 2, QStringLiteral("20")));
        QCOMPARE(row(w->Picture1, 225, 70, 90), QStringLiteral("1"));
        QVERIFY(enter(w, 0, QStringLiteral("01")));
        QVERIFY(enter(w, 1, QStringLiteral("99")));
        QCOMPARE(row(w->Picture1, 61, 240, 285), QStringLiteral("00h"));
        QCOMPARE(row(w->Picture1, 61, 350, 400), QStringLiteral("99h"));
        // 07h is not implemented: the entry is not held, and the label shows the 00h it reads.
        QVERIFY(enter(w, 2, QStringLiteral("00")));
        QVERIFY(enter(w, 0, QStringLiteral("07")));
        QVERIFY(enter(w, 1, QStringLiteral("55")));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("00h"));
        QVERIFY(enter(w, 2, QStringLiteral("20")));
        QVERIFY(!texts(w->Picture1).contains(QStringLiteral("Banks 2 and 3")));
        QVERIFY(enter(w, 2, QStringLiteral("40")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Banks 2 and 3")));
    }

    void loadIndfAndIncrementFsr() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(3);
        QVERIFY(enter(w, 0, QStringLiteral("04")));
        QVERIFY(enter(w, 1, QStringLiteral("35")));
        w->Trigger[0]->click();
        QVERIFY(w->Trigger[1]->isEnabled());
        QCOMPARE(row(w->Picture1, 60, 420, 600), QStringLiteral("00110101"));
        QCOMPARE(row(w->Picture1, 50, 230, 285), QStringLiteral("1Ah"));
        w->Trigger[1]->click();
        QCOMPARE(row(w->Picture1, 50, 230, 285), QStringLiteral("1Bh"));
        QCOMPARE(row(w->Picture1, 94, 230, 285), QStringLiteral("36h"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Indirect addr  36h")));
        // A redraw (a resize, a print) shows what the screen showed.
        const QStringList before = texts(w->Picture1);
        w->results();
        QCOMPARE(texts(w->Picture1), before);
        // Any entry disables the increment again and clears the indirect result.
        QVERIFY(enter(w, 2, QStringLiteral("00")));
        QVERIFY(!w->Trigger[1]->isEnabled());
        QVERIFY(!texts(w->Picture1).contains(QStringLiteral("Indirect addr  36h")));
    }

    // The FSR field is the register at 04h at every step, and after Load INDF or INC FSR the value buttons name
    // the file the tables stand on (INDF, 00h) and what it reads.
    void addressingFsrFieldAndButtons_data() {
        QTest::addColumn<QString>("fsr");      // typed into file 04h
        QTest::addColumn<int>("clicks");       // 0: none, 1: Load INDF, 2: Load INDF then INC FSR
        QTest::addColumn<QString>("bits");     // the FSR field
        QTest::addColumn<QString>("address");  // File Addr label
        QTest::addColumn<QString>("content");  // Content label
        QTest::newRow("typed FSR is drawn before any load, not zeros") << "35" << 0 << "00110101" << "04h" << "35h";
        QTest::newRow("after Load INDF the buttons name INDF, not FSR") << "35" << 1 << "00110101" << "00h" << "1Ah";
        QTest::newRow("after INC FSR INDF reads the next location") << "35" << 2 << "00110110" << "00h" << "1Bh";
        QTest::newRow("FSR FFh wraps to 00h, INDF of itself reads 00h") << "FF" << 2 << "00000000" << "00h" << "00h";
    }
    void addressingFsrFieldAndButtons() {
        QFETCH(QString, fsr);
        QFETCH(int, clicks);
        QFETCH(QString, bits);
        QFETCH(QString, address);
        QFETCH(QString, content);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(3);
        QVERIFY(enter(w, 0, QStringLiteral("04")));
        QVERIFY(enter(w, 1, fsr));
        if (clicks >= 1) w->Trigger[0]->click();
        if (clicks >= 2) w->Trigger[1]->click();
        QCOMPARE(row(w->Picture1, 60, 420, 600), bits);
        QCOMPARE(w->InputLabel[0]->caption(), address);
        QCOMPARE(w->InputLabel[1]->caption(), content);
    }

    void registerBits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("bits");
        QTest::newRow("set-up") << 4 << ""
                                << "00011100";
        QTest::newRow("FF") << 5 << "FF"
                            << "11111111";
        QTest::newRow("zero") << 6 << "0"
                              << "00000000";
        // 1A5h is no byte: the register is limited to FFh, as the instruction windows limit it.
        QTest::newRow("wider than two digits is limited to FFh") << 4 << "1A5"
                                                                 << "11111111";
    }
    void registerBits() {
        QFETCH(int, page);
        QFETCH(QString, value);
        QFETCH(QString, bits);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        if (!value.isEmpty()) QVERIFY(enter(w, 0, value));
        QCOMPARE(row(w->Picture1, 35), bits);
        QCOMPARE(int(fx.boxes.size()), value.size() > 2 ? 1 : 0);
        if (value.size() > 2) QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("FFh"));
    }

    // The EEDATA bit cells, its label and the "= ..h" line all show the byte written at EEADR.
    void eepromDataBitsFollowTheEntry_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("cell");
        QTest::newRow("set-up") << "" << "00101111" << "= 2Fh";
        QTest::newRow("FF") << "FF" << "11111111" << "= FFh";
        QTest::newRow("0A") << "0A" << "00001010" << "= 0Ah";
        QTest::newRow("123 is more than a byte: limited to FFh") << "123" << "11111111" << "= FFh";
    }
    void eepromDataBitsFollowTheEntry() {
        QFETCH(QString, value);
        QFETCH(QString, bits);
        QFETCH(QString, cell);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(13);
        if (!value.isEmpty()) QVERIFY(enter(w, 1, value));
        QCOMPARE(row(w->Picture1, 260, 200, 370), bits);
        QCOMPARE(row(w->Picture1, 300, 230, 370), cell);
        QCOMPARE(w->InputLabel[1]->caption(), cell.mid(2));
    }

    // EEDATA keeps its byte until a read or a write: a new EEADR alone leaves it, and setting RD reads the cell at
    // EEADR into it. Its bits, its "= ..h" line and its label show the one register.
    void eepromDataIsReadWithRd_data() {
        QTest::addColumn<QStringList>("entries");  // button index and value
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("data");
        QTest::newRow("1Dh alone: EEDATA keeps its 2Fh, the line not the cell's 00h beside bits 00101111")
            << QStringList{"0=1D"} << "00101111" << "= 2Fh";
        QTest::newRow("1Dh then RD set: the read brings the cell's 00h") << QStringList{"0=1D", "2=01"} << "00000000"
                                                                          << "= 00h";
        QTest::newRow("RD set, back at 1Ch: the read brings its 2Fh") << QStringList{"0=1D", "2=01", "0=1C"}
                                                                       << "00101111"
                                                                       << "= 2Fh";
        QTest::newRow("AAh written at 1Dh, then 1Ch: EEDATA keeps AAh") << QStringList{"0=1D", "1=AA", "0=1C"}
                                                                          << "10101010"
                                                                          << "= AAh";
        QTest::newRow("a refused 40h leaves 1Ch and its 2Fh") << QStringList{"0=40"} << "00101111" << "= 2Fh";
    }
    void eepromDataIsReadWithRd() {
        QFETCH(QStringList, entries);
        QFETCH(QString, bits);
        QFETCH(QString, data);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(13);
        for (const QString& e : entries) QVERIFY(enter(w, e.section(u'=', 0, 0).toInt(), e.section(u'=', 1)));
        QCOMPARE(row(w->Picture1, 260, 200, 370), bits);
        QCOMPARE(row(w->Picture1, 300, 230, 370), data);
        QCOMPARE(w->InputLabel[1]->caption(), data.mid(2));
    }

    // The "= ..h" line under EEADR shows the address as two hex digits, as its label and the table do.
    void eeadrLineShowsTwoDigits_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("set-up") << "" << "= 1Ch";
        QTest::newRow("0 was shown as '0 h': the address is 00h") << "0" << "= 00h";
        QTest::newRow("5 reads 05h") << "5" << "= 05h";
        QTest::newRow("3F, the last address") << "3F" << "= 3Fh";
    }
    void eeadrLineShowsTwoDigits() {
        QFETCH(QString, value);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(13);
        if (!value.isEmpty()) QVERIFY(enter(w, 0, value));
        QCOMPARE(row(w->Picture1, 160, 20, 180), line);
        QCOMPARE(w->InputLabel[0]->caption(), line.mid(2));
    }

    // EEPROM location 00h holds data like the other 63.
    void eepromLocationZeroHoldsData() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(13);
        QVERIFY(enter(w, 0, QStringLiteral("00")));
        QVERIFY(enter(w, 1, QStringLiteral("AB")));
        QCOMPARE(row(w->Picture1, 300, 230, 370), QStringLiteral("= ABh"));
        QCOMPARE(row(w->Picture1, 260, 200, 370), QStringLiteral("10101011"));
    }

    // EECON1 has five bits: the label and the bit cells show what the register reads.
    void eecon1ShowsItsFiveBits() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(13);
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("14h"));
        QVERIFY(enter(w, 2, QStringLiteral("FF")));
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("1Fh"));
        QCOMPARE(w->Registers.Eecon1Value, QStringLiteral("1F"));
        // EEADR and EEDATA are written by the program, not taken from an opcode.
        QCOMPARE(texts(w->Picture1).count(QStringLiteral("set by the program")), 2);
        QVERIFY(!texts(w->Picture1).contains(QStringLiteral("from opcode")));
    }

    // PCLATH has five bits: FFh reads 1Fh, and the page shows bits 7 to 5 as 0.
    void pclathShowsItsFiveBits() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(7);
        QVERIFY(enter(w, 1, QStringLiteral("FF")));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("1Fh"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Resulting Program Memory address = 1F1Ch")));
    }

    void programCounterModes() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(7);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Resulting Program Memory address = 161Ch")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("is outside the 1K Flash program memory.")));
        // 161Ch wraps round to 161Ch mod 400h = 21Ch.
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("The device wraps it round to 21Ch.")));
        QCOMPARE(row(w->Picture1, 65), QStringLiteral("1011000011100"));
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Direct to PCL"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Resulting Program Memory address = 101Ch")));
        QCOMPARE(row(w->Picture1, 65), QStringLiteral("1000000011100"));
        QVERIFY(enter(w, 0, QStringLiteral("7FF")));
        QVERIFY(enter(w, 1, QStringLiteral("00")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Resulting Program Memory address = 7FFh")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("is outside the 1K Flash program memory.")));
        // The opcode's address field has 11 bits: FFFh is held, and labelled, as 7FFh.
        QVERIFY(enter(w, 0, QStringLiteral("FFF")));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("7FFh"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Resulting Program Memory address = 7FFh")));
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Branch Instr"));
        QVERIFY(enter(w, 0, QStringLiteral("FF")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Resulting Program Memory address = FFh")));
        QVERIFY(!texts(w->Picture1).contains(QStringLiteral("is outside the 1K Flash program memory.")));
    }

    // Back in the PCL mode the PCL button shows the byte the page uses, not a branch address PCL cannot hold.
    void pclKeepsOneByteAfterABranch_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        QTest::newRow("7A5h was left on the PCL button: PCL holds A5h") << "7A5" << "A5h"
                                                                        << "Resulting Program Memory address = 16A5h";
        QTest::newRow("3Ch was shown as 03Ch, three digits for a byte") << "3C" << "3Ch" << "Resulting Program Memory address = 163Ch";
    }
    void pclKeepsOneByteAfterABranch() {
        QFETCH(QString, address);
        QFETCH(QString, caption);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(7);
        w->Trigger[0]->click();
        QVERIFY(enter(w, 0, address));
        w->Trigger[0]->click();
        QCOMPARE(w->InputLabel[0]->caption(), caption);
        QVERIFY(texts(w->Picture1).contains(line));
    }

    // The switch carries over between pages: the addressing page's RP0 bit opens the program counter in its
    // branch mode, a port page's direction button in its PCL mode.
    void pageSwitchCarriesOver() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(3);
        QVERIFY(enter(w, 2, QStringLiteral("20")));
        w = openPage(7);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Instruction GOTO, CALL.")));
        QCOMPARE(w->Registers.PageSwitch, 1);
        // A port page's direction button turns it off again, and the program counter follows.
        w = openPage(8);
        w->Trigger[0]->click();
        QCOMPARE(w->Registers.PageSwitch, 0);
        w = openPage(7);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Instruction with PCL as destination.")));
    }

    // The weak pull-up of a port B pin is on only for an input (TRIS bit 1) with RBPU clear, and only inputs take
    // part in the change interrupt: the pull-up gate, the TRIS read-back and the change gate hang on the TRIS latch's
    // Q (y 133), and neither latch's Q-bar (y 89 and 179) is joined to that line at x 345.
    void portBPullUpFollowsTheTrisLatch_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("junction");
        for (int page : {10, 11}) {
            const QByteArray p = QByteArray::number(page);
            QTest::newRow(p + ": TRIS Q feeds the pull-up gate") << page << 133.0 << true;
            QTest::newRow(p + ": data latch Q-bar left open") << page << 89.0 << false;
            QTest::newRow(p + ": TRIS Q-bar left open") << page << 179.0 << false;
        }
    }
    void portBPullUpFollowsTheTrisLatch() {
        QFETCH(int, page);
        QFETCH(double, y);
        QFETCH(bool, junction);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        const double x0 = drawing::XOffset + 345, y0 = y * 1.28;
        const std::vector<picture::DrawOp>& log = w->Picture1->drawLog();
        const bool found = std::any_of(log.begin(), log.end(), [&](const picture::DrawOp& op) {
            return op.kind == picture::DrawOp::Circle && op.fillStyle != picture::FillTransparent &&
                   qAbs(op.p1.x() - x0) < 1.5 && qAbs(op.p1.y() - y0) < 1.5;
        });
        QCOMPARE(found, junction);
    }

    // Port A's bus buffers: RD TRIS inverts the TRIS latch's Q-bar back to the TRIS bit, while RD PORT passes the
    // input latch's Q as it is (an inverting buffer would read every pin as its complement).
    void portAReadBuffers_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("bubble");
        for (int page : {8, 9}) {
            const QByteArray p = QByteArray::number(page);
            QTest::newRow(p + ": RD TRIS inverts Q-bar to the TRIS bit") << page << 169.0 << 220.0 << true;
            QTest::newRow(p + ": RD PORT reads the pin, not its complement") << page << 136.0 << 265.0 << false;
        }
    }
    void portAReadBuffers() {
        QFETCH(int, page);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, bubble);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        const double x0 = drawing::XOffset + x, y0 = y * 1.28;
        const std::vector<picture::DrawOp>& log = w->Picture1->drawLog();
        const bool found = std::any_of(log.begin(), log.end(), [&](const picture::DrawOp& op) {
            return op.kind == picture::DrawOp::Circle && qAbs(op.p1.x() - x0) < 1.5 && qAbs(op.p1.y() - y0) < 1.5;
        });
        QCOMPARE(found, bubble);
    }

    // RB0's input buffer is a Schmitt trigger when the pin is the external interrupt input; RB7:RB4 have TTL
    // buffers only.
    void portBInterruptInputBuffer_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("schmitt");
        QTest::newRow("RB3:RB0: RB0/INT is a Schmitt trigger input, not TTL") << 10 << true;
        QTest::newRow("RB7:RB4: TTL input buffers") << 11 << false;
    }
    void portBInterruptInputBuffer() {
        QFETCH(int, page);
        QFETCH(bool, schmitt);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        const QStringList t = texts(w->Picture1);
        QVERIFY(t.contains(QStringLiteral("TTL")));
        QCOMPARE(t.contains(QStringLiteral("(Schmitt trigger")), schmitt);
        QCOMPARE(t.contains(QStringLiteral("for RB0/INT)")), schmitt);
    }

    // The OPTION register's bit names stand each on its own cell, and the PSA line from the middle of the PSA cell
    // runs down between T0SE and PS2 without touching either.
    void prescalerBitNamesClearOfThePsaLine_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("default 1Ch") << "";
        QTest::newRow("0Ah") << "0A";
    }
    void prescalerBitNamesClearOfThePsaLine() {
        QFETCH(QString, option);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(12);
        QVERIFY(w);
        if (!option.isEmpty()) QVERIFY(enter(w, 0, option));
        const QStringList drawn = texts(w->Picture1);
        for (const char* name : {"RBPU", "INTEDG", "T0CS", "T0SE", "PSA", "PS2", "PS1", "PS0"})
            QVERIFY2(drawn.contains(QString::fromUtf8(name)), name);
        QStringList findings = pagedump::layoutFindings(w->Picture1);
        findings = findings.filter(QRegularExpression(QStringLiteral("^(crosses|overlap):")));
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
    }

    // The active-low STATUS bits TO and PD carry their bar wherever they are named: a bar of the text's colour
    // just over the name, as wide as it (the features page once wrote them plain where the STATUS page bars them).
    void activeLowBitsBarred_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::newRow("STATUS: TO") << 4 << "TO" << 2;
        QTest::newRow("STATUS: PD") << 4 << "PD" << 2;
        QTest::newRow("features box: TO, once plain") << 17 << "TO" << 1;
        QTest::newRow("features box: PD, once plain") << 17 << "PD" << 1;
    }
    void activeLowBitsBarred() {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(int, count);
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(page);
        const picture::PictureBox* p = w->Picture1;
        int barred = 0;
        for (const picture::DrawOp* op : p->texts()) {
            if (op->text != name) continue;
            const double width = picture::textPixelWidth(op->fontName, op->fontSize, op->bold, op->text);
            for (const picture::DrawOp& b : p->drawLog())
                if (b.kind == picture::DrawOp::FilledBox && b.colour == op->colour &&
                    qAbs(b.p1.y() - op->p1.y()) <= 1 && qAbs(b.p2.y() - b.p1.y()) <= 2 &&
                    qAbs(b.p1.x() - op->p1.x()) <= 1 && qAbs(b.p2.x() - (op->p1.x() + width - 2)) <= 1.5) {
                    ++barred;
                    break;
                }
        }
        QCOMPARE(barred, count);
    }

    void pinPageStaysInsideThePicture() {
        testsupport::ShellFixture fx(true);
        PIC16F84Hardware* w = openPage(18);
        const picture::DrawOp* last = nullptr;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QStringLiteral("Fully static design.")) last = op;
        QVERIFY(last);
        QVERIFY(last->p1.y() + 12 < w->Picture1->ScaleHeight());
    }
};

VOLTARUNE_TEST_CLASS(TestPIC16F84Hardware)
#include "test_pic16f84_hardware.moc"
