// The topic-title file: the search text of each list position from ListFirstPosition to ListLastPosition.
#pragma once

#include <QString>
#include <QStringList>

#include "contents/GroupTable.h"

namespace contents {

inline constexpr char TitleFileName[] = "VovudizazezUrori.txt";
constexpr int TitleItemCount = ListLastPosition - ListFirstPosition + 1;
// Far above the few tens of kilobytes the real file takes; only this much of a larger file is read.
constexpr qint64 TitleFileMaxBytes = 1 << 20;

// The title file in the program's own folder.
QString titleFilePath();

// Items in file order, at most TitleItemCount: item n is the search text of list position ListFirstPosition + n.
// A missing or unreadable file, or anything that is not a regular file, gives none; a short file gives what it
// holds. Decoded as Windows-1252.
QStringList readTitleFile(const QString& path);

// Items separated by commas or line ends; a quoted item loses its quotes and may hold commas.
QStringList parseTitleItems(const QString& text, int maxItems = TitleItemCount);

}  // namespace contents
