// Translation of the programmer's BASIC dialect: case-sensitive keyword tests on whole lines, as the dialect has it.
#include "editors/BasicTranslation.h"

#include "platform/script/ScriptError.h"
#include "platform/vb/Vb.h"

#include <QStringList>

#include <algorithm>

namespace editors {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Any of the operators that make PRINT and LET treat their line as an expression.
bool holdsOperator(const QString& s) {
    for (QChar c : QStringLiteral("*/+-="))
        if (s.contains(c)) return true;
    return false;
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'.';
}

// True when the + at position i is the sign of a number's exponent (4.7E+3): the E ends a word that begins with a
// digit or a decimal point.
bool isExponentSign(const QString& s, qsizetype i) {
    if (i < 2 || (s[i - 1] != u'E' && s[i - 1] != u'e')) return false;
    qsizetype start = i - 1;
    while (start > 0 && isWordCharacter(s[start - 1])) --start;
    return s[start].isDigit() || s[start] == u'.';
}

// True when the + at position i adds two operands: the nearest character before it that is not a space ends an
// operand (a name, a number, a closing bracket or a text). After an operator, an opening bracket, a comma or at the
// start it is a sign, which must stay one: "2 * +3" is 6.
bool isAddition(const QString& s, qsizetype i) {
    qsizetype j = i - 1;
    while (j >= 0 && s[j] == u' ') --j;
    if (j < 0) return false;
    const QChar c = s[j];
    if (c == u')' || c == u'"') return true;
    if (!isWordCharacter(c)) return false;
    // A word operator before it (A MOD +2) makes it a sign too.
    qsizetype start = j;
    while (start > 0 && isWordCharacter(s[start - 1])) --start;
    static const QStringList operators = {QStringLiteral("MOD"), QStringLiteral("AND"), QStringLiteral("OR"),
                                          QStringLiteral("NOT"), QStringLiteral("XOR"), QStringLiteral("EQV"),
                                          QStringLiteral("IMP")};
    return !operators.contains(s.mid(start, j - start + 1), Qt::CaseInsensitive);
}

// Makes + add the numbers INPUT delivers as texts: a text plus 0 is a number. Only an addition changes: a + inside
// a text in quotation marks, a sign and an exponent's sign stay as written.
QString addingPlus(const QString& s) {
    QString out;
    out.reserve(s.size() + 8);
    bool inText = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') inText = !inText;
        if (c == u'+' && !inText && isAddition(s, i) && !isExponentSign(s, i))
            out += QStringLiteral(" + 0 +");
        else
            out += c;
    }
    return out;
}

// Position (from 1) of the first occurrence of what in s, 0 if none, as the dialect counts.
int position(const QString& s, QChar what, int from1 = 1) {
    return int(s.indexOf(what, from1 - 1)) + 1;
}

// The column in the pane of a column the engine counted in the translated row. Every row after the first carries
// the space of the join; a row the translation rewrote (and the first row, as the whole text is trimmed) lost its
// leading spaces, which the pane still shows.
int paneColumn(const QString& paneRow, int row, int column) {
    const QString s = vb::Trim(paneRow);
    bool rewritten = row == 1;
    for (const char* keyword : {"START", "FINISH", "INPUT", "PRINT", "LET"})
        if (s.contains(QLatin1String(keyword))) rewritten = true;
    int leading = 0;
    if (rewritten)
        while (leading < paneRow.size() && paneRow[leading] == u' ') ++leading;
    return std::max(1, column - (row > 1 ? 1 : 0) + leading);
}

}  // namespace

QString TranslateProgram(const QString& text) {
    if (text.contains(QStringLiteral("Main()"))) return text;
    const QStringList lines = vb::Trim(text).split(kLineEnd);
    QStringList out;
    out.reserve(lines.size());
    for (const QString& original : lines) {
        QString line = original;
        QString s = vb::Trim(original);
        if (s.contains(QStringLiteral("START"))) line = QStringLiteral("Sub Main()");
        if (s.contains(QStringLiteral("FINISH"))) line = QStringLiteral("End Sub");
        if (s.contains(QStringLiteral("INPUT"))) line = s = TranslateInput(s);
        if (s.contains(QStringLiteral("PRINT"))) line = s = TranslatePrint(s);
        if (s.contains(QStringLiteral("LET"))) line = s = TranslateLet(s);
        out << line + kLineEnd;
    }
    return out.join(u' ');
}

QString TranslateInput(const QString& s) {
    const int p = position(s, u' ');
    if (p == 0) return s;
    const int c = position(s, u',', p);
    if (c == 0) return s;
    return s.mid(c) + QStringLiteral(" = InputBox(\"") + s.mid(p, c - p - 1) + QStringLiteral("\")");
}

QString TranslatePrint(const QString& line) {
    QString s = vb::Trim(line);
    const int length = int(s.size());
    const int p = position(s, u' ');
    if (holdsOperator(s)) s = s.mid(5);
    s = vb::Right(s, length - p);
    return QStringLiteral("SHOW ") + addingPlus(s);
}

QString TranslateLet(const QString& line) {
    const QString t = vb::Trim(line);
    const int length = int(t.size());
    const int p = position(t, u' ');
    int e = 0;
    QString s = line;
    if (holdsOperator(s)) {
        e = position(s, u'=');
        s = addingPlus(vb::Right(s, length - e));
    }
    const int nameLength = e - p - 2;
    if (nameLength < 0) return s;
    return vb::Mid(t, 5, nameLength) + QStringLiteral(" = ") + s;
}

RunErrorBox runErrorBox(const vb::VbError& failure, const QString& programText) {
    const auto* error = dynamic_cast<const script::ScriptError*>(&failure);
    if (!error || error->Number() == 0)
        return {QStringLiteral("ERROR # %1\r\n%2").arg(int(failure.code())).arg(failure.message()), {}};
    // An error of no row (a program without START has no main part to run) names none.
    if (error->Line() <= 0) return {error->Description(), QStringLiteral("Error in program")};
    int row = error->Line();
    int column = error->Column();
    // The translation ends its last line with CR LF, so an error at the end of the text (a missing FINISH or NEXT)
    // falls on a row after the pane's last: it is the end of the last row.
    const QStringList rows = programText.split(kLineEnd);
    if (!programText.contains(QStringLiteral("Main()")) && row == rows.size() + 1) {
        row = int(rows.size());
        column = int(rows.constLast().size()) + 1;
    } else if (!programText.contains(QStringLiteral("Main()")) && row <= rows.size() && column > 0) {
        column = paneColumn(rows[row - 1], row, column);
    }
    QString prompt = error->Description() + QStringLiteral("\r\nIn Row ") + QString::number(row);
    if (programText.contains(QStringLiteral("()"))) prompt += QStringLiteral(", column ") + QString::number(column);
    return {prompt, QStringLiteral("Error in program")};
}

}  // namespace editors
