// Reading and writing BASIC program files.
#include "editors/ProgramFiles.h"

#include "platform/files/WholeFile.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace editors {

namespace {

void tell(QString* failure, const QString& message) {
    if (failure) *failure = message;
}

}  // namespace

QByteArray programFileContent(const QString& program) {
    return '"' + vb::encodeWindows1252(program) + QByteArrayLiteral("\"\r\n");
}

QString programFromFileContent(const QByteArray& content) {
    QByteArray bytes = content;
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    else if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.size() >= 2 && bytes.startsWith('"') && bytes.endsWith('"')) bytes = bytes.mid(1, bytes.size() - 2);
    return vb::decodeWindows1252(bytes);
}

bool writeProgramFile(const QString& path, const QString& program, QString* failure) {
    const QByteArray content = programFileContent(program);
    if (!files::writeWholeFile(path, content)) {
        tell(failure, QStringLiteral("The program could not be saved to %1.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

std::optional<QString> readProgramFile(const QString& path, QString* failure) {
    QFile file(path);
    const QString shown = QDir::toNativeSeparators(path);
    // Opening a named pipe or a device waits for a writer that may never come: only regular files are opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        tell(failure, QStringLiteral("The program file %1 could not be read.").arg(shown));
        return std::nullopt;
    }
    // One byte past the cap tells a file that is too large, whatever size the file system reports.
    const QByteArray content = file.read(ProgramFileMaxBytes + 1);
    if (content.size() > ProgramFileMaxBytes) {
        tell(failure, QStringLiteral("The file %1 is too large to be a program file.").arg(shown));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        tell(failure, QStringLiteral("The program file %1 could not be read.").arg(shown));
        return std::nullopt;
    }
    return programFromFileContent(content);
}

}  // namespace editors
