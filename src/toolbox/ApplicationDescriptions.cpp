// The application calculators as descriptions: the resistor colour code and the heat sink.
#include "toolbox/ApplicationCalculations.h"
#include "toolbox/Calculator.h"

#include <QStringList>

namespace toolbox {

namespace {

const QString kTemperature = QStringLiteral("Temperature C.");

// Formula and legend texts are the same kind of item and differ just in the 8 and true here
// against the 7 and false of legend(), so a change of style for either group is made in one place.
Item formula(double x, double y, const QString& t) {
    return {Item::Text, x, y, 8, true, t};
}
Item legend(double x, double y, const QString& t) {
    return {Item::Text, x, y, 7, false, t};
}

// A thermal resistance and a power dissipated are never negative: each stores its entry's magnitude. A temperature
// keeps its sign (air at -10°C is not air at 10°C).
RowUse thermal(int button, const QString& caption, int slot, Fmt fmt = Fmt::ThermalResistance) {
    // The next-to-last flag follows from fmt alone: a Fmt::Temperature row gets false and keeps
    // its sign, while the default Fmt::ThermalResistance and Fmt::Power get true. A new row passed
    // without a format is therefore stored as a magnitude, so a signed quantity must name its
    // format.
    return {button, caption, fmt == Fmt::Power ? QStringLiteral("Power.") : kTemperature, slot,
            fmt != Fmt::Temperature, fmt, {}};
}

// The three options share one set of stored values and one compute function. A row ties a button
// to a slot, and the two numbers are independent: Power sits on button 2 in the first two options,
// while JunctionToCase moves from button 3 to 0 to 2. Rows must name the HeatsinkSlot that
// heatsink() reads for that option, whatever button shows it.
Description heatsinkCalculator() {
    Description d;
    d.name = "TB_Heatsink";
    d.caption = "Heatsink Calculations.";
    // The enumerator after the last real slot doubles as the count, here 7, so a new slot has to
    // be added before it.
    d.valueCount = HeatsinkSlots;
    // Matches the six SelectButton and InputLabel pairs laid out below; the temperature option has
    // rows for just the first four.
    d.buttons = 6;
    // Room for the largest answer: heatsink() returns two results for the temperatures and one for
    // the other options, the same 1, 2, 1 that closes each option below.
    d.resultRows = 2;
    d.optionWritesCaptions = true;
    d.loadClicksOption = true;
    const Fmt temp = Fmt::Temperature, power = Fmt::Power;
    // The first fraction is only the left part of its formula: the text placed at x = 167 on the
    // same line subtracts the device's own resistances, so the two have to move together.
    Item ha{Item::Fraction, 47, 20, 8, true, "Øha", true, "Tj - Ta   ", "P"};
    Item maximum{Item::Fraction, 16, 20, 8, true, "Maximum Power P", true, "Tj - Ta", "Øjc + Øch + Ømw + Øha"};
    // The order is fixed by the switch in heatsink(): 0 resistance, 1 temperatures, anything else
    // maximum power. The sample lines work out as (150 - 40) / 15 - 3.5 = 3.83°C/W; Tj = (2 + 25)
    // × 5 + 30 = 165°C with the heat sink at 165 - 2 × 5 = 155°C; and (145 - 25) / 20.2 = 5.94W.
    // The mica washer is the one row that heatsink() does not require to be filled in.
    d.options = {{"Thermal Resistance",
                  "Thermal Resistance.",
                  {ha, formula(167, 20, "- (Øjc + Øch + Ømw)"), legend(193, 42, "Ø = thermal resistance °C/W"),
                   legend(3, 53, "Øha = heatsink to ambient"), legend(3, 67, "Tj = junction temperature°C"),
                   legend(3, 80, "Ta = ambient temperature°C"), legend(193, 53, "Øjc = junction to case"),
                   legend(193, 67, "Øch = case to heatsink"), legend(193, 80, "Ømw = mica washer (if fitted)"),
                   legend(3, 95, "Select a heat sink with a thermal resistance less than Øha")},
                  "Tj = 150°C : Ta = 40°C : P = 15W : Øjc = 2°C/W : Øch = 0.5°C/W : Ømw = 1°C/W",
                  {thermal(0, "Tj", Tj, temp), thermal(1, "Ta", Ta, temp),
                   thermal(2, "P", Power, power), thermal(3, "Øjc", JunctionToCase),
                   thermal(4, "Øch", CaseToHeatsink), thermal(5, "Ømw", MicaWasher)},
                  1},
                 {"Temperatures",
                  "Junction and heatsink temperatures.",
                  {formula(51, 20, "ØT = Øjc + Øca"), formula(51, 40, "dT = P × ØT"), formula(51, 60, "Tj = dT + Ta"),
                   formula(51, 80, "Tha = Tj - (Øjc × P)"), legend(213, 3, "Ø = thermal resistance °C/W"),
                   legend(213, 17, "Øjc = junction to case"), legend(213, 30, "Øca = case to ambient"),
                   legend(213, 43, "heatsink °C = case °C"), legend(213, 57, "dT temperature change"),
                   legend(213, 70, "Tj = junction temperature"), legend(213, 83, "Ta = ambient temperature"),
                   legend(213, 97, "P = Power dissipation")},
                  "Øjc = 2°C/W : Øca = 25°C/W : P = 5W : Ta = 30°C",
                  {thermal(0, "Øjc", JunctionToCase), thermal(1, "Øca", CaseToHeatsink),
                   thermal(2, "P", Power, power), thermal(3, "Ta", Ta, temp)},
                  2},
                 {"Maximum Power",
                  "Maximum Safe Operating Power.",
                  {maximum, legend(3, 60, "P = Power dissipation"), legend(3, 73, "Tj = junction temperature°C"),
                   legend(3, 87, "Ta = ambient temperature°C"), legend(3, 100, "Ø = thermal resistance°C/W"),
                   legend(193, 60, "Øjc = junction to case"), legend(193, 73, "Øch = case to heatsink"),
                   legend(193, 87, "Ømw = mica washer (if fitted)"), legend(193, 100, "Øha = heatsink to ambient")},
                  "Tj = 145°C : Ta = 25°C : Øjc = 3°C/W : Øch = 2°C/W : Ømw = 1°C/W : Øha = 14.2°C/W",
                  {thermal(0, "Tj", Tj, temp), thermal(1, "Ta", Ta, temp),
                   thermal(2, "Øjc", JunctionToCase), thermal(3, "Øch", CaseToHeatsink),
                   thermal(4, "Ømw", MicaWasher), thermal(5, "Øha", HeatsinkToAmbient)},
                  1}};
    // Neighbouring literals join into one string, so only the commas between them separate the
    // four paragraphs. Dropping a comma merges two paragraphs without a compile error, and the
    // space ending each piece keeps the words apart.
    d.theory = {
        "Some transistors, especially when used in power applications can become very hot through normal use, which "
        "could result in their eventual destruction. Increasing the surface area of the case through fitting a heat "
        "sink enables some of this wasted energy to be safely dissipated away. Whilst heat sinks are useful they should "
        "not replace good circuit design that prevents this wasted energy being generated in the first place.",
        "Heat sinks are available to suit most transistor, thyristor or rectifier applications. Anywhere potential "
        "heat is generated. Twisting vanes to improve airflow is one method of providing maximum heat transfer away "
        "from the device.",
        "In choosing the correct heat sink size, there are a number of calculations that can be performed which will "
        "ensure the active device doesn't have to be subjected to stresses outside of normal design parameters. "
        "Designing to this level of precision is normally reserved for the professional engineer.",
        "Heat sinks can be physically very large devices. If you want proof have a look at the massive heat sink "
        "attached to a Pentium processor inside a computer case; even then, it has to be assisted by mechanical fans "
        "to remove excessive heat. Some high power processors even have tiny fans physically attached directly to the "
        "component case, where failure of this external machine immediately shuts down the processor to prevent "
        "damage to what is a very expensive component. Audio power amplifiers are typical applications that will "
        "often incorporate very large heat sinks as part of the design."};
    // The fourth entry names the containing control, and positions count from that container's
    // corner: the test button ends at 6600 + 1095 = 7695 inside a panel 7815 wide. An index of -1
    // marks a name used once; names used several times are numbered.
    d.controls = {{Ctl::Frame, "Frame3D1", -1, "", 120, 0, 5655, 2055},
                  {Ctl::Picture, "Picture1", -1, "Frame3D1", 120, 240, 5415, 1695},
                  {Ctl::Frame, "Frame3D2", -1, "", 5880, 0, 2055, 2055, "Calculate"},
                  {Ctl::Panel, "Panel3D2", -1, "", 120, 2160, 7815, 615},
                  {Ctl::TestBox, "TestInputBox", -1, "Panel3D2", 120, 120, 6375, 375},
                  {Ctl::TestButton, "TestInput", -1, "Panel3D2", 6600, 120, 1095, 375, "Test"},
                  {Ctl::Panel, "Panel3D1", -1, "", 120, 2880, 3495, 2055},
                  {Ctl::Formatting, "formatting", -1, "Panel3D1", 3120, 120, 255, 135},
                  {Ctl::Frame, "InputValues", -1, "", 3720, 2880, 4215, 2055, "Input Values"}};
    // Reads the captions back out of d.options, so it has to run after the options are filled in,
    // and its bound must not exceed their number.
    for (int i = 0; i < 3; ++i)
        d.controls.push_back(
            {Ctl::Option, "SelectOption", i, "Frame3D2", 60, 480 + 480 * i, 1995, 375, d.options[size_t(i)].caption});
    // The bound is the same 2 as resultRows. Each caption stands 480 above its value and the pairs
    // are 960 apart, which ends the last value at 1860 in a panel 2055 high.
    for (int j = 0; j < 2; ++j) {
        d.controls.push_back({Ctl::ResultCaption, "Resultsbox", j, "Panel3D1", 120, 120 + 960 * j, 2895, 450});
        d.controls.push_back({Ctl::ResultValue, "Resultvalue", j, "Panel3D1", 120, 600 + 960 * j, 3255, 300});
    }
    // Two columns of rows with the frame's margin on either side and between them, so the right column stands as
    // clear of the frame's right edge as the left one of its left edge.
    for (int i = 0; i < 6; ++i) {
        // Rows run down the left column first, then the right: button 4 gives column 1 and row 1,
        // so top = 360 + 560 = 920 and left = 120 + 2040 = 2160.
        const int column = i / 3, top = 360 + 560 * (i % 3);
        d.controls.push_back({Ctl::Button, "SelectButton", i, "InputValues", 120 + 2040 * column, top, 735, 375});
        d.controls.push_back({Ctl::ValueLabel, "InputLabel", i, "InputValues", 900 + 2040 * column, top, 1140, 375});
    }
    d.compute = heatsink;
    return d;
}

// The position of a colour is its digit, Violet being 7, so the order is part of the arithmetic.
// digits() uses all ten names and multiplier() the first seven.
const QStringList kColours{"Black", "Brown", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Grey", "White"};

// Lists are numbered from 1 and slots from 0, because resistorColourCode() reads band k from slot
// k - 1. The digits are later joined as text, so Yellow and Violet make "47".
BandList digits(int list, int slot) {
    BandList l{list, slot, {}};
    for (int n = 0; n < 10; ++n) l.entries.push_back({kColours[n], n});
    return l;
}
// Entries hold the power of ten, not the factor: Yellow stores 4 and turns 39 into 390000, Gold
// stores -1 and turns 47 into 4.7.
BandList multiplier(int list, int slot, bool silver) {
    BandList l{list, slot, {}};
    for (int n = 0; n <= 6; ++n) l.entries.push_back({kColours[n], n});
    l.entries.push_back({"Gold", -1});
    // Added last, so the other entries keep the same positions with or without it.
    if (silver) l.entries.push_back({"Silver", -2});
    return l;
}
// The value is the percentage itself, printed with a % sign behind it; it plays no part in the
// resistance.
BandList tolerance(int list, int slot) {
    return {list, slot, {{"Brown", 1}, {"Red", 2}, {"Gold", 5}, {"Silver", 10}}};
}

// The colour legend: names and values at whole pixels, swatches at fractional ones.
std::vector<Item> colourLegend() {
    std::vector<Item> items{legend(80, 1, "Colour Values."), legend(263, 1, "Tolerance")};
    struct Row {
        QString name, value;
        int rgb;
    };
    // Appends a swatch, a name and a value for each row. The text heights come from a table of
    // six, so a column may have no more than six rows; the first one uses them all.
    const auto column = [&](double swatch, double nameX, double valueX, const std::vector<Row>& rows) {
        const int textY[] = {13, 27, 40, 53, 67, 80};
        for (size_t k = 0; k < rows.size(); ++k) {
            // The double keeps the division fractional: row 1 lands at 440 / 15 = 29.33, where
            // whole numbers would give 29.
            Item box{Item::Box, swatch, (240 + 200 * double(k)) / 15};
            box.width = 100.0 / 15;
            box.height = 8;
            box.fill = rows[k].rgb;
            items.push_back(box);
            items.push_back(legend(nameX, textY[k], rows[k].name));
            items.push_back(legend(valueX, textY[k], rows[k].value));
        }
    };
    column(200.0 / 15, 30, 70,
           {{"Black", " = 0", 0x000000},
            {"Brown", " = 1", 0x7e4038},
            {"Red", " = 2", 0xff0000},
            {"Orange", " = 3", 0xbe8c00},
            {"Yellow", " = 4", 0xffff38},
            {"Green", " = 5", 0x00ff00}});
    column(2200.0 / 15, 163, 197,
           {{"Blue", " = 6", 0x0000ff},
            {"Violet", " = 7", 0xaf12af},
            {"Grey", " = 8", 0xb4b5b8},
            {"White", " = 9", 0xffffff}});
    column(3700.0 / 15, 263, 303,
           {{"Red", " = 2%", 0xff0000}, {"Gold", " = 5%", 0xd75a00}, {"Silver", " = 10%", 0xdddbdb}});
    // Grey and Silver get outlines, Silver's drawn higher than its fill.
    Item grey{Item::Box, 2200.0 / 15, (240 + 200 * 2.0) / 15};
    grey.width = 100.0 / 15;
    grey.height = 8;
    grey.colour = 8;
    // Copies the size from the grey outline, so only position and colour are set afresh.
    Item silver = grey;
    silver.x = 3700.0 / 15;
    silver.y = 40;
    silver.colour = 15;
    items.push_back(grey);
    items.push_back(silver);
    return items;
}

// Input comes from band lists instead of button rows, which is why the rows of both options are
// empty. Option 0 must stay the four-band one, since colourCodeResistance() takes the option
// number as its type.
Description colourCodeCalculator() {
    Description d;
    d.name = "TB_ResistorColourCodes";
    d.caption = "Resistor Colour Codes.";
    // One slot per band, but its meaning depends on the option: slot 2 is the multiplier of a
    // four-band resistor and the third digit of a five-band one. The values 4, 7, 0, 2 read as 47
    // ohms at 2% with four bands, and as 470 × 100 = 47k with five.
    d.valueCount = 5;
    d.resultRows = 4;
    d.optionRecomputes = true;
    d.bandLists = {1, 2, 3, 4, 5};
    d.loadKeepsOption = true;
    const std::vector<Item> picture = colourLegend();
    // The samples trace as 3, 9, 4 giving 39 × 10^4 = 390k, and 4, 7, 0, 2 giving 470 × 10^2 =
    // 47k. Each multiplier and tolerance list sits one slot later in the five-band option, after
    // the extra digit.
    d.options = {{QString(),
                  "Four Band Resistor Colour Codes.",
                  picture,
                  "Orange, White, Yellow  = 390kOhms",
                  {},
                  -1,
                  {},
                  {digits(1, 0), digits(2, 1), multiplier(3, 2, false), tolerance(4, 3)},
                  {{"Label2",
                    "First two bands = numerical values, third = multiplier or number of noughts. For values "
                    "< 10ohms third band is coloured gold = multiplier of 0.1. Fourth band = tolerance."}}},
                 {QString(),
                  "Five Band Resistor Colour Codes.",
                  picture,
                  "Yellow, Violet, Black, Red  = 47kOhms",
                  {},
                  -1,
                  {},
                  {digits(1, 0), digits(2, 1), digits(3, 2), multiplier(4, 3, true), tolerance(5, 4)},
                  {{"Label2",
                    "Bands 1 to 3 = numerical values, fourth = multiplier or number of noughts. For values "
                    "< 100ohms fourth band is gold, multiplier = 0.1, <\u00a010ohms silver, multiplier = 0.01."}}}};
    // Label2 is named again in both options along with the text that belongs to it there, so a new
    // name has to be changed in all three places.
    d.controls = {{Ctl::Frame, "Frame3D1", -1, "", 120, 0, 5895, 2535},
                  {Ctl::Picture, "Picture1", -1, "Frame3D1", 120, 240, 5655, 2175},
                  {Ctl::Label, "Label2", -1, "Picture1", 45, 1440, 5565, 690},
                  {Ctl::Frame, "SSFrame1", -1, "", 6120, 0, 1815, 2535, "Component Type."},
                  {Ctl::Option, "SelectOption", 0, "SSFrame1", 120, 480, 255, 255},
                  {Ctl::Label, "Label3", 0, "SSFrame1", 420, 420, 1335, 495, "Four-Band Resistor"},
                  {Ctl::Option, "SelectOption", 1, "SSFrame1", 120, 1200, 255, 255},
                  {Ctl::Label, "Label3", 1, "SSFrame1", 420, 1140, 1335, 495, "Five-Band Resistor"},
                  {Ctl::Panel, "Panel3D2", -1, "", 120, 2640, 7815, 615},
                  {Ctl::TestBox, "TestInputBox", -1, "Panel3D2", 120, 120, 6375, 375},
                  {Ctl::TestButton, "TestInput", -1, "Panel3D2", 6600, 120, 1095, 375, "Test"},
                  {Ctl::Frame, "Frame3D2", -1, "", 120, 3360, 3855, 2175, "Coloured Bands."},
                  {Ctl::Panel, "Panel3D1", -1, "", 4080, 3360, 3855, 2175},
                  {Ctl::Formatting, "formatting", -1, "Panel3D1", 3480, 120, 255, 135}};
    const QStringList bands{"First Band", "Second Band", "Third Band", "Fourth Band", "Fifth Band"};
    // Counts from 1 so that the Combo1 index equals the list number given to digits(),
    // multiplier() and tolerance(); k - 1 then serves for the position and the caption.
    for (int k = 1; k <= 5; ++k) {
        d.controls.push_back({Ctl::Label, "Label1", k, "Frame3D2", 120, 360 + 370 * (k - 1), 1335, 255, bands[k - 1]});
        d.controls.push_back({Ctl::Combo, "Combo1", k, "Frame3D2", 1560, 300 + 370 * (k - 1), 2055, 315});
    }
    // The order follows the results of resistorColourCode(): resistance, tolerance, then the E12
    // and E24 values. That function supplies a caption of its own only for the first.
    const QStringList captions{"Result", "Tolerance", "Preferred value E12 Series. ", "Preferred value E24 Series. "};
    // The last value ends at 340 + 1560 + 255 = 2155 in a panel 2175 high, so a fifth row would
    // need a taller panel or a smaller step.
    for (int j = 0; j < 4; ++j) {
        d.controls.push_back(
            {Ctl::ResultCaption, "Resultsbox", j, "Panel3D1", 120, 100 + 520 * j, 3255, 255, captions[j]});
        d.controls.push_back({Ctl::ResultValue, "Resultvalue", j, "Panel3D1", 120, 340 + 520 * j, 3615, 255});
    }
    d.compute = resistorColourCode;
    return d;
}

}  // namespace

// Adds to whatever the list already holds, colour code first, and builds both descriptions afresh,
// so a second call on the same list would enter them twice.
void appendApplicationDescriptions(std::vector<Description>& all) {
    all.push_back(colourCodeCalculator());
    all.push_back(heatsinkCalculator());
}

}  // namespace toolbox
