// Shared state of the topic-window framework and the procedures that set up, lay out and tidy topic windows.
#pragma once

#include "platform/forms/Form.h"

#include <QSizeF>
#include <QString>
#include <array>
#include <functional>

namespace shell {

constexpr int kTopicCount = 138;
constexpr int kDefaultTopicWidth = 10875;   // twips
constexpr int kDefaultTopicHeight = 8055;   // twips
constexpr int kToolboxWidth = 8070;         // twips

enum ToolbarBit : int { BitPrint = 1, BitCopy = 2, BitNotes = 4, BitCalculations = 8, BitGraph = 16 };

// The page each topic number shows and the toolbar set of its last page; a bad topic number raises Subscript.
int& TopicPage(int topic);
int& ToolbarMask(int topic);

extern bool ToolbarPrint, ToolbarCopy, ToolbarNotes, ToolbarCalculations, ToolbarGraph;
extern forms::Form* CurrentForm;
extern int TopicWindowWidth, TopicWindowHeight;
extern int NonTopicFormCount;
extern QString ProgramTitle;
extern QString ParagraphBreak;
extern QString TheoryText1, TheoryText2, TheoryText3, TheoryText4;
extern bool RevealAnswers;

// The seven buttons of the main window's toolbar (1..7); the main window mirrors this model.
constexpr int kToolbarButtons = 7;
extern const std::array<QString, kToolbarButtons> ToolbarToolTips;
bool toolbarButtonVisible(int button);
void setToolbarButtonVisible(int button, bool visible);
void setToolbarObserver(std::function<void(int button, bool visible)> observer);

void StoreToolbarMask(int topic);
void SetUpTopicWindow(int mask);
void LayOutTopicWindow();
// A page drawn without the value panel draws in 701 units across and, at the window's first size, 486 down.
constexpr double kPanelFreeWidth = 701;
constexpr double kPanelFreeHeight = 486;
// The logical size of a picture without the value panel, for its size in pixels: units as tall as they are wide,
// at least 701 across and 486 down, so the whole drawing shows undistorted at any window size. A picture without
// pixels raises.
QSizeF panelFreeScale(int pixelWidth, int pixelHeight);
void SizeCalcbox();
void ShowTriggers(const int& t0, const int& t1, const int& t2);
int IsNonTopicWindow();
void HideToolbarIfNoTopic();
void SetUpNonTopicWindow();
void SetUpToolboxForm();

// Closes (unloads) or hides a shell window by name when it exists and is loaded.
void closeWindow(const QString& name);
void hideWindow(const QString& name);

// The text naming the maker in a calculator's test box.
QString makerLine();

// Resets every shared value to its start-of-run state (tests).
void resetFramework();

}  // namespace shell
