// Where the program's controls stand on the screen, written for the desktop test that drives it with a real mouse.
#include "app/WidgetMap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace app {

namespace {

void writeRect(QTextStream& out, const QString& name, const QWidget* w, QRect local) {
    const QPoint at = w->mapToGlobal(local.topLeft());
    out << name << ' ' << at.x() << ' ' << at.y() << ' ' << local.width() << ' ' << local.height() << '\n';
}

void writeMap(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&file);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        const auto widgets = top->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (!w->isVisible()) continue;
            if (!w->objectName().isEmpty()) writeRect(out, w->objectName(), w, w->rect());
            if (auto* bar = qobject_cast<QToolBar*>(w)) {
                for (QAction* a : bar->actions())
                    if (QWidget* b = bar->widgetForAction(a); b && b->isVisible() && !a->objectName().isEmpty())
                        writeRect(out, QStringLiteral("action:") + a->objectName(), b, b->rect());
            }
            if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                for (QAction* a : bar->actions())
                    if (a->isVisible() && !a->isSeparator())
                        writeRect(out, QStringLiteral("menu:") + QString(a->text()).remove(QLatin1Char('&')), bar,
                                  bar->actionGeometry(a));
            }
            // The child windows shown, in the order they were made, and the one the area holds active, by name.
            if (auto* area = qobject_cast<QMdiArea*>(w)) {
                for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
                    if (sub->widget() && sub->isVisible())
                        writeRect(out, QStringLiteral("child:") + sub->widget()->objectName(), sub, sub->rect());
                if (QMdiSubWindow* sub = area->activeSubWindow(); sub && sub->widget() && sub->isVisible())
                    writeRect(out, QStringLiteral("active:") + sub->widget()->objectName(), sub, sub->rect());
            }
            if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
                for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                    const QRect r = tree->visualItemRect(*it);
                    if (r.isValid() && tree->viewport()->rect().contains(r.center()))
                        writeRect(out, QStringLiteral("node:") + (*it)->text(0), tree->viewport(), r);
                }
            }
        }
    }
    file.commit();
}

}  // namespace

void startWidgetMapIfAsked() {
    const QString path = qEnvironmentVariable("VOLTARUNE_WIDGET_MAP");
    if (path.isEmpty()) return;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [path] { writeMap(path); });
    timer->start(200);
}

}  // namespace app
