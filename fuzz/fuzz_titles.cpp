// Fuzz target: any bytes as the topic-title file give at most its item count of items.
#include "FuzzSupport.h"
#include "contents/TitleFile.h"

#include <QTemporaryFile>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (contents::parseTitleItems(QString::fromLatin1(bytes)).size() > contents::TitleItemCount) std::abort();
    QTemporaryFile file;
    if (!file.open()) return 0;
    file.write(bytes);
    file.close();
    if (contents::readTitleFile(file.fileName()).size() > contents::TitleItemCount) std::abort();
    return 0;
}
