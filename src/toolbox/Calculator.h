// What a toolbox calculator is made of: its layout, options, value rows, results and computation, as data.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace toolbox {

// The unit formatter a value or result is written with (each obeys FullPrecision; Full writes the number in full).
enum class Fmt {
    Voltage,
    Current,
    Resistance,
    Power,
    Capacitance,
    Time,
    Decimal,
    Full,
    Temperature,
    ThermalResistance
};
QString formatValue(Fmt fmt, double value);

// Every field of the table types below has its default, so that a table row names only the fields it sets.

// One control of a calculator window, placed in twips inside its parent ("" = the window itself).
enum class Ctl {
    Frame,
    Panel,
    Picture,
    Option,
    Button,
    ValueLabel,
    ResultCaption,
    ResultValue,
    Formatting,
    TestBox,
    TestButton,
    Combo,
    Scroll,
    Label
};
struct Place {
    Ctl kind = Ctl::Frame;
    QString name{};
    int index = -1;
    QString parent{};
    int left = 0, top = 0, width = 0, height = 0;
    QString caption{};
};

// One element of a formula picture, in picture pixels.
struct Item {
    enum Kind {
        Text,
        RightText,  // ends at x
        Fraction,
        AfterFraction,
        Bar,
        SquareRoot,
        RootOfFraction,
        SubSup,
        FractionOverRoot,
        Line,
        Box,
        DenominatorRoot  // a root sign over numerator inside the last fraction's denominator, after the lead text
    } kind = Text;
    double x = 0, y = 0;  // a Bar's length is its size
    int size = 8;
    bool bold = true;
    QString text{};      // the text line, or the fraction's name
    bool equals = true;  // the fraction's name is followed by " = "
    QString numerator{}, denominator{};
    int colour = 0;
    double x2 = 0, y2 = 0;         // a Line's far end; the x an AfterFraction text is centred up to
    bool atPen = false;            // x counts from where the item before left the picture's pen
    double width = 0, height = 0;  // a Box's size
    int fill = -1;                 // a Box's fill as 0xRRGGBB; -1 draws its outline in the colour code
};

// What a value button and its label feed while an option is in force.
struct RowUse {
    int button = 0;
    QString caption{};  // empty: the design caption stays
    QString kind{};     // the InputKind passed to the value-entry dialog
    int slot = 0;       // the stored input value it fills
    bool magnitude = true;
    Fmt fmt = Fmt::Resistance;
    std::vector<int> mirrors{};  // further labels that show the same text
    // The label's own formatter, in place of fmt, and the value an entry stores (none refuses the entry).
    std::function<QString(double)> format{};
    std::function<std::optional<double>(double)> accept{};
    // A row that reads its entry itself: given the typed text and the value as read, it may change the value
    // stored and gives the label's text (fmt is then unused).
    std::function<QString(const QString& typed, double& value)> entry{};
};

// A selection-only list that feeds a stored value: each entry's text and the value it stands for.
struct BandList {
    int list = 1;  // the index of its Combo1 and of its Label1
    int slot = 0;
    std::vector<std::pair<QString, int>> entries{};
};

struct Option {
    QString caption{};  // the option button's caption
    QString heading{};  // the caption of Frame3D1
    std::vector<Item> picture{};
    QString example{};
    std::vector<RowUse> rows{};
    int visibleResults = -1;        // result rows the set-up shows (-1: leaves them as they are)
    std::vector<QString> extras{};  // the description's optional controls this option shows
    std::vector<BandList> lists{};  // the lists it fills; the description's other lists are hidden
    std::vector<std::pair<QString, QString>> captions{};  // controls whose caption the set-up writes
};

// The inputs of one computation.
struct Inputs {
    int option = 0;
    std::vector<double> values;
    std::vector<QString> texts;  // the texts typed for the values, for calculators that read digits
    int count = 0;               // the count box's number (calculators with a count box)
    int tap = 0;                 // the tap scroll bar's position (voltage divider)
    double value(int slot) const { return slot >= 0 && slot < int(values.size()) ? values[size_t(slot)] : 0.0; }
    QString text(int slot) const { return slot >= 0 && slot < int(texts.size()) ? texts[size_t(slot)] : QString(); }
};

// The captions and texts of the result rows, in order; a null caption leaves the row's caption as it is.
struct Outcome {
    std::vector<std::pair<QString, QString>> results;
    int visibleResults = -1;  // result rows to show after writing (-1: leaves them as they are)
};

enum class ButtonComputes { No, AfterOpening, BeforeOpening };

// A count box: its counts and which value buttons a count shows.
struct CountBox {
    int first = 2, last = 6;
    int firstButton = 1, lastButton = 6;
    std::function<bool(int button, int count)> shows{};
    bool clickedOnLoad = true;  // the load runs the box's click, computing at once
};

struct Description {
    QString name;     // TB_...
    QString caption;  // the window caption
    std::vector<Place> controls;
    std::vector<Option> options;  // a calculator without options has one, with no caption
    int valueCount = 0;           // stored input values
    QString labelName = QStringLiteral("InputLabel");
    int labelOffset = 0;  // label index = button index + offset
    int buttons = 0;      // value buttons, indices firstButtonIndex .. firstButtonIndex + buttons - 1
    int firstButtonIndex = 0;
    int resultRows = 1;
    bool optionRecomputes = false;
    bool optionEmptiesCaptions = false;
    bool optionWritesCaptions = false;      // an option change writes the new result captions, not their values
    std::vector<QString> optionalControls;  // controls shown only by the options that list them
    ButtonComputes buttonComputes = ButtonComputes::No;
    bool buttonResetsExample = false;
    bool tapScroll = false;          // the voltage divider's tap scroll bar
    bool testLine = true;            // the Test button and its label
    bool sharedSetUp = true;         // an option's set-up runs the shared toolbox set-up
    bool optionKeepsValues = false;  // an option change keeps the entered values and shown texts
    bool pictureInTwips = false;     // the picture is scaled in twips, not pixels
    std::optional<CountBox> countBox;
    std::vector<int> bandLists;                  // indices of the selection-only lists Combo1(i)
    QString testMakerLine;                       // the Test button's maker's line, where it differs from the set-up's
    QString testFont = QStringLiteral("Arial");  // the face of the test label
    bool loadClicksOption = false;
    bool loadKeepsOption = false;  // a reload sets up the calculation chosen before the close               // the load
                                   // chooses calculation 0 through its option click
    std::vector<QString> theory;   // topic notes, offered on the toolbar while the window is current
    std::function<Outcome(const Inputs&)> compute;
};

// A result that single precision cannot hold reaches its formatter as infinity, which no calculator means: that
// result is refused as an entry beyond single precision is, its text left out and its caption still written.
Outcome refuseOverflows(Outcome outcome);

// Every calculator of this area, built on first use; each computation refuses results that overflow.
const std::vector<Description>& descriptions();
// The calculators' window names, known without building their descriptions.
QStringList calculatorNames();
const Description* description(const QString& name);
// The given descriptions followed by the AC calculators'.
std::vector<Description> withAcCalculators(std::vector<Description> list);
// The number calculators (triangles, angles, complex numbers, number bases).
std::vector<Description> numberDescriptions();

}  // namespace toolbox
