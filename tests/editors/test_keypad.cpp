// The keypad model: text building by key role, and the edit line's cut and paste texts.
#include <QtTest>

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/Keypad.h"
#include "editors/LogicEditor.h"

using namespace editors;

// Drives the keypad tables and text functions directly, with no editor window. Each row of the
// building test names a layout and a list of key indices; build presses them in order on one
// KeypadState, and the test then compares the text that grew and the flag that an exponent is
// still pending. The layout tables are checked for size, unique indices and valid rows. The cut,
// paste and rounding functions are compared with rows of expected strings.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// An index the layout does not hold is skipped without failing. The state belongs to the caller,
// who can read ExponentPending after the last key.
QString build(const KeypadLayout& layout, const std::vector<int>& keys, KeypadState& state) {
    for (int k : keys) {
        const KeyDef* key = layout.key(k);
        if (key) pressKey(state, *key);
    }
    return state.EditBuffer;
}

}  // namespace

class TestKeypad : public QObject {
    Q_OBJECT
private slots:
    void building_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<std::vector<int>>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pending");
        // Key 58 appends E and sets the pending flag, so the minus of key 46 goes in without
        // blanks and clears the flag: 1, 1E, 1E-, 1E-5.
        QTest::newRow("exponent takes the sign alone")
            << "equation" << std::vector<int>{1, 58, 46, 5} << "1E-5" << false;
        // A digit does not clear the flag, so a minus after 1E5 is still taken as a bare sign.
        QTest::newRow("digits keep the exponent pending")
            << "equation" << std::vector<int>{1, 58, 5, 46} << "1E5-" << false;
        QTest::newRow("sign carries blanks") << "equation" << std::vector<int>{1, 46, 5} << "1 - 5" << false;
        QTest::newRow("E then digits leaves it pending") << "equation" << std::vector<int>{1, 58, 5} << "1E5" << true;
        QTest::newRow("delete after an operator") << "equation" << std::vector<int>{1, 45, 52} << "1 +" << false;
        // The operator is three characters, blank, plus, blank, and each delete takes one: "1 + ",
        // "1 +", "1 ", "1".
        QTest::newRow("three deletes take an operator")
            << "equation" << std::vector<int>{1, 45, 52, 52, 52} << "1" << false;
        QTest::newRow("delete on empty") << "equation" << std::vector<int>{52} << "" << false;
        QTest::newRow("Mod without blanks") << "equation" << std::vector<int>{10, 51, 11} << "aModb" << false;
        QTest::newRow("Space separates Mod")
            << "equation" << std::vector<int>{10, 54, 51, 54, 11} << "a Mod b" << false;
        QTest::newRow("function and power")
            << "equation" << std::vector<int>{41, 15, 31, 50, 2} << "Sin(x)^ 2" << false;
        // Clear must reset the flag as well as the text, or the minus after it would go in without
        // its blanks.
        QTest::newRow("clear ends the exponent") << "equation" << std::vector<int>{1, 58, 53, 46} << " - " << false;
        QTest::newRow("equals sign") << "equation" << std::vector<int>{1, 59, 1} << "1 = 1" << false;
        QTest::newRow("logic operators") << "logic" << std::vector<int>{10, 2, 4, 11} << "A AND  NOT B" << false;
        // In the logic layout key 1 writes -1, the value the logic editor shows for true.
        QTest::newRow("logic one") << "logic" << std::vector<int>{1, 3, 0} << "-1 OR 0" << false;
        QTest::newRow("algebra power alone") << "algebra" << std::vector<int>{10, 50, 2} << "a^2" << false;
        QTest::newRow("algebra exponent") << "algebra" << std::vector<int>{1, 58, 46, 2} << "1E-2" << false;
        QTest::newRow("algebra delete key") << "algebra" << std::vector<int>{19, 28} << "p" << false;
        QTest::newRow("algebra copy and cut append nothing")
            << "algebra" << std::vector<int>{60, 52, 59, 1} << "1" << false;
        QTest::newRow("algebra clear between E and sign")
            << "algebra" << std::vector<int>{1, 58, 53, 45} << " + " << false;
    }
    void building() {
        QFETCH(QString, editor);
        QFETCH(std::vector<int>, keys);
        QFETCH(QString, text);
        QFETCH(bool, pending);
        // Any name other than logic or algebra selects the equation keypad.
        const KeypadLayout& layout = editor == u"logic"     ? logicKeypad()
                                     : editor == u"algebra" ? algebraKeypad()
                                                            : equationKeypad();
        KeypadState state;
        QCOMPARE(build(layout, keys, state), text);
        QCOMPARE(state.ExponentPending, pending);
    }

    void tablesHoldEveryKey() {
        QCOMPARE(int(equationKeypad().keys.size()), 43);
        QCOMPARE(int(logicKeypad().keys.size()), 17);
        QCOMPARE(int(algebraKeypad().keys.size()), 43);
        QVERIFY(!logicKeypad().key(58));
        QCOMPARE(equationKeypad().key(13)->toolTip, QStringLiteral("variable d"));
        QCOMPARE(equationKeypad().key(49)->inserted(), QStringLiteral(" \\ "));
        // Keys are fetched by index, so an index may occur once in a layout. Rows count from 1, up
        // to the number of row tops.
        for (const KeypadLayout* layout : {&equationKeypad(), &logicKeypad(), &algebraKeypad()}) {
            QSet<int> seen;
            for (const KeyDef& k : layout->keys) {
                QVERIFY2(!seen.contains(k.index), qPrintable(k.caption));
                seen.insert(k.index);
                QVERIFY(k.row >= 1 && k.row <= int(layout->rowTops.size()));
            }
        }
    }

    void editLineTexts_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("caret");
        // Cutting two characters from offset 1 takes the blank and the plus. Pasting inserts at
        // the start and leaves the selected text in place, with the caret after the insertion: 1 +
        // 2 = 3.
        QTest::newRow("selection in the middle") << "a + b" << 1 << 2 << "a b"
                                                 << "a[] + b" << 3;
        QTest::newRow("no selection") << "a + b" << 5 << 0 << "a + b"
                                      << "a + b[]" << 7;
        // A start past the end is held to the end, so nothing is cut and the caret lands at 2 + 2
        // = 4.
        QTest::newRow("start beyond the end") << "ab" << 9 << 3 << "ab"
                                              << "ab[]" << 4;
    }
    void editLineTexts() {
        QFETCH(QString, line);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, cut);
        QFETCH(QString, pasted);
        QFETCH(int, caret);
        QCOMPARE(textWithoutSelection(line, start, length), cut);
        // No row expects -1, so a caret left unwritten would fail.
        int at = -1;
        QCOMPARE(textWithInsertion(line, start, QStringLiteral("[]"), at), pasted);
        QCOMPARE(at, caret);
    }

    void rounding_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("e") << "2.71828182845905"
                           << "2.72";
        QTest::newRow("double precision: 123456.789 keeps its second place, not 123456.8") << "123456.789"
                                                                                      << "123456.79";
        // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0.12.
        QTest::newRow("half away from zero: 0.125 reads 0.13, not 0.12") << "0.125"
                                                                         << "0.13";
        // The double nearest 2.675 lies slightly below it, so rounding the binary value would give
        // 2.67.
        QTest::newRow("shortest decimal: a shown 2.675 reads 2.68") << "2.675"
                                                                    << "2.68";
        QTest::newRow("negative half away from zero") << "-1.005"
                                                      << "-1.01";
        QTest::newRow("rounds to zero without a sign") << "-0.004"
                                                       << "0";
        QTest::newRow("negative") << "-3.14159"
                                  << "-3.14";
        QTest::newRow("truth value True is no number: kept, not 0") << "True"
                                                                    << "True";
        QTest::newRow("truth value False kept") << "False"
                                                << "False";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("beyond single precision") << "1E+300"
                                                 << "1E+300";
    }
    void rounding() {
        QFETCH(QString, result);
        QFETCH(QString, rounded);
        QCOMPARE(roundedResultText(result), rounded);
    }
};

QTEST_MAIN(TestKeypad)
#include "test_keypad.moc"
