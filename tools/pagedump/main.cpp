// pagedump: opens pages, calculators and subjects headless, acts on them, and writes their pictures and a text dump.
#include "Actions.h"
#include "ExtremeWalk.h"
#include "LayoutCheck.h"
#include "app/Registration.h"
#include "contents/ContentsWindow.h"
#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "drawing/Context.h"
#include "editors/ProgramPane.h"
#include "editors/Programming.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Random.h"
#include "platform/vb/Vb.h"
#include "shell/ChartHolder.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/Printing.h"
#include "shell/SharedWindows.h"
#include "shell/TopicWindow.h"
#include "toolbox/CalculatorWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <cstdio>
#include <deque>

namespace {

using pagedump::Action;

struct Box {
    QString title, prompt;
};

std::vector<Box> boxes;
std::deque<QString> inputAnswers;

QString oneLine(QString text) {
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}

QString hexColour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString num(double v) {
    QString s = QString::number(v, 'f', 2);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.'))) s.chop(1);
    return s;
}

QtMessageHandler previousHandler = nullptr;
// The headless platform's notes about window operations it cannot do would only hide the dump lines.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

void usage() {
    std::fprintf(stderr,
                 "usage: pagedump --out DIR [--seed N] TARGET...\n"
                 "       pagedump --out DIR [--seed N] TARGET ACTION...\n"
                 "TARGET: a contents position or range (11, 9-958), shell, contents, a window name, Window:page,\n"
                 "        subject:N\n"
                 "       pagedump --out DIR --walk TARGET... (positions, calculators, editors, subjects, or one\n"
                 "        calculator, editor or subject:N): hostile entries on every value button, new values for\n"
                 "        every subject; findings on stderr\n"
                 "An unknown option or target, or an action the window cannot take, ends the run with status 2.\n"
                 "%s",
                 pagedump::actionUsage());
}

// Why a target names nothing pagedump can open, or an empty text when it names something: a contents position,
// an assessment subject, a registered window (with a page), the shell or the contents; for the walk only what it
// walks, and also every calculator, editor or subject at once.
QString unknownTarget(const QString& target, bool walk) {
    if (walk)
        if (QString why = pagedump::unwalkedTarget(target); !why.isEmpty()) return why;
    if (target == u"shell" || target == u"contents") return QString();
    if (walk && (target == u"calculators" || target == u"editors" || target == u"subjects")) return QString();
    bool number = false;
    if (target.startsWith(QStringLiteral("subject:"))) {
        const int subject = target.mid(8).toInt(&number);
        if (number && subject >= 0 &&
            contents::ListLastPosition + 1 + subject <= contents::ListLastPosition + contents::AssessmentReach)
            return QString();
        return QStringLiteral("no assessment subject ") + target.mid(8);
    }
    const int position = target.toInt(&number);
    if (number)
        return position >= 1 && position <= contents::ListLastPosition + contents::AssessmentReach
                   ? QString()
                   : QStringLiteral("no contents position ") + target;
    auto& reg = forms::FormRegistry::instance();
    if (reg.has(target)) return QString();
    const qsizetype colon = target.lastIndexOf(u':');
    if (colon > 0) {
        target.mid(colon + 1).toInt(&number);
        if (number && reg.has(target.left(colon))) return QString();
        if (!number) return QStringLiteral("no page number in ") + target;
    }
    return QStringLiteral("no window ") + (colon > 0 ? target.left(colon) : target);
}

// The page a "Window:page" target asks for, or -1.
int askedPage(const QString& target) {
    const qsizetype colon = target.lastIndexOf(u':');
    if (colon <= 0 || target.startsWith(QStringLiteral("subject:"))) return -1;
    bool number = false;
    const int page = target.mid(colon + 1).toInt(&number);
    return number ? page : -1;
}

// Opens a target; returns the window it opened (null for shell and contents dumps or headings).
forms::Form* openTarget(const QString& target) {
    auto& reg = forms::FormRegistry::instance();
    bool ok = false;
    int position = target.toInt(&ok);
    if (target.startsWith(QStringLiteral("subject:"))) {
        position = 959 + target.mid(8).toInt(&ok);
    }
    if (!ok)
        if (forms::Form* f = pagedump::openWindowAtPage(target)) return f;
    if (ok) {
        bool blank = false;
        contents::CurrentPosition = position;
        contents::Contents(position, blank);
        if (blank) return nullptr;
        contents::setUpCurrentForm();
        return shell::CurrentForm;
    }
    forms::Form* f = reg.form(target);
    if (!f) return nullptr;
    if (auto* topic = dynamic_cast<shell::TopicWindow*>(f)) {
        shell::CurrentForm = topic;
        vb::skip([&] { topic->Proc_1(); });
    } else {
        vb::skip([&] { f->show(); });
    }
    return f;
}

void writeWindowDump(QTextStream& out, forms::Form* f, bool graphFilled) {
    out << "window: " << f->name() << "\n";
    out << "caption: " << oneLine(f->Caption()) << "\n";
    auto* topic = dynamic_cast<shell::TopicWindow*>(f);
    if (topic) {
        out << "page: " << topic->page() << "\n";
        int mask = 0;
        vb::skip([&] { mask = shell::ToolbarMask(topic->topicNumber()); });
        out << "toolbar: " << mask << "\n";
        for (size_t i = 0; i < topic->SelectButton.size(); ++i) {
            auto b = topic->SelectButton[i];
            auto l = topic->InputLabel[i];
            if (b && !b->isHidden())
                out << "input: " << i << " " << oneLine(b->text()) << " | " << (l ? oneLine(l->text()) : QString())
                    << "\n";
        }
    }
    if (auto* calculator = dynamic_cast<toolbox::CalculatorWindow*>(f))
        for (const auto& row : calculator->valueRows())
            out << "input: " << row.index << " " << oneLine(row.caption) << " | " << oneLine(row.label) << "\n";
    else if (!topic)
        for (int i = 0;; ++i) {
            auto* b = f->control<QAbstractButton>(forms::arrayName(QStringLiteral("SelectButton"), i));
            if (!b) break;
            auto* l = f->control<QLabel>(forms::arrayName(QStringLiteral("InputLabel"), i));
            out << "input: " << i << " " << oneLine(b->text()) << " | " << (l ? oneLine(l->text()) : QString()) << "\n";
        }
    if (QWidget* client = f->client()) {
        for (auto* g : client->findChildren<QGroupBox*>())
            if (!g->objectName().isEmpty()) out << "frame: " << g->objectName() << " | " << oneLine(g->title()) << "\n";
        for (auto* b : client->findChildren<QAbstractButton*>()) {
            if (b->objectName().startsWith(QStringLiteral("SelectButton("))) continue;
            out << "button: " << b->objectName() << " | " << oneLine(b->text()) << " | " << (b->isEnabled() ? 1 : 0)
                << " | " << (b->isHidden() ? 0 : 1) << "\n";
        }
        for (auto* l : client->findChildren<QLabel*>()) {
            if (l->isHidden() || l->objectName().startsWith(QStringLiteral("InputLabel(")) || l->text().isEmpty())
                continue;
            out << "label: " << l->objectName() << " | " << oneLine(l->text()) << "\n";
        }
        for (auto* e : client->findChildren<QLineEdit*>())
            if (!e->isHidden()) out << "label: " << e->objectName() << " | " << oneLine(e->text()) << "\n";
        for (auto* e : client->findChildren<QTextEdit*>())
            if (!e->isHidden()) out << "label: " << e->objectName() << " | " << oneLine(e->toPlainText()) << "\n";
        for (auto* e : client->findChildren<editors::ProgramPane*>())
            if (!e->isHidden()) out << "label: " << e->objectName() << " | " << oneLine(e->toPlainText()) << "\n";
    }
    if (topic) {
        shell::TheoryText1.clear();
        shell::TheoryText2.clear();
        shell::TheoryText3.clear();
        shell::TheoryText4.clear();
        vb::skip([&] { topic->TheoryButton(); });
        const QString* t[4] = {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4};
        for (int i = 0; i < 4; ++i)
            if (!t[i]->isEmpty()) out << "theory: " << (i + 1) << " " << oneLine(*t[i]) << "\n";
    }
    auto dumpTexts = [&](const char* tag, picture::PictureBox* pic) {
        if (!pic) return;
        for (const auto* op : pic->texts())
            out << tag << ": " << num(op->p1.x()) << " " << num(op->p1.y()) << " " << hexColour(op->colour) << " "
                << oneLine(op->text) << "\n";
    };
    // A window's chart: its rows and series, then the axis titles.
    if (const drawing::ChartModel* chart = shell::chartOf(f))
        out << "chart: " << chart->rowCount << " " << chart->columnCount << " | " << oneLine(chart->xTitle) << " | "
            << oneLine(chart->yTitle) << "\n";
    // The graph window's chart and label strip, when the dumped page filled them.
    shell::PlotWindow* plot = shell::plotWindow();
    if (graphFilled && plot != f) {
        const drawing::ChartModel* chart = plot->chartModel();
        out << "chart: " << chart->rowCount << " " << chart->columnCount << " | " << oneLine(chart->xTitle) << " | "
            << oneLine(chart->yTitle) << "\n";
        if (plot->isLoaded()) dumpTexts("graph", plot->Picture1.data());
    }
    if (auto* pic = f->control<picture::PictureBox>(QStringLiteral("Picture1"))) {
        dumpTexts("text", pic);
        for (const QString& finding : pagedump::layoutFindings(pic)) out << finding << "\n";
        for (const QString& finding : pagedump::nearFindings(pic)) out << finding << "\n";
        for (const QString& finding : pagedump::touchFindings(pic)) out << finding << "\n";
    }
    for (const QString& finding : pagedump::cutCaptionFindings(f->client())) out << finding << "\n";
    if (auto* calc = f->control<picture::PictureBox>(QStringLiteral("Calcbox"))) {
        dumpTexts("calc", calc);
        for (const QString& finding : pagedump::pastRightEdgeFindings(calc)) out << "calc " << finding << "\n";
    }
    // The other windows on show after the actions (notes, calculations, graph, a calculator a menu opened).
    for (forms::Form* other : forms::FormRegistry::instance().loadedForms())
        if (other != f && other->isVisible() && other->name() != u"MDIForm1")
            out << "shown: " << other->name() << " | " << oneLine(other->Caption()) << "\n";
}

void writeMenus(QTextStream& out, const QList<QAction*>& actions, const QString& path) {
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out << "menu: " << path << (path.isEmpty() ? "" : " > ") << "-\n";
            continue;
        }
        const QString text = a->text().remove(u'&');
        const QString here = path.isEmpty() ? text : path + QStringLiteral(" > ") + text;
        out << "menu: " << here << "\n";
        if (a->menu()) writeMenus(out, a->menu()->actions(), here);
    }
}

void writeShellDump(QTextStream& out) {
    auto& reg = forms::FormRegistry::instance();
    auto* main = reg.get<shell::MainWindow>(QStringLiteral("MDIForm1"));
    out << "caption: " << oneLine(main->Caption()) << "\n";
    if (main->menuBar) writeMenus(out, main->menuBar->actions(), QString());
    for (int b = 1; b <= shell::kToolbarButtons; ++b)
        out << "toolbar: " << b << " " << shell::ToolbarToolTips[size_t(b - 1)] << " "
            << (shell::toolbarButtonVisible(b) ? 1 : 0) << "\n";
    for (forms::Form* f : reg.loadedForms()) out << "open: " << f->name() << " | " << oneLine(f->Caption()) << "\n";
}

void writeContentsDump(QTextStream& out) {
    for (const QString& line : contents::nodeDumpLines()) out << line << "\n";
}

// A calculator's other option states, each chosen as a user would, with the layout findings of its picture, so
// that a dump of the default state does not hide a fault of another option. The first option is chosen again last.
void writeOptionFindings(QTextStream& out, forms::Form* f) {
    if (!dynamic_cast<toolbox::CalculatorWindow*>(f)) return;
    auto option = [&](int i) {
        return f->control<QAbstractButton>(forms::arrayName(QStringLiteral("SelectOption"), i));
    };
    if (!option(1)) return;
    for (int i = 1; option(i); ++i) {
        vb::skip([&] { option(i)->click(); });
        auto* pic = f->control<picture::PictureBox>(QStringLiteral("Picture1"));
        if (!pic) continue;
        QStringList findings =
            pagedump::layoutFindings(pic) + pagedump::nearFindings(pic) + pagedump::cutCaptionFindings(f->client());
        for (const QString& finding : findings) out << "option " << i << ": " << finding << "\n";
    }
    if (QAbstractButton* first = option(0)) vb::skip([&] { first->click(); });
}

// How a dump ended: written, not written, or refused because the target or an action was wrong (exit status 2).
enum class DumpResult { Written, Failed, Refused };

DumpResult dumpTarget(const QString& outDir, const QString& target, const std::vector<Action>& actions) {
    boxes.clear();
    QElapsedTimer timer;
    timer.start();
    forms::Form* f = nullptr;
    const bool special = target == u"shell" || target == u"contents";
    const int chartRevision = shell::plotWindow()->chartModel()->revision;
    if (!special) {
        f = openTarget(target);
        // A page the window does not have would be dumped as whichever page it showed before.
        const int page = askedPage(target);
        if (auto* topic = dynamic_cast<shell::TopicWindow*>(f); topic && page >= 0 && page >= topic->pageCount()) {
            std::fprintf(stderr, "pagedump: no page %d in %s (pages 0 to %d)\n", page, qPrintable(topic->name()),
                         topic->pageCount() - 1);
            return DumpResult::Refused;
        }
        for (const auto& a : actions)
            if (!pagedump::applyAction(f, a)) return DumpResult::Refused;
    }
    const qint64 ms = timer.elapsed();
    QString fileBase = target;
    fileBase.replace(u':', u'-');
    QFile file(QDir(outDir).filePath(fileBase + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pagedump: cannot write %s\n", qPrintable(file.fileName()));
        return DumpResult::Failed;
    }
    QTextStream out(&file);
    const bool graphFilled = shell::plotWindow()->chartModel()->revision != chartRevision;
    if (target == u"shell")
        writeShellDump(out);
    else if (target == u"contents")
        writeContentsDump(out);
    else if (f)
        writeWindowDump(out, f, graphFilled);
    else
        out << "window: \n";
    for (const auto& b : boxes) out << "message: " << oneLine(b.title) << " | " << oneLine(b.prompt) << "\n";
    out.flush();
    if (f) {
        if (auto* pic = f->control<picture::PictureBox>(QStringLiteral("Picture1")))
            pic->image().save(QDir(outDir).filePath(fileBase + QStringLiteral("-picture.png")));
        // A calculator is reviewed as a whole window: its labels and frames carry the results.
        if (dynamic_cast<toolbox::CalculatorWindow*>(f) && f->client())
            f->client()->grab().save(QDir(outDir).filePath(fileBase + QStringLiteral("-window.png")));
        // The graph the page filled, as its chart shows it.
        if (graphFilled && shell::plotWindow() != f)
            shell::plotWindow()->chartPicture().save(QDir(outDir).filePath(fileBase + QStringLiteral("-graph.png")));
        // A topic window's own chart, shown over its picture.
        if (auto* holder = dynamic_cast<shell::ChartHolder*>(f); holder && dynamic_cast<shell::TopicWindow*>(f))
            if (auto* view = f->control<QWidget>(QStringLiteral("MSChart1")); view && view->isVisible())
                holder->chartPicture().save(QDir(outDir).filePath(fileBase + QStringLiteral("-chart.png")));
        if (auto* calc = f->control<picture::PictureBox>(QStringLiteral("Calcbox")); calc && !calc->drawLog().empty())
            calc->image().save(QDir(outDir).filePath(fileBase + QStringLiteral("-calc.png")));
        // Only when no actions chose the state to dump: the other options' findings, after the pictures.
        if (actions.empty()) {
            writeOptionFindings(out, f);
            out.flush();
        }
        // A window without a picture, or whose picture only holds controls (the editors), is shown as it stands.
        if (!dynamic_cast<shell::TopicWindow*>(f) && !dynamic_cast<toolbox::CalculatorWindow*>(f) && f->client())
            f->client()->grab().save(QDir(outDir).filePath(fileBase + QStringLiteral("-window.png")));
    }
    std::printf("%s %s %lld\n", qPrintable(target), f ? qPrintable(f->name()) : "-", static_cast<long long>(ms));
    std::fflush(stdout);
    return DumpResult::Written;
}

QStringList expandTargets(const QStringList& targets) {
    QStringList out;
    for (const QString& t : targets) {
        const auto parts = t.split(u'-');
        bool a = false, b = false;
        if (parts.size() == 2) {
            const int from = parts[0].toInt(&a), to = parts[1].toInt(&b);
            if (a && b && from <= to && to - from <= 2000) {
                for (int p = from; p <= to; ++p) out << QString::number(p);
                continue;
            }
        }
        out << t;
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    previousHandler = qInstallMessageHandler(quietHandler);
    QString outDir;
    uint32_t seed = 1;
    QStringList targets;
    std::vector<Action> actions;
    bool walk = false;
    const QStringList args = application.arguments().mid(1);
    bool missingValue = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&]() -> QString {
            if (i + 1 < args.size()) return args[++i];
            std::fprintf(stderr, "pagedump: %s needs a value\n", qPrintable(a));
            missingValue = true;
            return QString();
        };
        if (a == u"--out")
            outDir = next();
        else if (a == u"--seed")
            seed = next().toUInt();
        else if (pagedump::isActionOption(a))
            actions.push_back({a.mid(2), next()});
        else if (a == u"--inputs")
            for (const QString& s : next().split(u'|')) inputAnswers.push_back(s);
        else if (a == u"--walk")
            walk = true;
        else if (a == u"--help" || a == u"-h") {
            usage();
            return 0;
        }
        // A misspelt option is not a target: dumping on without it would not do what was asked.
        else if (a.startsWith(u'-')) {
            std::fprintf(stderr, "pagedump: unknown option %s (--help lists them)\n", qPrintable(a));
            return 2;
        } else
            targets << a;
    }
    if (missingValue) return 2;
    if (outDir.isEmpty() || targets.isEmpty()) {
        usage();
        return 2;
    }
    QDir().mkpath(outDir);
    targets = expandTargets(targets);
    if (!actions.empty() && targets.size() != 1) {
        std::fprintf(stderr, "pagedump: actions need exactly one target\n");
        return 2;
    }

    QTemporaryDir lockDir;
    shell::setInstanceLockPath(lockDir.filePath(QStringLiteral("voltarune.lock")));
    forms::setMsgBoxResponder([](const QString& prompt, int, const QString& title) {
        boxes.push_back({title, prompt});
        return int(forms::vbOK);
    });
    forms::setInputBoxResponder([](const QString&, const QString&, const QString&) {
        if (inputAnswers.empty()) return QString();
        const QString s = inputAnswers.front();
        inputAnswers.pop_front();
        return s;
    });
    // A print goes to a PDF file in the dump folder: no printer, and no print dialog waiting for an answer.
    shell::setPrinterFactory([outDir]() -> std::unique_ptr<QPagedPaintDevice> {
        return std::make_unique<QPdfWriter>(QDir(outDir).filePath(QStringLiteral("print.pdf")));
    });
    auto& reg = forms::FormRegistry::instance();
    app::registerAllWindows(reg);
    vb::fixRandomSequence(seed);
    auto* main = reg.get<shell::MainWindow>(QStringLiteral("MDIForm1"));
    main->load();
    if (main->ended()) return 1;
    // The splash would close itself after five seconds; a dump does not wait for it.
    shell::closeWindow(QStringLiteral("Copy_right"));
    boxes.clear();

    int status = 0;
    for (const QString& t : targets)
        if (const QString why = unknownTarget(t, walk); !why.isEmpty()) {
            std::fprintf(stderr, "pagedump: unknown target %s: %s\n", qPrintable(t), qPrintable(why));
            status = 2;
        }
    if (status == 0 && walk)
        status = pagedump::runExtremeWalk(targets) == 0 ? 0 : 1;
    else if (status == 0)
        for (const QString& t : targets) {
            const DumpResult result = dumpTarget(outDir, t, actions);
            if (result == DumpResult::Refused) {
                status = 2;
                break;
            }
            if (result == DumpResult::Failed) status = 1;
            // Closed windows' controls go at once, so a long run does not grow with every page.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    reg.reset();
    shell::releaseInstanceLock();
    return status;
}
