// The frames several topic areas share: the table theory frame's entry storage, theory table, defaults and value
// panel; the reactive-component frame's table and departures; the signal-circuit frame's entry checks.
#include "contents/GroupTable.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"
#include "topics/kit/frames/ReactiveWindow.h"
#include "topics/kit/frames/SignalWindow.h"
#include "topics/kit/frames/TheoryTableWindow.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QTest>

using namespace topics::kit;
using pagecheck::openPosition;

namespace {

constexpr int kTopic = 137;

int groupOf(const QString& window) {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == window) return g;
    return 0;
}

Frame probeFrame(const char* name) {
    return {.name = name, .topicNumber = kTopic, .heading = "FRAME TEST", .triggers = 4, .inputs = 2};
}

const TheoryNotes kNotes[] = {{"First.", nullptr, "Third.", nullptr}};

// A window on the table theory frame: two pages of two value buttons, notes for the first page only.
class TableProbe : public TheoryTableWindow {
public:
    TableProbe(const char* name, Entry entry) : TheoryTableWindow(probeFrame(name), entry) {}
    double Volts = 0, Amps = 0;
    int presets = 0;

protected:
    std::span<const Page> pages() const override {
        static const std::vector<Page> kPages = {
            {.title = "One.",
             .triggers = {"A", "B", "C"},
             .buttons = {{"V", "Voltage.", &TableProbe::Volts, values::VoltageText},
                         {"I", "Current.", &TableProbe::Amps, values::CurrentText}}},
            {.title = "Two.", .buttons = {{"V", "Voltage.", &TableProbe::Volts, values::VoltageText}}},
        };
        return kPages;
    }
    std::span<const TheoryNotes> theory() const override { return kNotes; }
    void presetDefaults(int) override {
        ++presets;
        Volts = 12;
        Amps = 1;
    }
    void drawPage(int) override {}
};

// A window on the signal-circuit frame whose first button is checked: taken by magnitude, held to 10.
class SignalProbe : public SignalWindow {
public:
    SignalProbe() : SignalWindow(probeFrame("KitSignal")) {}
    double Volts = 0, Amps = 0;

protected:
    std::span<const Page> pages() const override {
        static const std::vector<Page> kPages = {
            {.title = "One.",
             .buttons = {{"V", "Voltage.", &SignalProbe::Volts, values::VoltageText},
                         {"I", "Current.", &SignalProbe::Amps, values::CurrentText}}}};
        return kPages;
    }
    std::span<const EntryCheck> entryChecks() const override {
        static const EntryCheck kChecks[] = {{0, 0, &SignalProbe::Volts, true, 10}};
        return kChecks;
    }
    std::span<const TheoryNotes> theoryNotes() const override { return kNotes; }
    void drawPage(int) override {}
};

// A window of the family with empty pages, to see what the table gives each page.
class FrameProbe : public topics::kit::ReactiveWindow {
public:
    explicit FrameProbe(const QString& name) : ReactiveWindow(topics::kit::reactiveFrame(name), emptyPages(name), {}) {}
    std::span<const topics::kit::Page> described() const { return pages(); }
    int draws = 0;

protected:
    void drawPage(int) override { ++draws; }

private:
    static std::vector<topics::kit::Page> emptyPages(const QString& name) {
        std::vector<topics::kit::Page> pages(size_t(topics::kit::reactiveFrame(name).pages));
        for (auto& p : pages) {
            p.title = "Probe.";
            p.buttons = {{"R", "Resistance.", &FrameProbe::Value, values::ResistanceText}};
        }
        return pages;
    }

public:
    double Value = 1;
};

}  // namespace

class TestKitFrames : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::ShellFixture> fx;

    template <class W>
    W* open(const char* name, int page) {
        shell::TopicPage(kTopic) = page;
        auto* w = dynamic_cast<W*>(forms::FormRegistry::instance().form(QString::fromUtf8(name)));
        shell::CurrentForm = w;
        w->Proc_1();
        return w;
    }

private slots:
    void init() {
        fx = std::make_unique<testsupport::ShellFixture>(true);
        auto& reg = forms::FormRegistry::instance();
        reg.registerForm(QStringLiteral("KitAsEntered"),
                         [] { return std::make_unique<TableProbe>("KitAsEntered", Entry::AsEntered); });
        reg.registerForm(QStringLiteral("KitMagnitude"),
                         [] { return std::make_unique<TableProbe>("KitMagnitude", Entry::Magnitude); });
        reg.registerForm(QStringLiteral("KitSignal"), [] { return std::make_unique<SignalProbe>(); });
    }
    void cleanup() { fx.reset(); }

    // ---- TheoryTableWindow ----

    void tableEntryStorage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("label");
        QTest::newRow("as entered keeps the sign") << "KitAsEntered"
                                                   << "-5" << -5.0 << QString();
        QTest::newRow("by magnitude: the label shows the value in use") << "KitMagnitude"
                                                                        << "-5" << 5.0 << values::VoltageText(5);
        QTest::newRow("a positive entry by magnitude") << "KitMagnitude"
                                                       << "7" << 7.0 << QString();
    }
    void tableEntryStorage() {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, label);
        auto* w = open<TableProbe>(window.toUtf8().constData(), 0);
        QVERIFY(pagecheck::enterValue(w, 0, typed));
        QCOMPARE(w->Volts, stored);
        if (!label.isEmpty()) QCOMPARE(w->InputLabel[0]->caption(), label);
        // The other button keeps its own value.
        QCOMPARE(w->Amps, 1.0);
    }

    void tableDefaultsEverySetUp() {
        auto* w = open<TableProbe>("KitAsEntered", 0);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("3")));
        QCOMPARE(w->Volts, 3.0);
        const int before = w->presets;
        w = open<TableProbe>("KitAsEntered", 0);
        QCOMPARE(w->presets, before + 1);
        QCOMPARE(w->Volts, 12.0);
        QCOMPARE(w->HeadingText, QStringLiteral("FRAME TEST"));
    }

    void tableTheoryByPage() {
        auto* w = open<TableProbe>("KitAsEntered", 0);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText1, QStringLiteral("First."));
        QVERIFY(shell::TheoryText2.isEmpty());
        QCOMPARE(shell::TheoryText3, QStringLiteral("Third."));
        // A page beyond the table has all four paragraphs empty.
        w = open<TableProbe>("KitAsEntered", 1);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.isEmpty() && shell::TheoryText3.isEmpty());
    }

    void tableValuePanel() {
        auto* w = open<TableProbe>("KitAsEntered", 0);
        // Value buttons 1440 twips apart in one row, each label under its button.
        QCOMPARE(w->SelectButton[1]->x() - w->SelectButton[0]->x(), 96);
        QCOMPARE(w->InputLabel[0]->x(), w->SelectButton[0]->x());
        QVERIFY(w->InputLabel[0]->y() > w->SelectButton[0]->y());
        // The triggers in the lower row from the right, 1440 twips apart.
        QCOMPARE(w->trigger(0)->x() - w->trigger(1)->x(), 96);
        QCOMPARE(w->trigger(1)->x() - w->trigger(2)->x(), 96);
        QCOMPARE(w->trigger(0)->y(), w->InputLabel[0]->y());
    }

    // ---- ReactiveWindow: the table of the reactive-component and filter windows ----

    void frameTableMatchesTheContents_data() {
        QTest::addColumn<QString>("window");
        for (const auto& f : topics::kit::reactiveFrames()) QTest::newRow(f.name) << QString::fromLatin1(f.name);
    }
    void frameTableMatchesTheContents() {
        QFETCH(QString, window);
        const auto& row = topics::kit::reactiveFrame(window);
        const int group = groupOf(window);
        QVERIFY(group > 0);
        QCOMPARE(row.topicNumber, contents::groupTopicNumber(group));
        QCOMPARE(row.pages, contents::groupPageCount(group));
    }

    void framePagesFollowTheDepartures_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("tools");
        QTest::addColumn<QList<int>>("xOffsets");
        QTest::newRow("capacitance") << "Capacitance" << QList<int>{15, 15, 15, 15, 15, 7, 15}
                                     << QList<int>{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("capacitors") << "Capacitors" << QList<int>{31, 15, 15} << QList<int>{60, 60, 60};
        QTest::newRow("inductors") << "Inductors" << QList<int>{31, 15, 15} << QList<int>{0, 0, 0};
        QTest::newRow("active filters") << "ActiveFilters" << QList<int>{31, 31, 31} << QList<int>{60, 60, 60};
        QTest::newRow("tuned circuits") << "TunedCircuits" << QList<int>{15, 15, 15, 15, 31, 15, 7}
                                        << QList<int>{60, 60, 60, 50, 60, 60, 60};
    }
    void framePagesFollowTheDepartures() {
        QFETCH(QString, window);
        QFETCH(QList<int>, tools);
        QFETCH(QList<int>, xOffsets);
        testsupport::ShellFixture fx(true);
        FrameProbe probe(window);
        const auto pages = probe.described();
        QCOMPARE(int(pages.size()), int(tools.size()));
        for (int p = 0; p < int(pages.size()); ++p) {
            QCOMPARE(pages[size_t(p)].tools, tools[p]);
            QCOMPARE(pages[size_t(p)].xOffset, xOffsets[p]);
        }
    }

    void chartingWindowsLoadAndHideTheGraph_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("charts");
        QTest::addColumn<bool>("entryHides");
        QTest::newRow("impedance") << "Impedance" << false << false;
        QTest::newRow("capacitors") << "Capacitors" << true << false;
        QTest::newRow("passive filters") << "PassiveFilters" << true << true;
    }
    void chartingWindowsLoadAndHideTheGraph() {
        QFETCH(QString, window);
        QFETCH(bool, charts);
        QFETCH(bool, entryHides);
        testsupport::ShellFixture fx(true);
        forms::FormRegistry::instance().registerForm(window, [window] { return std::make_unique<FrameProbe>(window); });
        shell::PlotWindow* plot = shell::plotWindow();
        plot->show();
        auto* w = dynamic_cast<FrameProbe*>(openPosition(contents::TopicFirst(groupOf(window))));
        QVERIFY(w);
        QVERIFY(w->draws > 0);
        // The set-up of a charting window closes the graph window and its redraw loads it again, hidden; the other
        // windows leave it as it was.
        QVERIFY(plot->isLoaded());
        QCOMPARE(plot->isVisible(), !charts);
        plot->show();
        w->SelectButton[0]->click();
        QCOMPARE(!plot->isVisible(), entryHides);
        forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
        if (entry && entry->isLoaded()) entry->unload();
        plot->show();
        w->Picture1->onClick();
        QCOMPARE(!plot->isVisible(), charts);
    }

    void decibelsOfAVoltageRatio() {
        double db = 5;
        QVERIFY(topics::kit::decibelsInto(db, 0.707));
        QVERIFY(qAbs(db + 3.01) < 0.01);
        QVERIFY(topics::kit::decibelsInto(db, 10));
        QVERIFY(qAbs(db - 20) < 1e-4);
        QVERIFY(!topics::kit::decibelsInto(db, 0));
        QCOMPARE(db, 20.0);
    }

    void curvesHave161Points() {
        int n = 0;
        double last = 0;
        topics::kit::forEachCurveStep([&](double a) {
            ++n;
            last = a;
        });
        QCOMPARE(n, 161);
        QVERIFY(qAbs(last - 1.6) < 1e-4);
    }

    // ---- SignalWindow ----

    void signalEntryChecks() {
        auto* w = open<SignalProbe>("KitSignal", 0);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("-4")));
        QCOMPARE(w->Volts, 4.0);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("25")));
        QCOMPARE(w->Volts, 10.0);
        // A button without a check stores the entry as it is.
        QVERIFY(pagecheck::enterValue(w, 1, QStringLiteral("-4")));
        QCOMPARE(w->Amps, -4.0);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText3, QStringLiteral("Third."));
    }
};

QTEST_MAIN(TestKitFrames)
#include "test_kit_frames.moc"
