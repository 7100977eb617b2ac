// Every contents position, drawn at its defaults, keeps its texts clear of each other and inside its picture: the
// layout check finds no text past the picture's edge ("outside:") and none running into another ("overlap:"), and
// no caption wider than its control ("cut:").
#include <QtTest>

#include "pagedump/LayoutCheck.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The positions are walked in a few parts, each a CTest test of its own (see CMakeLists.txt), so that no one test
// runs long under the sanitizers.
constexpr int kPartLength = 190;

}  // namespace

class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void textsClearAndInside_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        for (int first = contents::ListFirstPosition; first <= contents::ListLastPosition; first += kPartLength) {
            const int last = std::min(first + kPartLength - 1, contents::ListLastPosition);
            QTest::addRow("%d-%d", first, last) << first << last;
        }
    }
    void textsClearAndInside() {
        QFETCH(int, first);
        QFETCH(int, last);
        testsupport::ShellFixture fx(true);
        static const QRegularExpression shown(QStringLiteral("^(outside|overlap): "));
        QStringList found;
        int opened = 0;
        for (int position = first; position <= last; ++position) {
            if (contents::resolvePosition(position).kind != contents::TargetKind::Topic) continue;
            shell::TopicWindow* w = pagecheck::openPosition(position);
            QVERIFY2(w, qPrintable(QString::number(position)));
            for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
                if (finding.contains(shown))
                    found << QStringLiteral("%1 %2 %3").arg(position).arg(w->name(), finding);
            // Each caption of a value button, label or other control whole in its control.
            for (const QString& finding : pagedump::cutCaptionFindings(w->client()))
                found << QStringLiteral("%1 %2 %3").arg(position).arg(w->name(), finding);
            // Keep the number of open windows small.
            if (++opened % 20 == 0)
                for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
                    if (dynamic_cast<shell::TopicWindow*>(f)) f->unload();
        }
        QVERIFY(opened > 0);
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

QTEST_MAIN(TestPageLayout)
#include "test_page_layout.moc"
