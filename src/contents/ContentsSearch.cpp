// The contents search over the title entries.
#include "contents/ContentsSearch.h"

#include <algorithm>

namespace contents {

bool searchHitLess(const SearchHit& a, const SearchHit& b) {
    const int order = QString::compare(a.text, b.text, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.position < b.position;
}

std::vector<SearchHit> searchTitles(const QStringList& entries, const QString& text) {
    std::vector<SearchHit> hits;
    const qsizetype count = std::min<qsizetype>(entries.size(), ListLastPosition - ListFirstPosition + 1);
    for (qsizetype i = 0; i < count; ++i) {
        const QString& entry = entries[i];
        if (!entry.isEmpty() && entry.contains(text, Qt::CaseInsensitive))
            hits.push_back({entry, ListFirstPosition + int(i)});
    }
    std::sort(hits.begin(), hits.end(), searchHitLess);
    return hits;
}

}  // namespace contents
