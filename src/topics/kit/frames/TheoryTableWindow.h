// The frame of the windows whose theory notes are a table of four paragraphs per page and whose entered values are
// stored as entered or by magnitude (the AC power, thyristor, supply, semiconductor, transistor, transformer and
// three-phase windows): the heading kept as HeadingText, the defaults restored by every set-up, the value panel in
// one row with four triggers from the right.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <array>
#include <span>

namespace topics::kit {

// How a window stores the value the value-entry dialog hands back.
enum class Entry {
    AsEntered,  // negative values stay negative
    Magnitude,  // the sign is dropped, and the label shows the magnitude the page works with
};

class TheoryTableWindow : public KitWindow {
    Q_OBJECT
public:
    TheoryTableWindow(const Frame& frame, Entry entry);

    // Fills the notes of the current page from theory(); a page beyond the table leaves all four empty.
    void TheoryButton() override;

    // The heading every page caption begins with.
    QString& HeadingText = TopicHeading;

protected:
    // The theory paragraphs, indexed by page.
    virtual std::span<const TheoryNotes> theory() const = 0;
    // A bound on the value just stored by the page's button (LimitInput); runs before results.
    virtual void limitValue(int page, int index) {}

    void createOwnControls(QWidget* client) override;
    void valueEntered(int page, int index) final;

    // The sub- and superscript text of the pages' formulas; the pen ends past it with XOffset included.
    static void subSupText(int x, int y, const QString& s, int colour, int size = 8);
    // A text ending at x.
    static void rightText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
    // A square root at size 8: the name (with " = " when equals), the radicand under the radical sign.
    static void squareRoot(int x, int y, const QString& name, const QString& radicand, int colour, bool equals,
                           bool bold);

private:
    Entry entry_;
};

}  // namespace topics::kit
