// The shared controls of topic windows beyond the standard ones: sliders and scroll bars, up-down buttons,
// ribbon switches, small clickable pictures, hot-spot tables, and the graph window's chart rows.
//
// Build them in createOwnControls. Each handler runs as the user's change (see TopicWindow::UserChange) with no
// exception escaping; the window's picture events (Picture1_MouseDown, Picture1_KeyPress, Picture1_DragDrop)
// are virtual members of KitWindow. Timers: KitWindow::addTimer.
#pragma once

#include "drawing/Chart.h"
#include "shell/SharedWindows.h"
#include "topics/kit/TopicKit.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

namespace topics::kit {

// A control's place on the value panel, in twips from the panel's top left corner.
struct PanelPlace {
    int left, top, width, height;
};

// How a window lays out its value panel: the value buttons in one row from firstButton, each next one pitch twips
// further right, each label labelTop twips from the panel's top under its button (on labelColour, when given); the
// triggers at their own places (a trigger without a place keeps its own); the calculations box on calcboxColour.
struct ValuePanelLayout {
    PanelPlace firstButton{120, 120, 1455, 375};
    int pitch = 1440;
    int labelTop = 600;
    std::span<const PanelPlace> triggers;
    std::optional<QColor> labelColour = QColor(128, 255, 255);
    std::optional<QColor> calcboxColour = QColor(255, 255, 192);
};

// Places the value buttons, their labels and the triggers on Panel3D1 in the panel font (Arial 9). Triggers move
// onto the panel and keep whether they are shown.
void layOutValuePanel(shell::TopicWindow& window, const ValuePanelLayout& layout);
// The common layout: value buttons 1440 twips apart, each label under its button, four triggers in the lower row
// from the right. Call from createOwnControls.
void layOutRowPanel(shell::TopicWindow& window);

// The events of a slider or scroll bar: change when its value settles (the thumb let go, a click on the track,
// a key, a value set by the program), scroll while the thumb is dragged, click when it is pressed.
struct SliderEvents {
    std::function<void()> change{};
    std::function<void()> scroll{};
    std::function<void()> click{};
};

// Slider1, Slider2, ...: a slider in parent (the picture when null: place it with KitWindow::placeInPicture).
QSlider* addSlider(KitWindow& window, QWidget* parent, const QString& name, Qt::Orientation orientation, int minimum,
                   int maximum, SliderEvents events);
// VScroll1, HScroll1: a scroll bar with the same events.
QScrollBar* addScrollBar(KitWindow& window, QWidget* parent, const QString& name, Qt::Orientation orientation,
                         int minimum, int maximum, SliderEvents events);

// UpDown1: a pair of arrow buttons whose up and down clicks each run a handler.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, const QString& name);
    std::function<void()> onUp, onDown;
    // The clicks, as the arrows give them.
    void clickUp();
    void clickDown();

private:
    QToolButton* up_;
    QToolButton* down_;
};
UpDown* addUpDown(KitWindow& window, QWidget* parent, const QString& name, std::function<void()> up,
                  std::function<void()> down);

// The controls of a page that turns a line about a point: UpDown1(0) and UpDown1(1) at the right of the value panel,
// Label1 "Rotate" between them and Label2 (the page writes the angle there) under it. The arrows run up(index) and
// down(index). The window shows them on its turning page only.
struct RotateControls {
    std::array<QPointer<UpDown>, 2> UpDown1;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    void setVisible(bool shown) const;
};
RotateControls addRotateControls(KitWindow& window, const std::function<void(int)>& up,
                                 const std::function<void(int)>& down);

// A two-state ribbon switch: a button that stays in or out; the handler receives the new state.
QPushButton* addRibbonSwitch(KitWindow& window, QWidget* parent, const QString& name, const QString& caption,
                             std::function<void(bool on)> changed);

// The events of a text box: keyPress gets each typed key's character code (8 Backspace, 13 Enter) and refuses the
// key by setting it to 0 (another code types that character instead); change follows every change of the text,
// the program's own included; lostFocus when the focus moves from the box to another control of its window.
struct TextBoxEvents {
    std::function<void(int& keyAscii)> keyPress;
    std::function<void()> change;
    std::function<void()> lostFocus;
};

// A one-line text box whose handlers run as the user's change. Keys that type no character (arrows, Tab, Delete)
// bypass keyPress, as they always have.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(KitWindow& window, QWidget* parent, const QString& name, TextBoxEvents events);
    // A key typed into the box as the keyboard gives it: through keyPress, then into the text unless refused.
    void pressKey(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Types a key code into the text: its character, or a deletion for Backspace; other control codes type nothing.
    void typeCode(int keyAscii);

    KitWindow& window_;
    TextBoxEvents events_;
};
// A text box in parent (the picture when null: place it with KitWindow::placeInPicture) taking at most maxLength
// characters.
TextBox* addTextBox(KitWindow& window, QWidget* parent, const QString& name, int maxLength, TextBoxEvents events);

// A small picture box (a pointer, a component to drag, a clickable cell) at a pixel rectangle of parent.
picture::PictureBox* addSmallPicture(KitWindow& window, QWidget* parent, const QString& name, const QRect& pixels,
                                     std::function<void()> click);

// Hot-spot tables for a page's mouse-down handler. The hot-spot window hides first (unless the page keeps it open);
// every area the click lies strictly inside then fills and shows it, so the last hit of the table wins. Areas are
// in drawing units (x moved by XOffset, y scaled by YScale and rounded), as ShowSpotInfo and ShowBoxInfo take them.
struct SpotInfo {
    int x, y, width, height;
    const char* title;
    const char* text1;
    const char* text2;
};
struct BoxInfo {
    int left, top, right, bottom;
    const char* caption;
    const char* text1;
    const char* text2;
};
// What a press does to a hot-spot window already open: hidden first, so a press on no spot closes it, or kept, so
// it shows its text until a press on a spot replaces it.
enum class OpenSpotText { Hide, Keep };
void showSpots(std::span<const SpotInfo> spots, double clickX, double clickY, OpenSpotText open = OpenSpotText::Hide);
void showBoxes(std::span<const BoxInfo> boxes, double clickX, double clickY);

// Chart rows for FillChart: a first column of category texts, then one Double column per series.
drawing::ChartData chartRows(const QStringList& categories, const std::vector<std::vector<double>>& series);

// The chart control's pen styles for a series (see ChartModel::seriesPenStyles); a reference series is dotted.
inline constexpr int kSolidPen = 1;
inline constexpr int kDottedPen = 3;
// Sets a series' pen style on the current window's chart (CurrentForm's, so the graph window's once CurrentForm is
// Plotform); it holds until that window unloads. No current chart raises ObjectRequired.
void setSeriesPenStyle(int series, int style);

// A chart page's fill of the graph window: CurrentForm becomes Plotform (and stays so, as FillChart leaves it),
// the series listed in dotted get a dotted pen, then FillChart with one row per category, one column per series,
// the pens by colour code (colours[0] for series 1) and the two axis titles; labelSpacing as FillChart takes it.
void fillGraphChart(const QStringList& categories, const std::vector<std::vector<double>>& series,
                    const std::vector<int>& colours, const QString& xTitle, const QString& yTitle,
                    std::initializer_list<int> dotted = {}, int labelSpacing = 0);

// The graph window, loaded (a failing load passes quietly); nullptr when it has no picture to write on.
shell::PlotWindow* loadedGraphWindow();
// The heading texts above a chart: the graph window's picture becomes the current picture at offset 0 and scale 1
// (cleared first when asked), and the texts print at zoom step 0, so they keep their size in a scaled-up window;
// the zoom step comes back afterwards. The current picture stays the graph window's: a page that draws on goes
// back with backToPicture.
void writeGraphHeading(shell::PlotWindow& plot, const std::function<void()>& texts, bool clearFirst = false);
// FillChart (or anything else that fills the chart) run with CurrentForm the graph window, where it stays, as
// FillChart leaves it; a failing fill passes quietly.
void fillGraphWindow(const std::function<void()>& fill);

}  // namespace topics::kit
