// Copy to the clipboard by copy kind.
#include "shell/Clipboard.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/ChartHolder.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"

#include <QClipboard>
#include <QGuiApplication>

namespace shell {

int CurrentCopyKind = CopyPicture;

namespace {

// Pages 2 to 6 of the graph topic window show a chart in place of the drawn picture.
bool graphingShowsChart(forms::Form* form) {
    int page = 0;
    if (!vb::skip([&] { page = storedPageOf(form); })) return false;
    return !(page == 0 || page == 1 || page == 7 || page == 8 || page == 9);
}

QImage chartImageOf(forms::Form* form) {
    auto* holder = dynamic_cast<ChartHolder*>(form);
    if (!holder) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("no chart"));
    return holder->chartPicture();
}

}  // namespace

QString copiedText(const QString& caption, const QString& shownText) {
    return caption + ParagraphBreak + QChar(10) + shownText;
}

void CopyToClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    switch (CurrentCopyKind) {
        case CopyPicture: {
            picture::PictureBox& pic = pictureOf(CurrentForm);
            drawing::CurrentPicture = &pic;
            const QString name = CurrentForm->name();
            auto* holder = dynamic_cast<ChartHolder*>(CurrentForm);
            if (name == QStringLiteral("GraphEditor") && holder && holder->chartShown())
                clipboard->setImage(chartImageOf(CurrentForm));
            else if (name == QStringLiteral("Graphing") && graphingShowsChart(CurrentForm))
                clipboard->setImage(chartImageOf(CurrentForm));
            else
                clipboard->setImage(pic.image());
            break;
        }
        case CopyCalculations:
            clipboard->setImage(calcboxOf(CurrentForm).image());
            break;
        case CopyTheory:
        case CopyHotSpot: {
            if (!CurrentForm) vb::raise(vb::ErrorCode::ObjectRequired);
            // The text as the window last showed it, which its object keeps after the window has closed.
            QString shown;
            if (CurrentCopyKind == CopyTheory) {
                if (TheoryWindow* theory = theoryWindow()) shown = theory->labelText();
            } else if (SubTextWindow* sub = subTextWindow()) {
                shown = sub->labelText();
            }
            clipboard->setText(copiedText(CurrentForm->Caption(), shown));
            break;
        }
        case CopyGraph:
            if (PlotWindow* plot = plotWindow()) clipboard->setImage(plot->chartPicture());
            break;
        default:
            break;
    }
    CurrentCopyKind = CopyPicture;
}

}  // namespace shell
