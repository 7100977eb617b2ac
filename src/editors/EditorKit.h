// What the editor windows share: controls placed in twips, the keypad's buttons, value buttons and labels, the
// evaluation error box, and the question before typed work is closed away.
#pragma once

#include "editors/Keypad.h"
#include "editors/ProgrammingKit.h"
#include "platform/forms/Form.h"
#include "platform/script/ScriptControl.h"
#include "platform/vb/Vb.h"

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

namespace editors {

// Pixels of a rectangle given in twips.
QRect twipsRect(int left, int top, int width, int height);

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& twips);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& twips);
// A white, sunken box: the result labels.
QLabel* makeResultLabel(QWidget* parent, const QString& name, const QRect& twips);
// Shows a result in a result label whole: a text wider than the label is written in a smaller font, so no digit
// or exponent is cut off; a short one gets the label's own font back.
void showResult(QLabel* label, const QString& text);
// Keeps the label's present font as its own, the size fitLabelText starts from.
void keepDesignFont(QLabel* label);
// Writes the label's text in its own font, or in a smaller one (down to 5 points) where that is too wide.
void fitLabelText(QLabel* label);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QRect& twips);
// Text boxes of one size draw their frame and background once: the style's picture of the panel is kept and copied
// into each box of that size, state and palette, pixel for pixel what the style draws.
void shareTextBoxPanels(QLineEdit* box);
// The raised and sunken panels under root (panels, value and result labels) fill their edges' pixel rows and
// columns instead of stroking them as lines: the same pixels.
void fillPanelEdges(QWidget* root);
// A 3-D panel (raised) and a 3-D frame (a titled box without a title).
QFrame* makePanel(QWidget* parent, const QString& name, const QRect& twips);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QRect& twips);

// The statements that give the editors' constants pi and r (degrees in a radian) their full double values; the
// panel shows them rounded, "pi = 3.142 : r = 57.30".
QStringList constantStatements();

// The light cyan of the editors' value labels.
QColor valueLabelColour();
// A value label in light cyan; its change runs onChange(index).
forms::ValueLabel* makeValueLabel(QWidget* parent, int index, const QRect& twips, std::function<void(int)> onChange);

// The small font of the hint and note lines and the wider captions, so that each fits its place as designed.
void useNoteFont(QWidget* w);

// Sets the text colour of a box or label.
void setTextColour(QWidget* w, const QColor& colour);

// Builds the keypad's Digits buttons in the frame, indexed by key index (keys without a button stay null); a click
// runs onClick(index) under the program's handler guard.
std::vector<QPointer<QPushButton>> buildKeypad(QWidget* frame, const KeypadLayout& layout,
                                               std::function<void(int)> onClick);

// The toolbar of the graph and statistics editors: a raised strip across the window with the two view buttons
// "Notes" and "Graphs" (Toolbar1Button(1) and (2)); a click runs onButton(1 or 2) under the handler guard.
QFrame* makeViewToolbar(QWidget* client, int widthTwips, std::function<void(int)> onButton);

// Connects a button's click to a handler under the program's handler guard.
void onClicked(QPushButton* button, std::function<void()> handler);

// A fresh script engine for an editor window.
std::unique_ptr<script::ScriptControl> newEngine();

// A result as a label shows it: a text longer than a label can show is cut to its start, followed by an ellipsis
// and its full length ("aaaa… (10000000 characters)"), so a huge result never goes into a label whole.
constexpr int kShownResultChars = 200;
QString shownResult(const QString& text);

// While one lives, an editor window is loading: what the load evaluates runs to its end without handling any
// event, so no half-built window is painted and no handler runs inside the load.
class WindowLoading {
public:
    WindowLoading();
    ~WindowLoading();
    WindowLoading(const WindowLoading&) = delete;
    WindowLoading& operator=(const WindowLoading&) = delete;
    static bool active();
};

// While one lives, a call the user started lets the program's windows paint once it has run past its first frame
// (the engine polls only after 50 ms of a call), and Escape interrupts it; any other key or click waits until the
// call is over (it is dropped, so nothing starts a second call inside it). Made during a window's load, it does
// nothing: the load's own evaluations handle no events.
class EscapeInterrupts : public QObject {
public:
    explicit EscapeInterrupts(script::ScriptControl& engine);
    ~EscapeInterrupts() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    script::ScriptControl& engine_;
    bool watching_ = false;
};

// How a failed evaluation ended: an error in the expression, the user's Escape, or one of the engine's limits
// (its 10 s above all).
enum class EvaluationEnd { Error, Stopped, OutOfTime };
EvaluationEnd evaluationEnd(const vb::VbError& error);
// Of a run the engine ended, from the description it gave (empty when it ran to its end).
EvaluationEnd evaluationEnd(const QString& endedDescription);
// An evaluation error box's text: the window's prompt, and for an evaluation that was stopped or ran out of time
// a second line that says so, since re-checking the entry is then not the whole story.
QString evaluationErrorPrompt(const QString& prompt, EvaluationEnd end);

// The main window's outer size in twips (0 when it is not there).
int mainWindowWidth();
int mainWindowHeight();

// The editors' evaluation error: an OK box, no icon.
void showEvaluationError(const QString& prompt, const QString& title);

// Asks whether typed work may be closed away; true when the user agrees.
bool askToDiscard(const QString& windowCaption, const QString& what);

// The outer size of a window whose client area has the given size in twips.
int outerWidth(int clientWidthTwips);
int outerHeight(int clientHeightTwips);

}  // namespace editors
