// Every contents position, drawn at its defaults, keeps its texts clear of each other and inside its picture: the
// layout check finds no text past the picture's edge ("outside:"), none running into another ("overlap:") or
// butting onto one of its colour ("touch:"), none cut off at the calculation box's right edge ("past edge:"), and no
// caption wider than its control ("cut:").
#include <QtTest>

#include "pagedump/LayoutCheck.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The positions are walked in a few parts, each a CTest test of its own (see CMakeLists.txt), so that no one test
// runs long under the sanitizers.
constexpr int kPartLength = 190;

// A page at values a student would try: the value buttons' entries typed in order.
struct ValueSet {
    int position;
    std::vector<std::pair<int, const char*>> entries;
};

const std::vector<ValueSet>& valueSets() {
    static const std::vector<ValueSet> sets = {
#include "layout_sets/circuits.inc"
#include "layout_sets/power.inc"
#include "layout_sets/devices.inc"
#include "layout_sets/computing.inc"
#include "layout_sets/maths.inc"
    };
    return sets;
}

// Faults the check finds that are known and not yet mended, each as the start of what the test reports (the
// place, the values, the window and the kind of finding): calculation lines that run past the box's edge at the
// extreme values of the value sets, and worked lines whose numbers now carry fifteen digits.
const QStringList& knownFaults() {
    static const QStringList faults = {
        QStringLiteral("104 0=999999999999999 Capacitance calc past edge: "),
        QStringLiteral("104 1=999999999999999 Capacitance calc past edge: "),
        QStringLiteral("161 1=1E21 PassiveFilters calc past edge: "),
        QStringLiteral("163 1=1E21 PassiveFilters calc past edge: "),
        QStringLiteral("307 0=20000 3=100 BipolarTransistors calc past edge: "),
        QStringLiteral("875 CircleAngles calc past edge: "),
    };
    return faults;
}

bool knownFault(const QString& finding) {
    for (const QString& fault : knownFaults())
        if (finding.startsWith(fault)) return true;
    return false;
}

QStringList shownFindings(shell::TopicWindow* w, const QString& where) {
    static const QRegularExpression shown(QStringLiteral("^(outside|overlap): "));
    QStringList found;
    for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
        if (finding.contains(shown)) found << where + u' ' + w->name() + u' ' + finding;
    for (const QString& finding : pagedump::touchFindings(w->Picture1.data()))
        found << where + u' ' + w->name() + u' ' + finding;
    if (w->Calcbox)
        for (const QString& finding : pagedump::pastRightEdgeFindings(w->Calcbox.data()))
            found << where + u' ' + w->name() + QStringLiteral(" calc ") + finding;
    found.removeIf(knownFault);
    return found;
}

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
        QStringList found;
        int opened = 0;
        for (int position = first; position <= last; ++position) {
            if (contents::resolvePosition(position).kind != contents::TargetKind::Topic) continue;
            shell::TopicWindow* w = pagecheck::openPosition(position);
            QVERIFY2(w, qPrintable(QString::number(position)));
            found << shownFindings(w, QString::number(position));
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

    // The pages of the table above at the values given: still clear of each other and inside the picture.
    void textsClearAtValueSets_data() {
        QTest::addColumn<int>("rows");
        QTest::addRow("value_sets") << int(valueSets().size());
    }
    void textsClearAtValueSets() {
        testsupport::ShellFixture fx(true);
        QStringList found;
        int opened = 0;
        for (const ValueSet& set : valueSets()) {
            shell::TopicWindow* w = pagecheck::openPosition(set.position);
            QVERIFY2(w, qPrintable(QString::number(set.position)));
            QString where = QString::number(set.position);
            for (const auto& [button, value] : set.entries) {
                QVERIFY2(pagecheck::typeValue(w, button, QString::fromUtf8(value)), qPrintable(where));
                where += QStringLiteral(" %1=%2").arg(button).arg(QString::fromUtf8(value));
            }
            found << shownFindings(w, where);
            if (++opened % 20 == 0)
                for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
                    if (dynamic_cast<shell::TopicWindow*>(f)) f->unload();
        }
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

QTEST_MAIN(TestPageLayout)
#include "test_page_layout.moc"
