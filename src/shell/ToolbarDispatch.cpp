// Toolbar dispatch: print and copy at the default size, the shared windows, answers, and window scaling.
#include "shell/ToolbarDispatch.h"

#include "drawing/Context.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "shell/Clipboard.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "shell/Printing.h"
#include "shell/SharedWindows.h"
#include "shell/TopicWindow.h"

#include <QApplication>
#include <cmath>

namespace shell {

namespace {

forms::Form& current() {
    if (!CurrentForm) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("no current window"));
    return *CurrentForm;
}

void toFront(forms::Form* form) {
    if (form) form->bringToFront();
}

// Print and copy work on the page as drawn at the default size and normal scale, then put the window back.
void atDefaultSize(const std::function<void()>& action) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const double keptZoom = drawing::ZoomStep;
    vb::skip([] { current().setWidth(kDefaultTopicWidth); });
    drawing::ZoomStep = 0;
    vb::skip([] { current().setHeight(kDefaultTopicHeight); });
    vb::skip([] { callResults(CurrentForm); });
    action();
    drawing::ZoomStep = keptZoom;
    vb::skip([] { current().setWidth(TopicWindowWidth); });
    vb::skip([] { current().setHeight(TopicWindowHeight); });
    vb::skip([] { callResults(CurrentForm); });
    QApplication::restoreOverrideCursor();
}

bool revealsAnswers(const QString& name) {
    static const QStringList names = {QStringLiteral("Simplifying"), QStringLiteral("AlgebraRules"),
                                      QStringLiteral("Laws"), QStringLiteral("MathematicalRules"),
                                      QStringLiteral("Algebra0")};
    return names.contains(name);
}

void scaleDown() {
    if (IsNonTopicWindow() == -1) return;
    forms::Form& form = current();
    form.setWidth(kDefaultTopicWidth);
    drawing::ZoomStep = 0;
    form.setHeight(kDefaultTopicHeight);
    TopicWindowWidth = form.Width();
    TopicWindowHeight = form.Height();
    picture::PictureBox& box = calcboxOf(&form);
    box.setPixelHeight(346);
    box.setScaleHeight(346);
    box.setScaleWidth(417);
    callResults(&form);
}

// Returns false when the scale-up is refused.
bool scaleUp() {
    forms::Form& form = current();
    forms::Form* main = forms::FormRegistry::instance().mainForm();
    if (!main) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("no main window"));
    if (0.75 * main->Height() < form.Height()) return false;
    const double width = vb::roundHalfEven(form.Width() * 1.2);
    const double height = vb::roundHalfEven(form.Height() * 1.18);
    // A size the window could not take, or one larger than the main window, is refused like a window too tall.
    if (width > 32767 || height > 32767 || width > main->Width() || height > main->Height()) return false;
    form.setWidth(int(width));
    form.setHeight(int(height));
    drawing::ZoomStep = drawing::ZoomStep + 1;
    if (drawing::ZoomStep == 1) drawing::ZoomStep = 2;
    form.move(0, 0);
    callResults(&form);
    return true;
}

// The maker's mark at the top of a copied picture, from x 620 as always, moved left where it would run past the
// picture's right edge.
void stampCopyMark() {
    constexpr int kLeft = 620, kMargin = 4;
    int x = kLeft;
    if (picture::PictureBox* pic = drawing::CurrentPicture) {
        const QString savedFont = pic->FontName;
        const double savedSize = pic->FontSize;
        const bool savedBold = pic->FontBold;
        pic->FontName = QStringLiteral("Verdana");
        pic->FontSize = drawing::fontPoints(7);
        pic->FontBold = false;
        const double width = pic->TextWidth(copyMark());
        pic->FontName = savedFont;
        pic->FontSize = savedSize;
        pic->FontBold = savedBold;
        const double right = pic->ScaleLeft() + pic->ScaleWidth() - kMargin;
        const int fits = int(std::floor(right - width)) - drawing::XOffset;
        if (std::isfinite(width) && fits < x) x = std::max(0, fits);
    }
    drawing::PrintText(x, 1, copyMark(), 0, 7, 0, drawing::PlainText);
}

}  // namespace

QString copyMark() {
    return QStringLiteral("www.voltarune.example");
}

void HandleToolbarButton(int& button) {
    vb::skip([] {
        if (CalcWindow* calc = calcWindow()) calc->setCaption(current().Caption());
    });
    // The notes take the page's heading unless the page names its own, so a help text's heading never stays.
    vb::skip([] {
        if (TheoryWindow* theory = theoryWindow()) theory->setCaption(current().Caption());
    });
    vb::skip([] { callTheoryButton(CurrentForm); });

    TheoryWindow* theory = theoryWindow();
    CalcWindow* calc = calcWindow();
    switch (button) {
        case ButtonPrint:
            atDefaultSize([] { vb::skip([] { PrintTopic(); }); });
            break;
        case ButtonCopy:
            atDefaultSize([] {
                vb::skip([] { stampCopyMark(); });
                vb::skip([] { CopyToClipboard(); });
            });
            break;
        case ButtonNotes:
            toFront(theory);
            toFront(calc);
            if (theory) vb::skip([&] { showAndActivate(*theory); });
            break;
        case ButtonCalculations: {
            QString name;
            vb::skip([&] { name = current().name(); });
            // A window can also say so itself, by its "hidesAnswers" property (the topic kit's frame sets it).
            const bool hides = CurrentForm && CurrentForm->property("hidesAnswers").toBool();
            if (revealsAnswers(name) || hides) {
                RevealAnswers = true;
                if (name == QStringLiteral("Algebra0")) {
                    vb::skip([] { callResults(forms::FormRegistry::instance().form(QStringLiteral("Algebra0"))); });
                    RevealAnswers = false;
                } else {
                    vb::skip([] { callProc1(CurrentForm); });
                }
                toFront(theory);
            } else {
                RevealAnswers = false;
                toFront(theory);
                if (calc) vb::skip([&] { showAndActivate(*calc); });
            }
            break;
        }
        case ButtonGraph:
            toFront(theory);
            toFront(calc);
            if (PlotWindow* plot = plotWindow()) vb::skip([&] { showAndActivate(*plot); });
            break;
        case ButtonScaleDown:
            vb::skip([] { scaleDown(); });
            return;
        case ButtonScaleUp: {
            bool completed = false;
            vb::skip([&] { completed = scaleUp(); });
            if (!completed) return;
            break;
        }
        default:
            break;
    }
    vb::skip([] {
        TopicWindowWidth = current().Width();
        TopicWindowHeight = current().Height();
    });
}

}  // namespace shell
