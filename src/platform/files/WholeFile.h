// Writing a file the user owns: all of it or, on any failure, none of it.
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

// Writes content to path through a temporary file beside it that replaces the old file only once every byte is
// written and flushed; false leaves the old file as it was. Every file the user owns is written this way.
bool writeWholeFile(const QString& path, const QByteArray& content);

}  // namespace files
