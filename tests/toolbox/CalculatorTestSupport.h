// What the calculator tests share: opening a calculator from the Toolbox menu, entering a value through the
// value-entry dialog, and reading the result labels and frame titles back.
#pragma once

#include "platform/forms/Form.h"
#include "support/Fixture.h"
#include "toolbox/CalculatorWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

namespace calculatortest {

using toolbox::CalculatorWindow;

// The calculator a Toolbox submenu item opened, or null when it did not open.
inline CalculatorWindow* openFromMenu(void (*submenu)(int), int item, const QString& name) {
    submenu(item);
    auto* w = dynamic_cast<CalculatorWindow*>(forms::FormRegistry::instance().existing(name));
    return w && w->isLoaded() ? w : nullptr;
}

inline bool enterValue(CalculatorWindow* w, int button, const QString& value) {
    return testsupport::enterThroughValueEntry(w ? w->button(button) : nullptr, value);
}

enum class Labels { All, Shown };

// The texts of one column of result labels (resultValue or resultCaption), top to bottom.
inline QStringList column(CalculatorWindow* w, QLabel* (CalculatorWindow::*label)(int) const,
                          Labels which = Labels::Shown) {
    QStringList out;
    for (int j = 0; (w->*label)(j); ++j)
        if (which == Labels::All || !(w->*label)(j)->isHidden()) out << (w->*label)(j)->text();
    return out;
}

inline QStringList resultTexts(CalculatorWindow* w, Labels which = Labels::Shown) {
    return column(w, &CalculatorWindow::resultValue, which);
}

inline QStringList resultCaptions(CalculatorWindow* w, Labels which = Labels::Shown) {
    return column(w, &CalculatorWindow::resultCaption, which);
}

inline QString frameTitle(CalculatorWindow* w, const QString& name) {
    auto* g = w->control<QGroupBox>(name);
    return g ? g->title() : QStringLiteral("<none>");
}

}  // namespace calculatortest
