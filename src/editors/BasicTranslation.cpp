// Translation of the programmer's BASIC dialect: case-sensitive keyword tests on whole lines, as the dialect has it.
#include "editors/BasicTranslation.h"

#include "platform/script/ScriptError.h"
#include "platform/vb/Vb.h"

#include <QStringList>

namespace editors {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Any of the operators that make PRINT and LET treat their line as an expression.
bool holdsOperator(const QString& s) {
    for (QChar c : QStringLiteral("*/+-="))
        if (s.contains(c)) return true;
    return false;
}

// Makes + add the numbers INPUT delivers as texts: a text plus 0 is a number.
QString addingPlus(QString s) {
    return s.replace(QStringLiteral("+"), QStringLiteral(" + 0 +"));
}

// Position (from 1) of the first occurrence of what in s, 0 if none, as the dialect counts.
int position(const QString& s, QChar what, int from1 = 1) {
    return int(s.indexOf(what, from1 - 1)) + 1;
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
    QString prompt = error->Description() + QStringLiteral("\r\nIn Row ") + QString::number(error->Line());
    if (programText.contains(QStringLiteral("()")))
        prompt += QStringLiteral(", column ") + QString::number(error->Column());
    return {prompt, QStringLiteral("Error in program")};
}

}  // namespace editors
