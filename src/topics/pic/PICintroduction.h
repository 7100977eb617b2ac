// The PIC introduction: a microprocessor beside a microcontroller, the basic operation diagram, a basic
// application whose four switches light port B lamps, the instruction set and register file summaries, the
// structure of a program and a code example that configures the ports. Every drawn element explains itself on a
// press.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <QPushButton>
#include <array>

namespace topics::pic {

class PICintroduction : public kit::KitWindow {
    Q_OBJECT
public:
    PICintroduction();

    // The four switches of the basic application, shown on that page only.
    std::array<QPointer<QPushButton>, 4> SSRibbon1;
    // The switch last clicked (0 to 3); every set-up of the basic application puts it back to 3.
    int ActiveSwitch = 0;

    void TheoryButton() override;
    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void SSRibbon1_Click(int index);

protected:
    std::span<const kit::Page> pages() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawMicroprocessorPage();
    void DrawOperationDiagramPage();
    void DrawBasicApplicationPage();
    void DrawInstructionSetPage();
    void DrawRegisterFilePage();
    void DrawProgramStructurePage();
    void DrawCodeExamplePage();
    void DrawRegisterSummaryCell(int x, int y, const QString& name);
    void DrawCodeExampleChip();
    void placeSwitches();
    void setToolTip(const char* text);
};

// One item hot-spot: an area 100 wide and 15 high from (x + XOffset, y x YScale rounded); a press strictly inside
// fills and shows the hot-spot text with the caption and the two paragraphs.
void ShowItemInfo(int x, int y, const QString& caption, const QString& text1, const QString& text2, double clickX,
                  double clickY);

}  // namespace topics::pic
