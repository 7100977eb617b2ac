// Texts for the text-editing tests with the cursor written as '|' and, when there is a selection, its anchor as '^'.
#pragma once

#include <QString>

namespace editors::testing {

struct MarkedText {
    QString text;
    qsizetype cursor = 0;
    qsizetype anchor = 0;
};

inline MarkedText parseMarked(const QString& marked) {
    MarkedText m{marked};
    m.cursor = m.text.indexOf(u'|');
    m.text.remove(m.cursor, 1);
    m.anchor = m.text.indexOf(u'^');
    if (m.anchor < 0) {
        m.anchor = m.cursor;
    } else {
        m.text.remove(m.anchor, 1);
        if (m.anchor < m.cursor) --m.cursor;
    }
    return m;
}

inline QString withMarks(QString text, qsizetype cursor, qsizetype anchor) {
    if (anchor > cursor) text.insert(anchor, u'^');
    text.insert(cursor, u'|');
    if (anchor < cursor) text.insert(anchor, u'^');
    return text;
}

}  // namespace editors::testing
