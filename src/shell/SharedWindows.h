// The shell's shared windows: theory notes, calculations, graph, hot-spot text, the hidden print window, the splash.
#pragma once

#include "drawing/Chart.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/ChartHolder.h"

#include <QChartView>
#include <QLabel>
#include <QPointer>
#include <utility>

class QPainter;
class QPaintDevice;

namespace shell {

// A shell window that counts in NonTopicFormCount while it is loaded.
class CountedForm : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;
    void Form_Load() override;
    void Form_Unload() override;

protected:
    // Fixed single border, no control box, no minimise or maximise button, no task-bar entry.
    Qt::WindowFlags windowFlags() const override;
    // The copy kind this window sets when activated; it ends when the window is hidden or closed, so Copy never
    // copies what the user no longer sees.
    void setOwnCopyKind(int kind);
    void windowHidden() override;

private:
    int ownCopyKind_ = -1;
};

// Label width (twips) and font size (points) of the theory and hot-spot texts at the current zoom step.
int noteLabelWidthTwips();
int noteLabelFontPoints();

// The four theory paragraphs of the current page.
class TheoryWindow : public CountedForm {
    Q_OBJECT
public:
    TheoryWindow();
    QPointer<picture::PictureBox> Picture1;
    QPointer<QLabel> Theorylabel;
    // The four paragraphs joined as the window shows them.
    static QString joinedText();
    // The text the label shows; kept with the window object, so it outlives a close.
    QString labelText() const { return labelText_; }
    void Form_Activate() override;

protected:
    void createControls(QWidget* client) override;

private:
    QString labelText_;
};

// A copy of the current window's calculations box.
class CalcWindow : public CountedForm {
    Q_OBJECT
public:
    CalcWindow();
    QPointer<QLabel> CalcPicture;
    void Form_Activate() override;

protected:
    void createControls(QWidget* client) override;
};

// The graph window: the chart topic pages fill and a key strip below it.
class PlotWindow : public CountedForm, public ChartHolder {
    Q_OBJECT
public:
    PlotWindow();
    QPointer<picture::PictureBox> Picture2;
    QPointer<QChartView> MSChart1;
    // The key strip pages draw on with the text primitives.
    QPointer<picture::PictureBox> Picture1;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    drawing::ChartModel* chartModel() override { return &chart_; }
    QImage chartPicture() override;
    // Shows the model's latest data in the chart control.
    void refreshChart();

protected:
    void createControls(QWidget* client) override;

private:
    drawing::ChartModel chart_;
    // The chart control is built only while the window shows: a fill while it is hidden leaves it stale.
    bool chartStale_ = false;
};

// The explanation of a clicked part of a picture.
class SubTextWindow : public CountedForm {
    Q_OBJECT
public:
    SubTextWindow();
    QPointer<picture::PictureBox> Picture1;
    QPointer<QLabel> SubTextLabel;
    // The label's text, kept with the window object and applied whenever the window loads.
    QString labelText() const { return labelText_; }
    void setLabelText(const QString& text);
    void Form_Activate() override;

protected:
    void createControls(QWidget* client) override;

private:
    QString labelText_;
};

// The hidden window whose picture box sets the size a chart is printed at in place of a topic picture.
class PrintingWindow : public CountedForm {
    Q_OBJECT
public:
    PrintingWindow();
    QPointer<picture::PictureBox> Picture1;

protected:
    void createControls(QWidget* client) override;
};

// The splash: closes itself on the first tick of its 5000 ms timer.
class SplashWindow : public CountedForm {
    Q_OBJECT
public:
    SplashWindow();
    QPointer<forms::Timer> Timer1;
    void Form_Load() override;

protected:
    void createControls(QWidget* client) override;
    Qt::WindowFlags windowFlags() const override;
};

// Runs action whenever watched moves or changes size, for as long as owner lives.
void followWindow(QWidget* watched, QObject* owner, std::function<void()> action);

// The splash picture is the program's title and subtitle, each fitted to its half of the picture.
// The title's and the subtitle's fonts, each the largest that fits its half of a picture of that size; found once
// for each size and screen resolution.
std::pair<QFont, QFont> splashFonts(QSize size, const QPaintDevice* device);
// Paints the splash picture with the fonts splashFonts gave for that size.
void paintSplash(QPainter& p, QSize size, const std::pair<QFont, QFont>& fonts);
// The largest point size from the font's own down to 6 at which the text, wrapped, fits inside the box (6 when
// none does).
int fittedPointSize(const QFont& font, const QString& text, const QRect& box, const QPaintDevice* device);

// Places a top-level window centrally against the main window: half the difference of the sizes from its corner.
void centreOnMainWindow(forms::Form& form);

// Shows the window and runs its activation even when it is the active window already, so it always re-reads its
// content (a help text shown over open notes, a second hot-spot hit).
void showAndActivate(forms::Form& form);

// The shared windows by name, created on first use (not loaded).
TheoryWindow* theoryWindow();
CalcWindow* calcWindow();
PlotWindow* plotWindow();
SubTextWindow* subTextWindow();
PrintingWindow* printingWindow();

// Registers the hidden print window.
void registerPrintingWindow(forms::FormRegistry& registry);

}  // namespace shell
