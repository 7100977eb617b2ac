// The contents search: which title entries match a search text, and the order the hit list shows them in.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "contents/GroupTable.h"

namespace contents {

struct SearchHit {
    QString text;
    int position = 0;
};

// Alphabetical without regard to case; equal texts keep the order of their positions.
bool searchHitLess(const SearchHit& a, const SearchHit& b);

// entries[i] is the search text of list position ListFirstPosition + i; only positions up to ListLastPosition count.
// A non-empty entry matches when it contains text, ignoring case; an empty text matches every non-empty entry.
std::vector<SearchHit> searchTitles(const QStringList& entries, const QString& text);

}  // namespace contents
