// The frame of the PIC instruction windows: page 0 shows the format of the instruction word with clickable
// fields, every other page one instruction as a data sheet whose value buttons edit the window's register model and
// whose EXECUTE button runs the instruction once. A window gives its tables and its model; the frame sets up the
// pages, takes the value entries and draws the format page.
#pragma once

#include "topics/kit/Controls.h"
#include "topics/kit/TopicKit.h"
#include "topics/pic/PicInstructionPieces.h"

#include <QString>
#include <span>
#include <vector>

namespace topics::pic {

// The input kinds of the value buttons.
inline constexpr const char* kHexKind = "HEX.";
inline constexpr const char* kWholeNumberKind = "Positive Integer No.";

// One value button of an instruction page: its caption, input kind, the label of the value in use and, for a
// hexadecimal value, the digits the value-entry dialog shows.
struct OperandButton {
    const char* caption;
    const char* kind;
    QString label;
    int digits = 2;
};

// A page of an instruction window: its title and whether the second trigger (the d button) shows.
kit::Page instructionPage(const char* title, bool secondTrigger = false);

// The tables an instruction window is made of: its pages (page 0 the format page), the format of its instruction
// word and its theory notes by page.
struct PicInstructionTables {
    std::span<const kit::Page> pages;
    const FormatPage& format;
    std::span<const kit::TheoryNotes> theory;
};

class PicInstructionWindow : public kit::KitWindow {
    Q_OBJECT
public:
    // heading: what follows "PIC" and the registered sign in every caption; triggerCaptions: the triggers'
    // captions at load (Trigger(0) is EXECUTE).
    PicInstructionWindow(const char* name, int topicNumber, const char* heading,
                         const std::array<const char*, kit::kMaxTriggers>& triggerCaptions,
                         const PicInstructionTables& tables);

    void TheoryButton() override;
    // Page 0 only: the format page's fields, tested in table order so that an overlap shows the later text.
    void Picture1_MouseDown(int button, int shift, double x, double y) override;

    // The instruction pages' offset; every page is drawn and pressed with the PIC y scale.
    static constexpr int kXOffset = 50;

protected:
    // ---- The window's tables ----
    virtual std::span<const kit::BoxInfo> formatSpots() const = 0;
    // The value buttons of an instruction page, from the model as it stands.
    virtual std::vector<OperandButton> operandButtons(int page) const = 0;

    // ---- The window's model ----
    // Takes the entry (the dialog's raw text) on value button index of an instruction page into the model; a
    // refused entry returns its message. A bit number goes through kit::limitEntered here.
    virtual std::optional<EntryMessage> enterOperand(int page, int index, const QString& entry) = 0;
    // What choosing an instruction page or entering a value on it writes into the model beyond the entry itself.
    virtual void pageWrites(int page) {}
    // What the page's set-up shows beyond the value buttons (the d button).
    virtual void setUpInstructionPage(int page) {}
    // Draws an instruction page (1 and up).
    virtual void drawInstructionPage(int page) = 0;

    // The value buttons in a row with their labels under them, EXECUTE and the d button at the right.
    std::span<const kit::Page> pages() const override { return tables_.pages; }
    void createOwnControls(QWidget* client) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

    // The first part of every caption, from the heading given.
    QString headingText() const;
    // The labels show the values in use, whatever the dialog wrote or EXECUTE changed.
    void relabelOperands(int page);

private:
    const char* heading_;
    PicInstructionTables tables_;
};

}  // namespace topics::pic
