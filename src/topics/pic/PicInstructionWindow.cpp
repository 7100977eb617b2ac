// The frame of the PIC instruction windows: set-up, value entry, the format page and its hot-spots.
#include "topics/pic/PicInstructionWindow.h"

#include "drawing/Context.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/pic/PicPress.h"
#include "values/Conversions.h"
#include "values/ValueEntry.h"

#include <algorithm>

namespace topics::pic {

kit::Page instructionPage(const char* title, bool secondTrigger) {
    return {.title = title,
            .tools = kit::kPlainTools,
            .triggers = secondTrigger ? kit::Triggers{kit::kShown, kit::kShown} : kit::Triggers{kit::kShown},
            .xOffset = PicInstructionWindow::kXOffset,
            .yScale = kPicYScale};
}

PicInstructionWindow::PicInstructionWindow(const char* name, int topicNumber, const char* heading,
                                           const std::array<const char*, kit::kMaxTriggers>& triggerCaptions,
                                           const PicInstructionTables& tables)
    : KitWindow({.name = name,
                 .topicNumber = topicNumber,
                 .heading = heading,
                 .triggers = 3,
                 .inputs = 4,
                 // The load sets the model; page choices keep it.
                 .defaults = kit::Defaults::OncePerLoad,
                 .clearsCalcbox = false,
                 .xOffsetAfter = kit::kKeepXOffset,
                 .triggerCaptions = triggerCaptions}),
      heading_(heading),
      tables_(tables) {}

QString PicInstructionWindow::headingText() const {
    return QStringLiteral("PIC") + vb::Chr(174) + QString::fromUtf8(heading_);
}

void PicInstructionWindow::createOwnControls(QWidget*) {
    kit::layOutRowPanel(*this);
}

void PicInstructionWindow::setUpPage(int page) {
    TopicHeading = headingText();
    shell::hideWindow(QStringLiteral("SubText"));
    values::HexDigitCount = 2;
    // The format page has no values to enter.
    if (Panel3D1) Panel3D1->setVisible(page != 0);
    values::LastInputIndex = -1;
    if (page == 0) return;
    const std::vector<OperandButton> buttons = operandButtons(page);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i < SelectButton.size() && SelectButton[i]) SelectButton[i]->setText(QString::fromUtf8(buttons[i].caption));
        kit::relabel(*this, int(i), buttons[i].label);
    }
    values::LastInputIndex = int(buttons.size()) - 1;
    for (const OperandButton& b : buttons)
        if (b.kind == QLatin1String(kHexKind)) values::HexDigitCount = std::max(values::HexDigitCount, b.digits);
    pageWrites(page);
    setUpInstructionPage(page);
}

void PicInstructionWindow::drawPage(int page) {
    if (page != 0) {
        drawInstructionPage(page);
        return;
    }
    captionPage();
    if (Picture1) Picture1->setToolTipText(QStringLiteral("Click bit<n> for details."));
    drawFormatPage(tables_.format);
}

void PicInstructionWindow::TheoryButton() {
    showPageTheory(tables_.theory);
}

void PicInstructionWindow::Picture1_MouseDown(int, int, double x, double y) {
    beginPicturePress(*this, currentPage().xOffset);
    if (page() != 0) return;
    kit::showBoxes(formatSpots(), double(x), double(y));
}

void PicInstructionWindow::SelectButton_Click(int index) {
    const int p = page();
    if (p == 0) return;
    const std::vector<OperandButton> buttons = operandButtons(p);
    if (index < 0 || index >= int(buttons.size())) return;
    const OperandButton& b = buttons[size_t(index)];
    const QString kind = QString::fromUtf8(b.kind);
    if (kind == QLatin1String(kHexKind)) values::HexDigitCount = b.digits;
    // The kind goes straight to the dialog: CurrentInputKind keeps what it held.
    kit::openValueEntry(*this, index, kind, true);
}

void PicInstructionWindow::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    const int p = page();
    if (p != 0) {
        const QString entry = values::InputValueText();
        std::optional<EntryMessage> refused;
        vb::skip([&] { refused = enterOperand(p, index, entry); });
        vb::skip([&] { relabelOperands(p); });
        if (refused) vb::skip([&] { forms::MsgBox(refused->prompt, forms::vbOKOnly, refused->title); });
        vb::skip([&] { pageWrites(p); });
    }
    vb::skip([&] { results(); });
}

void PicInstructionWindow::relabelOperands(int page) {
    const std::vector<OperandButton> buttons = operandButtons(page);
    for (size_t i = 0; i < buttons.size(); ++i) kit::relabel(*this, int(i), buttons[i].label);
}

}  // namespace topics::pic
