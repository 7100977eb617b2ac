// The BASIC dialect of the programmer turned into script code, and the texts of a failed run.
#pragma once

#include <QString>

namespace vb {
class VbError;
}

namespace editors {

// The whole program: START and FINISH become the main procedure, INPUT, PRINT and LET their script forms. A text
// holding "Main()" is script code already and comes back unchanged. Lines stay lines, so error rows match the pane.
QString TranslateProgram(const QString& text);
// "INPUT prompt words, NAME" as NAME = InputBox("prompt words"); a line without a comma after its first space
// comes back unchanged.
QString TranslateInput(const QString& s);
// "PRINT operands" as "SHOW operands", with + made to add numbers that arrived as text.
QString TranslatePrint(const QString& s);
// "LET NAME = value" as "NAME = value", with + made to add numbers that arrived as text.
QString TranslateLet(const QString& s);

// The message box a failed run shows.
struct RunErrorBox {
    QString prompt;
    QString title;  // empty for the program's default title
};
// An engine error names its row, and its column too when the program holds "()", both as the pane counts them; any
// other failure its number.
RunErrorBox runErrorBox(const vb::VbError& error, const QString& programText);

}  // namespace editors
