// The frame of the computing windows whose pages are click-over pictures: a stepped view per page, the button panel
// only on the pages with views, and a press on the picture explaining the part under it.
#pragma once

#include "topics/kit/Controls.h"
#include "topics/kit/TopicKit.h"

#include <span>

namespace topics::computing {

class ClickOverWindow : public kit::KitWindow {
    Q_OBJECT
public:
    explicit ClickOverWindow(const kit::Frame& frame);

    // The view of a stepped page; every set-up goes back to the first.
    int ViewStep = 0;

    // Without the button panel the picture is 80 pixels taller and keeps the size of its units, so the pages that
    // reach below the 420 units of the laid-out scale stay whole.
    void results() override;
    void TheoryButton() override;
    // Hides the topic notes, then tries every spot of the page's current view in table order; an open hot-spot
    // window keeps its text when the press is on no spot.
    void Picture1_MouseDown(int button, int shift, double x, double y) override;

protected:
    // Whether the page steps through views with Trigger(0) (the button panel shows only then).
    virtual bool stepped(int page) const = 0;
    // The spots of a page in one of its views, in the order they are tried.
    virtual std::span<const kit::SpotInfo> spots(int page, int view) const = 0;
    // The theory paragraphs, indexed by page.
    virtual std::span<const kit::TheoryNotes> theory() const = 0;

    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void createOwnControls(QWidget* client) override;

    // The page's drawing names the view the next click of Trigger(0) shows.
    void captionTrigger(const char* caption);
    // The picture's tool tip of a click-over page.
    void clickOverTip();
};

// The tool tip of every click-over page.
inline constexpr const char* kClickOverTip = "Click over for details.";

}  // namespace topics::computing
