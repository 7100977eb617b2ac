// The frame the power, supply, semiconductor and three-phase topic windows share on the topic kit: the heading
// kept as HeadingText, the defaults restored by every set-up, entered values stored as entered or by magnitude,
// the value panel's layout and the theory notes as a table of four paragraphs per page.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <array>
#include <span>

namespace topics::power {

using namespace topics::kit;

// How a window stores the value the value-entry dialog hands back.
enum class Entry {
    AsEntered,  // negative values stay negative
    Magnitude,  // the sign is dropped
};

// The four theory paragraphs of a page (null for an empty paragraph).
using Theory = std::array<const char*, 4>;

class StandardWindow : public KitWindow {
    Q_OBJECT
public:
    StandardWindow(const Frame& frame, Entry entry);

    // Fills the notes of the current page from theory(); a page beyond the table leaves all four empty.
    void TheoryButton() override;

    // The heading every page caption begins with.
    QString& HeadingText = TopicHeading;

protected:
    // The theory paragraphs, indexed by page.
    virtual std::span<const Theory> theory() const = 0;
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

// The squared, degree and phase-angle signs the pages build their texts with.
QString squared();
QString degree();
QString phi();

}  // namespace topics::power
