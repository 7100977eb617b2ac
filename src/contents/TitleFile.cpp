// Reading the topic-title file: sequential comma- or line-separated items, Windows-1252.
#include "contents/TitleFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "platform/vb/Vb.h"

namespace contents {

namespace {

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool isDelimiter(QChar c) { return c == u',' || isLineEnd(c); }

}  // namespace

QString titleFilePath() { return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(TitleFileName); }

QStringList parseTitleItems(const QString& text, int maxItems) {
    QStringList items;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (items.size() < maxItems) {
        while (pos < n && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
        if (pos >= n) break;
        QString item;
        if (text[pos] == u'"') {
            // A quote left open ends at the line end, so one stray quote cannot swallow the rest of the file.
            qsizetype end = pos + 1;
            while (end < n && text[end] != u'"' && !isLineEnd(text[end])) ++end;
            item = text.mid(pos + 1, end - pos - 1);
            pos = end < n && text[end] == u'"' ? end + 1 : end;
            while (pos < n && !isDelimiter(text[pos])) ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < n && !isDelimiter(text[pos])) ++pos;
            item = text.mid(start, pos - start).trimmed();
        }
        if (pos < n) pos += text[pos] == u'\r' && pos + 1 < n && text[pos + 1] == u'\n' ? 2 : 1;
        items << item;
    }
    return items;
}

QStringList readTitleFile(const QString& path) {
    QFile file(path);
    // A named pipe or a device would wait for a writer that may never come, before any window is up: only a
    // regular file is opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(TitleFileMaxBytes);
    const bool cut = !file.atEnd();
    QString text = vb::decodeWindows1252(bytes);
    // Of a file cut at the cap only whole lines count: the last item may have been cut in half.
    if (cut) text.truncate(text.lastIndexOf(u'\n') + 1);
    return parseTitleItems(text);
}

}  // namespace contents
