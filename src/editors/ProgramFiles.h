// BASIC program files (.QZD): the program as one quoted text and a line end, one byte a character (Windows-1252).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace editors {

// Far above any program typed in the pane; a larger file is refused rather than read.
constexpr qint64 ProgramFileMaxBytes = 1 << 20;

inline constexpr char ProgramFileFilter[] = "QZD Text Files (*.QZD)";
inline constexpr char ProgramFileExtension[] = "QZD";

// A quotation mark, the text unchanged, a quotation mark, CR LF.
QByteArray programFileContent(const QString& program);
// The program a file holds: its final line end and its opening and closing quotation marks go, nothing else, so
// a saved program comes back exactly. A file without them is taken as it stands.
QString programFromFileContent(const QByteArray& content);

// The characters of a program that a program file cannot hold, each once, in the order they first stand; a
// character beyond the basic plane is one character, and so is half of one that stands alone.
QStringList charactersAProgramFileCannotHold(const QString& program);
// The question before such a program is saved: which characters are lost (the first few of many), and that OK
// saves them as question marks while Cancel goes back to the program unsaved.
QString unsavableCharactersQuestion(const QStringList& characters);

// Writes the program to path, replacing the file only once it is written whole. On failure, false and a message
// naming the file.
bool writeProgramFile(const QString& path, const QString& program, QString* failure = nullptr);
// Reads the program of path; nothing and a message naming the file when it is not a
// regular file, cannot be read or is too large.
std::optional<QString> readProgramFile(const QString& path, QString* failure = nullptr);

}  // namespace editors
