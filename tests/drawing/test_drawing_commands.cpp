// The drawing-command interpreter on a table of command strings, its prefixes, scale, numbers and failures.
#include <QtTest>

#include "DrawingFixture.h"
#include "drawing/Commands.h"

using namespace drawing;
using namespace drawingtest;

// Runs DrawCommands on a recording picture and compares the drawing log, as text, with the
// expected lines. DrawCommands takes no picture argument: it draws on the one makePicture has just
// set up, so makePicture has to run first and its result has to be kept until the checks are done.
// The table covers strings that run to their end; the failure tests check what is left in the log
// and in the colour when a command raises.
class TestDrawingCommands : public QObject {
    Q_OBJECT
private slots:
    // The values in a row must have exactly the column types, so scales and pen rows are written
    // 1.0 or 100.0; a plain 100 is an int and stops the test at run time. The expected lines hold
    // scaled picture coordinates, while penY is the unscaled row on which the pen ends.
    void commands_data() {
        QTest::addColumn<double>("yScale");
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("penY");
        // Every row starts at (100, 100) with XOffset 0.
        QTest::newRow("outline with blank move") << 1.0 << "C0 U10 R80 BD57 L80 U10"
                                                 << QStringList{"L 100,100 100,90 #000000", "L 100,90 180,90 #000000",
                                                                "L 180,147 100,147 #000000",
                                                                "L 100,147 100,137 #000000"}
                                                 << 137.0;
        // Only y is scaled: rows 100, 90, 147 and 137 are drawn at 128, 115.2, 188.16 and 175.36.
        // The pen still ends at 100 - 10 + 57 - 10 = 137, as in the row above.
        QTest::newRow("vertical moves scaled") << 1.28 << "C0 U10 R80 BD57 L80 U10"
                                               << QStringList{"L 100,128 100,115.2 #000000",
                                                              "L 100,115.2 180,115.2 #000000",
                                                              "L 180,188.16 100,188.16 #000000",
                                                              "L 100,188.16 100,175.36 #000000"}
                                               << 137.0;
        // N draws its line and puts the pen back, so r40 starts from 100,100 again and not from
        // 100,140.
        QTest::newRow("no-move prefix") << 1.0 << "c0 nd40 r40"
                                        << QStringList{"L 100,100 100,140 #000000", "L 100,100 140,100 #000000"}
                                        << 100.0;
        QTest::newRow("rail with two drops") << 1.0 << "c0 r30 nd40 r80 nd40"
                                             << QStringList{"L 100,100 130,100 #000000", "L 130,100 130,140 #000000",
                                                            "L 130,100 210,100 #000000", "L 210,100 210,140 #000000"}
                                             << 100.0;
        // The colour number stops at f, which is then a diagonal of its own: 5 right and 5 down.
        QTest::newRow("colour read up to the next letter") << 1.0 << "c12f5 d5"
                                                           << QStringList{"L 100,100 105,105 #ff0000",
                                                                          "L 105,105 105,110 #ff0000"}
                                                           << 110.0;
        QTest::newRow("no exponent in numbers") << 1.0 << "c1r5e5"
                                                << QStringList{"L 100,100 105,100 #000080", "L 105,100 110,95 #000080"}
                                                << 95.0;
        QTest::newRow("letter o reads as colour 0") << 1.0 << "c4 co r10" << QStringList{"L 100,100 110,100 #000000"}
                                                    << 100.0;
        // H travels one unit less than its argument: 26 moves 25 left and 25 up, from 75,125 to
        // 50,100. G uses its argument in full.
        QTest::newRow("h closes on the starting row") << 1.0 << "G25 H26"
                                                      << QStringList{"L 100,100 75,125 #000000",
                                                                     "L 75,125 50,100 #000000"}
                                                      << 100.0;
        // With H25 the move is 24, so the pen stops on row 125 - 24 = 101, drawn at 202 under
        // scale 2.
        QTest::newRow("h one short") << 2.0 << "G25 H25"
                                     << QStringList{"L 100,200 75,250 #000000", "L 75,250 51,202 #000000"} << 101.0;
        // The first number is an offset even without a sign: x becomes 100 + 5, and y becomes (100
        // - 20) × 1.5 = 120.
        QTest::newRow("relative move") << 1.5 << "m5,-20" << QStringList{"L 100,150 105,120 #000000"} << 80.0;
        QTest::newRow("blank relative move") << 1.0 << "bm-35,24 r10" << QStringList{"L 65,124 75,124 #000000"}
                                             << 124.0;
        QTest::newRow("no-move relative move") << 1.0 << "nm+12,+7 r1"
                                               << QStringList{"L 100,100 112,107 #000000", "L 100,100 101,100 #000000"}
                                               << 100.0;
        // The scale is a plain multiplier: 2 × 40 = 80 to the left.
        QTest::newRow("scale") << 1.0 << "S2 L40" << QStringList{"L 100,100 20,100 #000000"} << 100.0;
        // A zero-length line is still logged, and s1 restores normal lengths for what follows.
        QTest::newRow("scale 0") << 1.0 << "s0 r40 s1 r5"
                                 << QStringList{"L 100,100 100,100 #000000", "L 100,100 105,100 #000000"} << 100.0;
        QTest::newRow("trailing p2,2 ignored") << 1.0 << "r10 p2,2" << QStringList{"L 100,100 110,100 #000000"}
                                               << 100.0;
        QTest::newRow("case and blanks") << 1.0 << "   R10 d5  "
                                         << QStringList{"L 100,100 110,100 #000000", "L 110,100 110,105 #000000"}
                                         << 105.0;
        // Width 1 is not written in the log, so the second line shows its dash style alone.
        QTest::newRow("width and dash") << 1.0 << "w3 r10 w1 y2 d10"
                                        << QStringList{"L 100,100 110,100 #000000 w3",
                                                       "L 110,100 110,110 #000000 s2"}
                                        << 110.0;
        QTest::newRow("stray letters and signs") << 1.0 << "k r10 x+ ,z" << QStringList{"L 100,100 110,100 #000000"}
                                                 << 100.0;
        QTest::newRow("fractional argument") << 1.0 << "r2.5 u.5"
                                             << QStringList{"L 100,100 102.5,100 #000000",
                                                            "L 102.5,100 102.5,99.5 #000000"}
                                             << 99.5;
        QTest::newRow("empty text") << 1.0 << "" << QStringList{} << 100.0;
    }
    // The pen comparison is on doubles, which QCOMPARE does with a small relative tolerance;
    // 175.36 / 1.28 need not give exactly 137.
    void commands() {
        QFETCH(double, yScale);
        QFETCH(QString, commands);
        QFETCH(QStringList, expected);
        auto p = makePicture(0, yScale);
        p->CurrentY = 100 * yScale;
        DrawCommands(100, 100, commands);
        QCOMPARE(describeLog(*p), expected);
        QFETCH(double, penY);
        QCOMPARE(double(p->CurrentY), double(penY));
        QVERIFY(atRest(*p));
    }

    // The offset of 50 is added to x and stays in the pen: 10 + 50 + 5 = 65.
    void startsAtTheOffsetPoint() {
        auto p = makePicture(50, 1.0);
        DrawCommands(10, 20, "r5");
        QCOMPARE(describeLog(*p), QStringList{"L 60,20 65,20 #000000"});
        QCOMPARE(p->CurrentX, 65.0);
    }

    // The first log is copied before the second picture is made, because from then on commands go
    // to the new one.
    void upperAndLowerCaseAgree() {
        auto a = makePicture(0, 1.28);
        DrawCommands(100, 100, "c4 nd40 r30 bm5,5 g10 p8,8");
        const QStringList lower = describeLog(*a);
        auto b = makePicture(0, 1.28);
        DrawCommands(100, 100, "C4 ND40 R30 BM5,5 G10 P8,8");
        QCOMPARE(describeLog(*b), lower);
    }

    // The failing command stands between r10 and a d command, so a log of exactly one line proves
    // two things: earlier drawing is kept, and nothing after the failure runs.
    void badStringKeepsWhatWasDrawn_data() {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<int>("code");
        QTest::newRow("m without a comma") << "c12 r10 m5 d3" << int(vb::ErrorCode::InvalidCall);
        QTest::newRow("dash style 7") << "c12 r10 y7 d5" << int(vb::ErrorCode::InvalidCall);
        QTest::newRow("width 0") << "c12 r10 w0 d5" << int(vb::ErrorCode::InvalidProperty);
        QTest::newRow("colour beyond 32 bits") << "c12 r10 c99999999999 d5" << int(vb::ErrorCode::Overflow);
        QTest::newRow("scale beyond 16 bits") << "c12 r10 s40000 d5" << int(vb::ErrorCode::Overflow);
    }
    void badStringKeepsWhatWasDrawn() {
        QFETCH(QString, commands);
        QFETCH(int, code);
        auto p = makePicture();
        QVERIFY(raises(vb::ErrorCode(code), [&] { DrawCommands(100, 100, commands); }));
        QCOMPARE(describeLog(*p), QStringList{"L 100,100 110,100 #ff0000"});
        QCOMPARE(p->ForeColor, QColor(255, 0, 0));  // the final rest state was not reached
    }

    // The one logged line shows that r10 was drawn before the error: the scale is a multiplier
    // while drawing, and a divisor only when the final pen is worked out.
    void zeroYScaleRaisesAtTheEnd() {
        auto p = makePicture(0, 0.0);
        QVERIFY(raises(vb::ErrorCode::DivisionByZero, [&] { DrawCommands(100, 100, "r10"); }));
        QCOMPARE(p->drawLog().size(), size_t(1));
    }
};

// This macro defines main(), so the file has to be linked as a test program of its own. The moc
// include must stay because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDrawingCommands)
#include "test_drawing_commands.moc"
