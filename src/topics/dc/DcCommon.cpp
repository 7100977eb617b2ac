// The value panel of the DC topic windows.
#include "topics/dc/DcCommon.h"

#include "platform/picture/PictureBox.h"

namespace topics::dc {

namespace {

int px(int twips) {
    return forms::twipsToPixels(twips);
}

QFont panelFont() {
    return QFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
}

}  // namespace

void layOutDcPanel(shell::TopicWindow& window) {
    QFrame* panel = window.Panel3D1;
    if (!panel) return;
    // Value buttons 1440 twips apart, each label under its button; triggers in the lower row from the right.
    for (size_t i = 0; i < window.SelectButton.size(); ++i) {
        const int left = px(120 + 1440 * int(i));
        if (QPushButton* b = window.SelectButton[i]) {
            b->setGeometry(left, px(120), px(1455), px(375));
            b->setFont(panelFont());
        }
        if (i < window.InputLabel.size())
            if (forms::ValueLabel* l = window.InputLabel[i]) {
                l->setGeometry(left, px(600), px(1455), px(375));
                l->setFont(panelFont());
                l->setAutoFillBackground(true);
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, QColor(128, 255, 255));
                l->setPalette(pal);
            }
    }
    static const int triggerLeft[] = {9000, 7560, 6120, 4680};
    for (size_t i = 0; i < window.Trigger.size() && i < std::size(triggerLeft); ++i)
        if (QPushButton* b = window.Trigger[i]) {
            const bool shown = !b->isHidden();
            b->setParent(panel);
            b->setGeometry(px(triggerLeft[i]), px(600), px(1455), px(375));
            b->setFont(panelFont());
            b->setVisible(shown);
        }
    if (window.Calcbox) window.Calcbox->setBackColor(QColor(255, 255, 192));
}

}  // namespace topics::dc
