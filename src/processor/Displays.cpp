// The texts the processor windows print: register boxes, memory and stack tables, the addressing-mode table.
#include "processor/Displays.h"

#include "platform/vb/Vb.h"
#include "processor/HexText.h"
#include "processor/Processor.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace processor {

using detail::binaryText;
using detail::hexText;
using detail::hexValue;
using detail::lastDigits;

namespace {

RegisterBoxText box(const QString& caption, const QString& shown, int binaryDigits) {
    const int value = hexValue(shown);
    return {caption, shown + u'h', QStringLiteral("Decimal = ") + QString::number(value),
            QStringLiteral("Binary = "), binaryText(value, binaryDigits)};
}

TableRow tableRow(int address, int highlightedAddress) {
    TableRow row;
    row.address = address;
    // An address below 0 has no meaning as a cell number, so such a row of the stack table stays blank.
    if (address >= 0) row.addressText = lastDigits(hexText(address), 4);
    // A row outside memory (only an address another topic left can give one) keeps its address and shows no
    // content.
    if (inMemory(address))
        row.contentText = vb::Right(QStringLiteral("00") + vb::Trim(memoryCell(address)), 2) + u'h';
    row.highlighted = address == highlightedAddress;
    return row;
}

}  // namespace

RegisterBoxText accumulatorBoxText() { return box(QStringLiteral("Accumulator."), RegisterA, 8); }

RegisterBoxText xRegisterBoxText() {
    return box(QStringLiteral("X Index Register."), vb::Right(QStringLiteral("00") + RegisterX, 2), 8);
}

RegisterBoxText yRegisterBoxText() {
    return box(QStringLiteral("Y Index Register."), vb::Right(QStringLiteral("00") + RegisterY, 2), 8);
}

RegisterBoxText programCounterBoxText() {
    return box(QStringLiteral("Program Counter."), lastDigits(hexText(ProgramCounter), 4), 16);
}

RegisterBoxText stackPointerBoxText() {
    RegisterBoxText t = box(QStringLiteral("Stack Pointer."), lastDigits(hexText(stackPointerByte()), 2), 8);
    t.binaryLabel += t.binaryDigits;
    t.binaryDigits.clear();
    return t;
}

QString flagBitText(int flag) { return flag != 0 ? QStringLiteral("1") : QStringLiteral("0"); }

std::vector<TableRow> memoryTableRows() {
    // The window stays inside memory at both ends: from FFF5h on it shows the last 22 cells rather than rows
    // past the end of the address space (and an address above FFFFh, like one below 0, highlights no row).
    constexpr int lastFirst = MemorySize - MemoryTableRowCount;
    const int first = MemoryAddress <= 15 ? 0 : std::min(MemoryAddress - 10, lastFirst);
    std::vector<TableRow> rows;
    for (int k = 0; k < MemoryTableRowCount; ++k) rows.push_back(tableRow(first + k, MemoryAddress));
    return rows;
}

std::vector<TableRow> stackTableRows() {
    std::vector<TableRow> rows;
    // The highlighted cell is the one the stack pointer box names, 0100h + S, where the next push goes; the rows
    // wrap within page 1 as the pointer does, so after 01FFh comes 0100h, the cell a pull from S = FFh reads.
    const int s = stackPointerByte();
    for (int k = 0; k < StackTableRowCount; ++k) rows.push_back(tableRow(stackCell(s - 3 + k), stackCell(s)));
    return rows;
}

// ---- Addressing-mode table ----

QString modeTableHeader() {
    return QStringLiteral("Mnemonic") + vb::Space(5) + QStringLiteral("OP Code (Byte 1)") + vb::Space(6) +
           QStringLiteral("Byte 2.") + vb::Space(6) + QStringLiteral("Byte 3.") + vb::Space(7) +
           QStringLiteral("Address Mode");
}

namespace {

// One line of the caption table: the mnemonics, the rows it covers and the three captions, where "@" stands for
// the selected row's operand syntax.
struct CaptionRule {
    std::initializer_list<const char*> mnemonics;
    std::initializer_list<int> rows;  // empty: any row
    const char* captions[3];
};

const CaptionRule captionRules[] = {
    {{"RTI"}, {1, 2}, {"Prog Counter", "", ""}},
    {{"BRK"}, {}, {"Prog Counter", "", ""}},
    {{"DEX", "INX"}, {}, {"LDX ??h", "", ""}},
    {{"DEY", "INY"}, {}, {"LDY ??h", "", ""}},
    {{"LDA"}, {1}, {"", "", ""}},
    {{"LDA"}, {2}, {"@", "", ""}},
    {{"LDA"}, {3}, {"data", "", ""}},
    {{"LDA"}, {4, 6, 8}, {"@", "LDX ??h", ""}},
    {{"LDA"}, {5, 7}, {"@", "LDY ??h", ""}},
    {{"STA"}, {1, 2, 3}, {"@", "LDA data", ""}},
    {{"STA"}, {4, 6, 8}, {"@", "LDX ??h", ""}},
    {{"STA"}, {5, 7}, {"@", "LDY ??h", ""}},
    {{"LDX"}, {1, 2, 3}, {"@", "", ""}},
    {{"LDX"}, {5, 8}, {"@", "LDY ??h", ""}},
    {{"LDY"}, {1, 2, 3}, {"@", "", ""}},
    {{"LDY"}, {4, 8}, {"@", "LDX ??h", ""}},
    {{"STX"}, {1, 2}, {"@", "LDX data", ""}},
    {{"STX"}, {8}, {"@", "LDX data", "LDY ??h"}},
    {{"STY"}, {1, 2}, {"@", "LDY data", ""}},
    {{"STY"}, {8}, {"@", "LDY data", "LDX ??h"}},
    {{"ADC", "SBC", "AND", "ORA", "EOR", "CMP"}, {1, 2, 3}, {"@", "LDA data", ""}},
    {{"ADC", "SBC", "AND", "ORA", "EOR", "CMP"}, {4, 6, 8}, {"@", "LDA data", "LDX ??h"}},
    {{"ADC", "SBC", "AND", "ORA", "EOR", "CMP"}, {5, 7}, {"@", "LDA data", "LDY ??h"}},
    {{"BIT"}, {1, 2}, {"@", "LDA data", ""}},
    {{"NOP"}, {1}, {"NOP", "", ""}},
    {{"JMP"}, {1, 2}, {"@", "", ""}},
    {{"JSR"}, {1}, {"@", "", ""}},
    {{"CPX"}, {1, 2, 3}, {"@", "LDX data", ""}},
    {{"CPY"}, {1, 2, 3}, {"@", "LDY data", ""}},
    {{"DEC", "INC"}, {1, 2}, {"@", "", ""}},
    {{"DEC", "INC"}, {4, 8}, {"@", "LDX ??h", ""}},
    {{"ASL", "LSR", "ROL", "ROR"}, {1, 2}, {"@", "", ""}},
    {{"ASL", "LSR", "ROL", "ROR"}, {4, 8}, {"@", "LDX ??h", ""}},
    {{"ASL", "LSR", "ROL", "ROR"}, {5}, {"LDA ??h", "", ""}},
};

template <typename T>
bool contains(std::initializer_list<T> list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isOneOf(const QString& mnemonic, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (mnemonic == QLatin1String(n)) return true;
    return false;
}

std::optional<std::array<QString, 3>> captionsFor(const QString& mnemonic, int mode, const QString& operand) {
    for (const CaptionRule& rule : captionRules) {
        if (!isOneOf(mnemonic, rule.mnemonics)) continue;
        if (rule.rows.size() != 0 && !contains(rule.rows, mode)) continue;
        std::array<QString, 3> captions;
        for (int i = 0; i < 3; ++i) {
            const QLatin1String c(rule.captions[i]);
            // A button takes the operand's value: the immediate mark '#' belongs to the syntax, not the value.
            captions[size_t(i)] = c == QLatin1String("@") ? QString(operand).remove(u'#') : QString(c);
        }
        return captions;
    }
    return std::nullopt;
}

}  // namespace

ModeTable instructionModeTable(const QString& descriptionLine1, const OpcodeList& opcodes, int mode) {
    static const char* const syntaxes[9] = {"",        "addr",       "zpage",      "#data",   "addr, X",
                                            "addr, Y", "(zpage, X)", "(zpage), Y", "zpage, X"};
    static const char* const names[9] = {"",           "Absolute",      "Zero page",     "Immediate",   "Absolute, X",
                                         "Absolute, Y", "(Indirect, X)", "(Indirect), Y", "Zero Page, X"};
    const QString mnemonic = vb::Left(descriptionLine1 + QStringLiteral("   "), 3);

    ModeTable table;
    auto& rows = table.rows;
    for (int r = 1; r <= 8; ++r) {
        rows[size_t(r)].syntax = QLatin1String(syntaxes[r]);
        rows[size_t(r)].modeName = QLatin1String(names[r]);
    }
    if (mnemonic == QLatin1String("JMP")) {
        rows[2].syntax = QStringLiteral("(addr)");
        rows[2].modeName = QStringLiteral("Indirect");
    }
    if (isOneOf(mnemonic, {"ROR", "ROL", "LSR", "ASL"})) rows[5].syntax = QStringLiteral("A");
    if (isOneOf(mnemonic, {"LDX", "STX"})) {
        rows[8].syntax = QStringLiteral("zpage, Y");
        rows[8].modeName = QStringLiteral("Zero Page, Y");
    }
    if (isOneOf(mnemonic, {"INY", "DEY", "INX", "DEX", "RTI", "BRK", "NOP"})) {
        rows[1].syntax = QStringLiteral(" ");
        rows[1].modeName = QStringLiteral("Implied.");
    }
    for (int r = 1; r <= 8; ++r) {
        ModeRow& row = rows[size_t(r)];
        row.opcode = opcodes[size_t(r)];
        row.available = !row.opcode.isEmpty();
        if (!row.available) row.syntax = QStringLiteral("*");
        row.mnemonic = mnemonic;
    }

    // The byte texts: each later rule overrides the earlier ones. The zero-page comparison runs against the rows
    // as changed, unavailable ones reading "*", which the last rule blanks anyway.
    for (int r = 1; r <= 8; ++r) {
        ModeRow& row = rows[size_t(r)];
        if (row.available) {
            row.byte2 = QStringLiteral("Low");
            row.byte3 = QStringLiteral("High");
        }
        for (int z : {2, 6, 7, 8}) {
            if (row.syntax == rows[size_t(z)].syntax) {
                row.byte2 = QStringLiteral("zpage");
                row.byte3.clear();
            }
        }
        if (row.syntax == QLatin1String("#data")) {
            row.byte2 = QStringLiteral("data");
            row.byte3.clear();
        } else if (row.syntax == QLatin1String("A")) {
            row.byte2.clear();
            row.byte3.clear();
            rows[5].modeName = QStringLiteral("Accumulator");
        } else if (row.syntax == QLatin1String("(addr)")) {
            row.byte2 = QStringLiteral("Low");
            row.byte3 = QStringLiteral("High");
        } else if (row.syntax == QLatin1String(" ")) {
            row.byte2.clear();
            row.byte3.clear();
        } else if (row.syntax == QLatin1String("*")) {
            row.mnemonic = QStringLiteral(" ");
            row.syntax = QStringLiteral(" ");
            row.byte2.clear();
            row.byte3.clear();
            row.modeName.clear();
        }
    }

    // Another topic may leave any number in AddressingMode (it uses it as a scratch value), so anything outside
    // 1 to 8 restarts at row 1, below 1 as well as above 8. With no row offered at all, row 1 stays.
    int selected = mode < 1 || mode > 8 ? 1 : mode;
    for (int tries = 0; tries < 8 && !rows[size_t(selected)].available; ++tries) selected = selected % 8 + 1;
    if (!rows[size_t(selected)].available) selected = 1;
    table.selectedMode = selected;
    table.captions = captionsFor(mnemonic, selected, rows[size_t(selected)].syntax);
    return table;
}

QString modeExampleText(int mode, bool zeroPageByY) {
    static const char* const examples[9] = {
        "",
        // The examples name only what the preset memory holds, whichever instruction the page shows.
        "addr(0504h) = 56h : addr(1234h) = ABh.",
        "addr(0010h) = AAh : zpage(10h).",
        "data = BCh.",
        "addr(0504h) = 56h : LDX = 04h : addr,X = 0500h.",
        "addr(0504h) = 56h : LDY = 04h : LDA = 7Ah : addr,Y = 0500h.",
        "addr(0096h) = 00h : addr(0097h) = 05h : addr(0500h) = 34h : LDX = 06h. : (zpage,X) = 90h.",
        "addr(0090h) = 00h : addr(0091h) = 05h : addr(0504h) = 56h : LDY = 04h. : (zpage),Y = 90h.",
        "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,X = F0h.",
    };
    if (mode < 1 || mode > 8) return {};
    // A cell the user has written since names the byte it holds now, so the strip never contradicts the table.
    return exampleWithHeldCells(mode == 8 && zeroPageByY
                                    ? QStringLiteral("addr(0010h) = AAh : LDY = 20h : zpage,Y = F0h.")
                                    : QString::fromLatin1(examples[mode]));
}

QString exampleWithHeldCells(QString text) {
    static const QRegularExpression cell(QStringLiteral("addr\\(([0-9A-F]{4})h\\) = ([0-9A-F]{2})h"));
    QRegularExpressionMatchIterator it = cell.globalMatch(text);
    QList<QRegularExpressionMatch> matches;
    while (it.hasNext()) matches.append(it.next());
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch& m = matches[i];
        const QString held = memoryCell(m.captured(1).toInt(nullptr, 16));
        static const QRegularExpression byte(QStringLiteral("^[0-9A-F]{2}$"));
        if (byte.match(held).hasMatch()) text.replace(m.capturedStart(2), 2, held);
    }
    return text;
}

OddRowText oddInstructionRow(const QString& mnemonic) {
    if (mnemonic.isEmpty()) return {};
    if (mnemonic.startsWith(u'B')) return {QStringLiteral("disp."), QStringLiteral("Relative.")};
    return {QStringLiteral(" "), QStringLiteral("Implied.")};
}

std::optional<std::array<QString, 3>> oddInstructionCaptions(const QString& firstMnemonic, int mode) {
    using Captions = std::array<QString, 3>;
    if (firstMnemonic.startsWith(QLatin1String("RT"))) return Captions{QStringLiteral("Subroutine ?"), {}, {}};
    if (firstMnemonic.startsWith(QLatin1String("PH")) || firstMnemonic.startsWith(QLatin1String("PL"))) {
        if (mode == 1 || mode == 2) return Captions{QStringLiteral("LDA #data."), {}, {}};
        return std::nullopt;
    }
    if (firstMnemonic.startsWith(u'B')) return Captions{QStringLiteral("addr."), QStringLiteral("Displacement."), {}};
    if (firstMnemonic.startsWith(u'T'))
        return Captions{QStringLiteral("LDA #data."), QStringLiteral("LDX #data."), QStringLiteral("LDY #data.")};
    // Clear and set flags: no value button.
    return Captions{};
}

}  // namespace processor
