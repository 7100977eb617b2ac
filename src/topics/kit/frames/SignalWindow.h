// The frame the signal-circuit windows share (oscillators, radio, attenuators, circuit theorems, DC power,
// complex numbers): the value panel, the checks on entered values and the theory notes as data, and the texts
// their pages and worked calculations are built with. Each window gives its tables and overrides only where it
// differs.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <array>
#include <span>

namespace topics::kit {

// A check made on a value just stored from the value-entry dialog, before the redraw: on the page's button of that
// index, when the button stores into the variable named (so one page's two modes can differ), the value's
// magnitude is taken and then, with a limit, LimitInput applies with its mode and message.
struct EntryCheck {
    template <class W>
    EntryCheck(int page, int index, double W::*value, bool magnitude, double limit = 0, int mode = -1)
        : page(page),
          index(index),
          value(static_cast<double shell::TopicWindow::*>(value)),
          magnitude(magnitude),
          limit(limit),
          mode(mode) {}

    int page;
    int index;
    double shell::TopicWindow::*value;
    bool magnitude;
    double limit;  // 0: no limit
    int mode;
};

class SignalWindow : public KitWindow {
    Q_OBJECT
public:
    explicit SignalWindow(const Frame& frame);

    // The notes window captioned as this window, its paragraphs from the current page's notes.
    void TheoryButton() override;

protected:
    // The checks of entered values, and the notes by page (a page past the end has none).
    virtual std::span<const EntryCheck> entryChecks() const { return {}; }
    virtual std::span<const TheoryNotes> theoryNotes() const = 0;

    // The value buttons in one row with their labels under them, the triggers at the right of the panel.
    void createOwnControls(QWidget* client) override;
    // Applies the entry checks of the page and index.
    void valueEntered(int page, int index) override;
};

// Windows-1252 characters the texts are joined with: ÷, ±, é and ß (standing for β).
QString divide();
QString plusMinus();
QString eAcute();
QString beta();

// The x a next item starts at, gap units after the pen: after PrintText and PrintFraction, whose pen is in the
// caller's units, and after PrintSubSupText, PrintSquareRoot and DrawCommands, whose pen includes XOffset.
int after(int gap = 10);
int afterOffsetPen(int gap = 10);

// A sub/sup text (PrintSubSupText); returns its width (0 when it failed).
int subSupText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
// PrintRootOfFraction.
void rootFraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
                  int colour, int size = 8, bool bold = false);
// The width of a plain text at a size, as PrintText measures it on the current picture (0 when there is none).
int textWidth(const QString& s, int size = 8);
// The tail under the "n" that ends prefix, so that it reads as the Greek eta: a stroke length long below the
// right leg of the letter, for a text printed at (x, y).
void etaTail(int x, int y, const QString& prefix, int length, int colour);

}  // namespace topics::kit
