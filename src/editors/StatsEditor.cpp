// The statistics editor: its notes, then the window, the table's layout and sample data, value entry, the
// toolbar and the redraw.
#include "editors/StatsEditor.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace editors {

namespace {

// The outer size is fixed, in the same twips as the control positions below. The right-hand panels
// end at 11880 + 2175 = 14055, so a narrower window would cut into them.
constexpr int kOuterWidth = 14235, kOuterHeight = 10665;
// One input kind serves all three columns. It is stored in CurrentInputKind and also handed to the
// input form, and both uses must keep the same text.
const QString kPositiveInteger = QStringLiteral("Positive Integer No.");

// Indexed by StatsKind, so the order of the entries must match the enum. Each entry holds exactly
// four paragraphs because ShowChartNotes copies them one by one into TheoryText1 to TheoryText4.
const std::array<std::array<QString, 4>, kStatsKinds> notes = {{
    {QStringLiteral("A frequency polygon shows how often each value of a set of data occurs. Each frequency is "
                    "plotted as a point above its data value and the points are joined by straight lines."),
     QStringLiteral("The joining line only shows a trend: the values between two points have no meaning of their "
                    "own."),
     QStringLiteral("The data values for x are labels, they might represent days of the month or a number to "
                    "identify a person or event. They take no part in the calculation, only the frequencies do."),
     QStringLiteral("Click a frequency cell to enter your own value, and choose the number of values below the "
                    "table. Try the data of a textbook example and compare the result.")},
    {QStringLiteral("Where there are many different values the data is grouped into classes, each class covering "
                    "a range of values x1 to x2, and the frequency of each class is counted."),
     QStringLiteral("The histogram of the classes is drawn as a framework behind the polygon, so that the two can "
                    "be compared."),
     QStringLiteral("The line joins the midpoints of the classes at the height of their frequencies."),
     QStringLiteral("Only x2 of the first row need be set, the classes are of equal width. The remainder will be "
                    "filled automatically.")},
    {QStringLiteral("A bar chart shows each frequency as a bar, so that values can be compared at a glance."),
     QStringLiteral("The frequency is the length of the bar, read against the vertical scale."),
     QStringLiteral("The labels here are the months of the year; any label can be used, for example the names of "
                    "teams or products."),
     QStringLiteral("The frequency is just a value: it rained on 25 days is the same as a frequency of 25.")},
    {QStringLiteral("A histogram shows grouped data as bars standing side by side, one for each class, with no "
                    "gaps between them."),
     QStringLiteral("The classes are of equal width: set x2 of the first row and the remaining classes are filled "
                    "in automatically."),
     QStringLiteral("The vertical scale shows the frequency density, the frequency of a class divided by the width "
                    "of its class interval, so that the area of each bar stands for its frequency."),
     QStringLiteral("To plot your original frequency values make x2 = x1.")},
    {QStringLiteral("Where the classes are of unequal width a bar's height alone would mislead: a wide class "
                    "collects more values simply because it is wider."),
     QStringLiteral("The frequency density, the frequency divided by the width of the class, gives each bar's "
                    "height, and the bar's width is in proportion to its class interval."),
     QStringLiteral("Enter x1, x2 and f for every group; the x1 value of a group follows the x2 value of the "
                    "group before it."),
     QStringLiteral("A group may hold a single value. In this case make both x1 and x2 the same value.")},
    {QStringLiteral("Cumulative frequency is the sum of all the preceding frequencies in the list. Plotted at the "
                    "upper limit of each class it gives the cumulative frequency polygon or ogive."),
     QStringLiteral("The table beside the polygon shows how many values lie at or below each class limit, so the "
                    "number of values within any range can be read off."),
     QStringLiteral("Normally distributed data gives the shape of a stretched letter S. The lowest value, the "
                    "quartiles, the median and the highest value are worked out and drawn as a box plot."),
     QStringLiteral("Results taken from a control group can be used in this way to predict the spread of a larger "
                    "population.")},
    {QStringLiteral("Pie charts are often used in the media to show how a whole is shared between its parts."),
     QStringLiteral("Each part is a slice whose area is in proportion to its frequency."),
     QStringLiteral("The label and the frequency of each row are attached to its slice."),
     QStringLiteral("Pie charts only show relative values and if its required to read off data from the chart then "
                    "some other method should be used such as a bar chart that includes a vertical value scale.")},
}};

// The background fill must be on for the white Window colour to be painted, since a label is
// otherwise transparent.
void whiteCell(QLabel* l) {
    l->setAutoFillBackground(true);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    // A locked cell reads as clearly as an open one.
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setIndent(2);
}

}  // namespace

// The clamp matters because chartKind() can return -1, which at() would turn into an exception; -1
// gives the notes of kind 0 and 7 those of kind 6. The reference stays valid, as it points into
// the constant table.
const std::array<QString, 4>& statsNotes(int kind) {
    return notes.at(size_t(std::clamp(kind, 0, kStatsKinds - 1)));
}

// The row is given to the base class as the label's index, and index() later hands it back to
// onClick.
StatsCell::StatsCell(QWidget* parent, const QString& name, int row) : forms::ValueLabel(parent, name, row) {
    whiteCell(this);
}

// Locking works by disabling the widget: mouseReleaseEvent then ignores clicks, so no input form
// can be opened for the cell. Code can still change its caption, which is how the derived classes
// are filled in.
void StatsCell::setLocked(bool locked) {
    setEnabled(!locked);
    setCursor(locked ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// The click counts on release, and only while the pointer is still inside the cell, so a press can
// be abandoned by dragging off it.
void StatsCell::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled() && onClick && rect().contains(event->position().toPoint()))
        vb::guarded([&] { onClick(index()); });
}

StatsEditor::StatsEditor() : forms::Form(QStringLiteral("StatsEditor"), forms::FormKind::MdiChild, kOuterWidth, kOuterHeight) {
    setCaption(QStringLiteral("STATISTICS EDITOR"));
}

// Maps the column number used by the cell callbacks and InputColumn to its cells: 0 is x1, 1 is x2
// and any other number the frequencies. It returns a reference because createControls stores the
// new cells through it.
std::vector<QPointer<StatsCell>>& StatsEditor::column(int c) {
    return c == 0 ? Values : c == 1 ? Values1 : Freq;
}

void StatsEditor::createControls(QWidget* client) {
    Toolbar1 = makeViewToolbar(client, 14145, [this](int b) { Toolbar1_ButtonClick(b); });
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(6000, 30, 4815, 360));
    Combo1->setFont(QFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9));
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. That is
    // why Form_Load has to call Combo1_Click itself, and why showRowCount can set Combo2 without
    // starting Combo2_Click.
    QObject::connect(Combo1, &QComboBox::activated, Combo1, [this] { vb::guarded([&] { Combo1_Click(); }); });

    Picture1 = new picture::PictureBox(client, QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(120, 480, 11655, 9615));
    Picture1->setBackColor(Qt::white);
    // The charts are laid out in a space of 581 x 445 units, so the picture's scale must match it;
    // Form_Resize sets the same two numbers.
    Picture1->setScaleWidth(581);
    Picture1->setScaleHeight(445);
    Picture1->Cls();
    Picture1->onClick = [this] { Picture1_Click(); };
    // The notes lie over the chart as an opaque child of the picture. Whatever shows the chart
    // again must therefore hide this label first, as the change handlers do.
    Label9 = makeLabel(Picture1, QStringLiteral("Label9"), QString(), twipsRect(120, 120, 11400, 8820));
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label9->setAutoFillBackground(true);
    Label9->setFont(QFont(picture::mappedFontFamily(QStringLiteral("Arial")), 10));
    QPalette white = Label9->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label9->setPalette(white);
    Label9->hide();

    SSPanel1 = makePanel(client, QStringLiteral("SSPanel1"), twipsRect(11880, 480, 2175, 7095));
    QFont tableFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9, QFont::Bold);
    SSPanel1->setFont(tableFont);
    Label2 = makeLabel(SSPanel1, QStringLiteral("Label2"), QString(), twipsRect(120, 240, 2000, 255));
    useNoteFont(Label2);
    // The four lists need their full length before the loop, which stores each control by index
    // and never appends.
    Nlabel.assign(kStatsRows, nullptr);
    Values.assign(kStatsRows, nullptr);
    Values1.assign(kStatsRows, nullptr);
    Freq.assign(kStatsRows, nullptr);
    const QString names[3] = {QStringLiteral("Values"), QStringLiteral("Values1"), QStringLiteral("Freq")};
    for (int r = 0; r < kStatsRows; ++r) {
        // Rows are 360 twips apart: row 15 starts at 600 + 5400 = 6000 and ends at 6255, just
        // above the row-count box at 6540. Another row would run into it. LayOutTable repeats this
        // formula.
        const int top = 600 + 360 * r;
        Nlabel[size_t(r)] = makeLabel(SSPanel1, forms::arrayName(QStringLiteral("Nlabel"), r), QString::number(r),
                                      twipsRect(120, top, 280, 255));
        for (int c = 0; c < 3; ++c) {
            auto* cell = new StatsCell(SSPanel1, names[c], r);
            cell->setGeometry(twipsRect(c == 0 ? 420 : c == 1 ? 960 : 1560, top, 495, 255));
            cell->onClick = [this, c](int row) { Cell_Click(c, row); };
            // The column is captured by value, so each cell keeps its own number after the loop
            // moves on. All three handlers return at once while values::InputLatch is set.
            cell->onChange = [this, c](int row) {
                vb::guarded([&] {
                    if (c == 0) Values_Change(row);
                    else if (c == 1) Values1_Change(row);
                    else Freq_Change(row);
                });
            };
            column(c)[size_t(r)] = cell;
        }
    }
    Label1 = makeLabel(SSPanel1, QStringLiteral("Label1"), QStringLiteral("No. Values"), twipsRect(120, 6600, 955, 255));
    useNoteFont(Label1);
    Combo2 = new QComboBox(SSPanel1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(twipsRect(1080, 6540, 975, 345));
    QObject::connect(Combo2, &QComboBox::activated, Combo2, [this] { vb::guarded([&] { Combo2_Click(); }); });

    SSPanel2 = makePanel(client, QStringLiteral("SSPanel2"), twipsRect(11880, 7680, 2175, 2415));
    SSPanel2Caption = makeLabel(SSPanel2, QStringLiteral("SSPanel2Caption"), QString(), twipsRect(60, 60, 2055, 2295));
    SSPanel2Caption->setWordWrap(true);
    SSPanel2Caption->setAlignment(Qt::AlignCenter);
    SSPanel2Caption->setFont(QFont(picture::mappedFontFamily(QStringLiteral("MS Sans Serif")), 8, QFont::Bold));

    Calcbox = new picture::PictureBox(client, QStringLiteral("Calcbox"));
    Calcbox->setGeometry(0, 0, 1, 1);
    Calcbox->hide();
}

// Sets up the shared drawing and input state, fills both lists, then loads the first kind. The
// LastRow and Combo2 settings made here are provisional: ChooseChartKind replaces them before the
// first chart is drawn.
void StatsEditor::Form_Load() {
    discardAgreed_ = false;
    EditorHeading = QStringLiteral("STATISTICS EDITOR");
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1;
    values::InputLatch = true;
    drawing::YScale = 1;
    LastRow = 15;
    // Must come before Combo1_Click at the end, because the sample data draws its random
    // frequencies from vb::Rnd.
    vb::RandomizeFromClock();
    // "No. Values" counts the rows: rows 0 to LastRow hold LastRow + 1 values.
    for (int n = 5; n <= 16; ++n) Combo2->addItem(QStringLiteral(" %1").arg(n));
    Combo2->setCurrentIndex(0);
    for (const QString& name : statsKindNames()) Combo1->addItem(name);
    Combo1->setCurrentIndex(0);
    // Selecting the first kind acts as the user's choice of it.
    Combo1_Click();
}

void StatsEditor::Form_Activate() {
    values::FullPrecision = false;
    shell::CurrentForm = this;
    shell::SetUpNonTopicWindow();
    move((mainWindowWidth() - Width()) / 2, (mainWindowHeight() - Height()) / 2);
}

// Holds the window at its fixed size. The comparison also ends the chain when setSize itself
// causes a resize, and the picture is tested because a resize can arrive before the controls
// exist.
void StatsEditor::Form_Resize() {
    if (Width() != kOuterWidth || Height() != kOuterHeight) setSize(kOuterWidth, kOuterHeight);
    if (Picture1) {
        Picture1->setScaleWidth(581);
        Picture1->setScaleHeight(445);
    }
}

// The topic page of kStatsTopic is where the chosen kind is kept. The result stays -1 unless the
// read completes, so callers must allow for a value outside 0 to 6.
int StatsEditor::chartKind() const {
    int kind = -1;
    vb::skip([&] { kind = shell::TopicPage(kStatsTopic); });
    return kind;
}

// Takes a snapshot of the captions of all sixteen rows, hidden ones included; lastRow tells the
// arithmetic how many of them count.
StatsTable StatsEditor::table() const {
    StatsTable t;
    t.lastRow = LastRow;
    for (int r = 0; r < kStatsRows; ++r) {
        if (Values[size_t(r)]) t.values[size_t(r)] = Values[size_t(r)]->caption();
        if (Values1[size_t(r)]) t.values1[size_t(r)] = Values1[size_t(r)]->caption();
        if (Freq[size_t(r)]) t.freq[size_t(r)] = Freq[size_t(r)]->caption();
    }
    return t;
}

// ---------------------------------------------------------------------------------------------------------------
// The chart kind, the table and its sample data.

void StatsEditor::Combo1_Click() {
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1;
    // Must precede ChooseChartKind, which never looks at the combo box: the layout, sample data,
    // notes and chart all get the kind from this page through chartKind().
    vb::skip([&] { shell::TopicPage(kStatsTopic) = Combo1->currentIndex(); });
    Label9->hide();
    ChooseChartKind();
}

// Starts a kind afresh with its own sample data, replacing the cells' contents. The row count is
// settled first by the layout and the sample data, and only then shown in Combo2 and used for the
// chart.
void StatsEditor::ChooseChartKind() {
    vb::skip([&] {
        shell::CurrentForm = this;
        drawing::CurrentPicture = Picture1;
        shell::ToolbarPrint = shell::ToolbarCopy = shell::ToolbarNotes = shell::ToolbarCalculations =
            shell::ToolbarGraph = false;
    });
    // Thirteen rows is the starting size for each kind; LoadSampleData raises it to sixteen for
    // the cumulative frequency chart.
    LastRow = 12;
    vb::skip([&] {
        LayOutTable();
        LoadSampleData();
    });
    const int kind = chartKind();
    Combo2->setEnabled(true);
    Label2->setText(statsColumnHeading(kind));
    if (kind == CumulativeFrequency) {
        shell::ToolbarCalculations = true;
        // The cumulative chart stays at the sixteen rows that LoadSampleData gives it, so the user
        // cannot choose another count.
        Combo2->setEnabled(false);
    }
    showRowCount();
    vb::skip([&] { RedrawChart(); });
}

// LastRow 12 is looked up as " 13". The leading blank must match the items added in Form_Load, or
// findText returns -1 and the box keeps its old number.
void StatsEditor::showRowCount() {
    const int k = Combo2->findText(QStringLiteral(" %1").arg(LastRow + 1));
    if (k >= 0) Combo2->setCurrentIndex(k);
}

// Hides every row before showing rows 0 to LastRow, so a smaller count or a kind with fewer
// columns leaves no old cells behind. It changes no captions, so hidden rows keep their contents.
void StatsEditor::LayOutTable() {
    for (int r = 0; r < kStatsRows; ++r) {
        Nlabel[size_t(r)]->hide();
        for (int c = 0; c < 3; ++c) column(c)[size_t(r)]->hide();
    }
    const int kind = chartKind();
    // Month names and slice labels need more room than numbers. The first column then widens to
    // 1010 twips and reaches across the place of the x2 column, which must stay hidden for these
    // kinds.
    const bool labels = kind == BarChart || kind == PieChart;
    for (int r = 0; r < kStatsRows; ++r) {
        const size_t i = size_t(r);
        const int top = 600 + 360 * r;
        Values[i]->setGeometry(twipsRect(420, top, labels ? 1010 : 495, 255));
        Freq[i]->setGeometry(twipsRect(kind == FrequencyPolygon ? 1260 : 1560, top, 495, 255));
        // The frequency polygon, bar chart and pie chart lock their values or labels in every row.
        // With equal classes only row 0 is open, since the other rows are derived from it: for a
        // histogram row 0 can be clicked and row 5 cannot. Unequal classes are open throughout,
        // and frequency cells are not locked for any kind.
        bool locked = false;
        if (kind == FrequencyPolygon || labels) locked = true;
        else if (statsEqualClasses(kind)) locked = r > 0;
        Values[i]->setLocked(locked);
        Values1[i]->setLocked(locked);
        // Comes after the geometry and locking, so that rows out of use are also placed correctly
        // for the kind; only showing them is skipped.
        if (r > LastRow) continue;
        Nlabel[i]->show();
        Values[i]->show();
        Freq[i]->show();
        if (kind != FrequencyPolygon && !labels) Values1[i]->show();
    }
}

void StatsEditor::LoadSampleData() {
    const int kind = chartKind();
    // Rnd lies from 0 up to but not including 1, so the result is 1 to 10: 0.37 gives int(3.7) + 1
    // = 4, and 0.99 gives 10.
    const StatsTable sample = statsSampleTable(kind, [] { return int(10 * vb::Rnd()) + 1; });
    if (kind == CumulativeFrequency) {
        // The table was laid out for thirteen rows just before, so it is laid out again to show
        // the three extra ones.
        LastRow = 15;
        LayOutTable();
    }
    // With the latch set the change handlers do nothing, so filling the 48 cells starts no redraw
    // or refill halfway through. The earlier state is put back afterwards because the caller may
    // have had it set already.
    const bool latch = values::InputLatch;
    values::InputLatch = true;
    for (int r = 0; r < kStatsRows; ++r) {
        const size_t i = size_t(r);
        Values[i]->setCaption(sample.values[i]);
        Values1[i]->setCaption(sample.values1[i]);
        Freq[i]->setCaption(sample.freq[i]);
        Frequencies[i] = int16_t(sample.frequency(r).value_or(0));
    }
    values::InputLatch = latch;
    // Read back from the cells and not copied from sample, so that mayDiscardUserWork compares
    // like with like: captions as the cells give them.
    sampleData_ = table();
}

// Work counts as unsaved when any caption differs from the sample last loaded. The number of rows
// is not compared, so changing only that raises no question. A yes is remembered until the next
// Form_Load; after a no, the question is asked again.
bool StatsEditor::mayDiscardUserWork() {
    if (discardAgreed_ || !isLoaded()) return true;
    const StatsTable shown = table();
    if (shown.values == sampleData_.values && shown.values1 == sampleData_.values1 && shown.freq == sampleData_.freq)
        return true;
    // Named by the window's name: its caption goes on to the chart kind and a full stop.
    discardAgreed_ = askToDiscard(EditorHeading, QStringLiteral("the data you have entered"));
    return discardAgreed_;
}

void StatsEditor::Form_QueryUnload(bool& cancel) {
    // Setting cancel keeps the window open when the user wants to keep the data.
    cancel = !mayDiscardUserWork();
}

void StatsEditor::Combo2_Click() {
    vb::skip([&] {
        Label9->hide();
        // The item " 13" reads as 13 and becomes LastRow 12. The clamp keeps LastRow within 4 to
        // 15, so it always fits the sixteen cells.
        LastRow = int16_t(std::clamp(int(vb::Val(Combo2->currentText())), 5, 16) - 1);
        LayOutTable();
        RedrawChart();
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Value entry.

void StatsEditor::Cell_Click(int c, int row) {
    // The latch is closed while the input form is set up and opened at the end, so that the value
    // then entered reaches the change handlers. RedrawChart closes it again, which makes this
    // click the step that lets an entry through.
    values::InputLatch = true;
    values::CurrentInputLabel = column(c).at(size_t(row)).data();
    // Must be set before OpenStatsInput, which picks the form's caption from it.
    InputColumn = int16_t(c);
    shell::hideWindow(QStringLiteral("CalcForm"));
    if (shell::TheoryWindow* theory = shell::theoryWindow(); theory && theory->isVisible()) theory->bringToFront();
    values::CurrentInputKind = kPositiveInteger;
    OpenStatsInput(kPositiveInteger, row);
    values::InputLatch = false;
}

// Builds the caption from the column and row: column 1, row 3 gives "Value to (3)".
void StatsEditor::OpenStatsInput(const QString& kind, int row) {
    const QString prefix = InputColumn == 0 ? QStringLiteral("Value (") : InputColumn == 1 ? QStringLiteral("Value to (")
                                                                                           : QStringLiteral("Frequency (");
    values::OpenInputFormCaptioned(prefix + QString::number(row) + QStringLiteral(")"), kind);
}

// Takes the number from the input form's text and not from the cell, whose caption it then
// rewrites in plain form.
void StatsEditor::Freq_Change(int row) {
    if (values::InputLatch) return;
    Label9->hide();
    const size_t i = size_t(row);
    const std::optional<int> entered = statsEnteredFrequency(values::InputValueText());
    // Without the latch, writing the caption inside its own change handler could enter this method
    // again.
    values::InputLatch = true;
    // A frequency beyond what a cell holds is refused: the cell shows the frequency in use again.
    Freq[i]->setCaption(QString::number(entered ? *entered : Frequencies[i]));
    values::InputLatch = false;
    // Only an accepted entry is stored. For example 40000 passes the limit of 32767, so the
    // previous frequency stays here and in the cell; an accepted one fits the 16-bit field.
    if (entered) Frequencies[i] = int16_t(*entered);
    vb::skip([&] { RedrawChart(); });
}

// The row is not needed: with equal classes only row 0 can be entered and all other rows follow
// from it. They must be refilled before the redraw, because the chart is drawn from the captions.
void StatsEditor::Values_Change(int) {
    if (values::InputLatch) return;
    Label9->hide();
    if (statsEqualClasses(chartKind())) vb::skip([&] { FillEqualIntervals(); });
    vb::skip([&] { RedrawChart(); });
}

// Either limit changes the class, so x2 takes the same path as x1.
void StatsEditor::Values1_Change(int row) {
    Values_Change(row);
}

// Works on a snapshot and writes back only rows 1 to LastRow, leaving the user's row 0 as typed.
// The latch keeps these writes from starting a new fill for each cell.
void StatsEditor::FillEqualIntervals() {
    StatsTable t = table();
    fillEqualIntervals(t);
    const bool latch = values::InputLatch;
    values::InputLatch = true;
    for (int r = 1; r <= LastRow && r < kStatsRows; ++r) {
        Values[size_t(r)]->setCaption(t.values[size_t(r)]);
        Values1[size_t(r)]->setCaption(t.values1[size_t(r)]);
    }
    values::InputLatch = latch;
}

// ---------------------------------------------------------------------------------------------------------------
// The toolbar, the picture and the redraw.

void StatsEditor::Toolbar1_ButtonClick(int button) {
    // Button 1 shows the notes and button 2 the chart; other buttons do nothing here. The notes
    // clear the picture, so returning to the chart takes a full redraw and not just hiding the
    // label.
    vb::skip([&] {
        if (button == 1) {
            Label9->show();
            Picture1->Cls();
            ShowChartNotes();
        } else if (button == 2) {
            Label9->hide();
            RedrawChart();
        }
    });
}

// Puts the same four paragraphs in two places: the shared texts of the theory window and the label
// over the picture.
void StatsEditor::ShowChartNotes() {
    shell::CurrentForm = this;
    const std::array<QString, 4>& p = statsNotes(chartKind());
    shell::TheoryText1 = p[0];
    shell::TheoryText2 = p[1];
    shell::TheoryText3 = p[2];
    shell::TheoryText4 = p[3];
    Label9->setText(p[0] + shell::ParagraphBreak + p[1] + shell::ParagraphBreak + p[2] + shell::ParagraphBreak + p[3]);
}

void StatsEditor::Picture1_Click() {
    shell::hideWindow(QStringLiteral("Theory"));
    shell::hideWindow(QStringLiteral("CalcForm"));
}

// The single path to a new chart, used after each change of kind, row count or value. It resets
// the shared drawing state, reads the table from the cells, draws, and resets the state again so
// that nothing from the drawing carries over.
void StatsEditor::RedrawChart() {
    Calcbox->Cls();
    Picture1->Cls();
    // The zoom step is set aside, rounded to a whole number, and held at 0 while the chart is
    // drawn; it is put back at the end.
    const float zoom = std::round(drawing::ZoomStep);
    drawing::ZoomStep = 0;
    drawing::XOffset = 0;
    drawing::YScale = 1;
    values::InputLatch = false;
    {
        WaitCursor wait;
        drawing::CurrentPicture = Picture1;
        // One snapshot feeds both the member arrays and the chart, so the two agree.
        const StatsTable t = table();
        // Only rows in use are refreshed; later elements keep their earlier numbers, so readers of
        // these arrays must stop at LastRow. A cell without a usable number counts as 0.
        for (int r = 0; r <= LastRow && r < kStatsRows; ++r) {
            ClassStart[size_t(r)] = float(t.start(r));
            ClassEnd[size_t(r)] = float(t.end(r));
            Frequencies[size_t(r)] = int16_t(t.frequency(r).value_or(0));
        }
        const int kind = chartKind();
        // When the kind could not be read, it is -1: the window keeps its caption and the picture
        // stays blank.
        if (kind >= 0 && kind < kStatsKinds) {
            // Built from EditorHeading and not from the current caption, so that repeated redraws
            // do not add one chart name after another.
            setCaption(EditorHeading + QStringLiteral(":   ") + statsKindNames()[size_t(kind)]);
            vb::skip([&] { drawStatsChart(kind, t); });
        }
    }
    drawing::XOffset = 0;
    drawing::YScale = 1;
    // Has to follow setCaption above, as the panel repeats the window's caption with the new chart
    // name.
    SSPanel2Caption->setText(Caption());
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1;
    drawing::ZoomStep = zoom;
    // From here the change handlers ignore the cells until the next Cell_Click opens the latch.
    values::InputLatch = true;
}

}  // namespace editors
