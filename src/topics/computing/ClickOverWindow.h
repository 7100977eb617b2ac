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
    // The pages and their theory paragraphs are tables of the window, indexed by page.
    ClickOverWindow(const kit::Frame& frame, std::span<const kit::Page> pages, std::span<const kit::TheoryNotes> notes);

    // The view of a stepped page; every set-up goes back to the first.
    int ViewStep = 0;

    void TheoryButton() override;
    // Hides the topic notes, then tries every spot of the page's current view in table order; an open hot-spot
    // window keeps its text when the press is on no spot.
    void Picture1_MouseDown(int button, int shift, double x, double y) override;

protected:
    // The spots of a page in one of its views, in the order they are tried.
    virtual std::span<const kit::SpotInfo> spots(int page, int view) const = 0;

    std::span<const kit::Page> pages() const final { return pages_; }
    // Whether the page steps through views with Trigger(0), the one button its table shows; the button panel
    // shows only then.
    bool stepped(int page) const;

    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void createOwnControls(QWidget* client) override;

    // The page's drawing names the view the next click of Trigger(0) shows.
    void captionTrigger(const char* caption);
    // The picture's tool tip of a click-over page.
    void clickOverTip();

private:
    std::span<const kit::Page> pages_;
    std::span<const kit::TheoryNotes> notes_;
};

// A page heading: bold and underlined, size 10 unless given.
void underlinedHeading(int x, int y, const char* s, int colour, int size = 10);

// The tool tip of every click-over page.
inline constexpr const char* kClickOverTip = "Click over for details.";

}  // namespace topics::computing
