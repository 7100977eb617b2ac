// The data-analysis window: its page and value-button tables, limits, page buttons, new data and theory notes.
#include "topics/statistics/DataAnalysis.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/statistics/DataAnalysisDrawing.h"
#include "topics/statistics/StatisticsWork.h"
#include "values/Formatting.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace topics::statistics {

using namespace kit;

namespace {

constexpr int kTopicNumber = 78;
// The moving-average table gives each week a row of 12 units: 23 rows fill the picture, so 23 weeks are the
// most it lists.
constexpr double kLastWeek = 23;

// The button tables take a function of the value alone, so this fixes the second argument of
// DecimalText at 1 for every value button on every page.
QString rounded(double value) {
    return values::DecimalText(value, 1);
}

using W = DataAnalysis;
const char* const kPositive = "Positive Integer No.";

// A page's place in this table is its number, counted from 0, in every switch of this class and in
// kNotes, so a page inserted in the middle shifts them all. The order of a page's buttons matters
// too: it is the index valueEntered receives, so on page 6 index 0 is the minimum and index 1 the
// maximum. Some values serve two pages, RangeMax pages 6 and 7, ValueCount pages 9 and 10.
const Page kPages[] = {
    {.title = "Frequency Distribution.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values", kShown},
     .xOffset = 60},
    {.title = "Standard Deviation.", .tools = kCalculationTools, .triggers = Triggers{"Random Values"}, .xOffset = 60},
    {.title = "Pie Chart.", .tools = kCalculationTools, .triggers = Triggers{"Random Values"}, .xOffset = 75},
    {.title = "Probability Tree.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values", kShown},
     .xOffset = 65},
    {.title = "Probability Addition Law.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values", kShown},
     .xOffset = 65},
    {.title = "Probability Multiplication Law.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values", kShown},
     .buttons = {{"No. Dice 1-6", kPositive, &W::DiceCount, rounded},
                 {"Dice Value", kPositive, &W::DiceValue, rounded}},
     .xOffset = 100},
    {.title = "Quartiles.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values"},
     .buttons = {{"Min range", kPositive, &W::RangeMin, rounded}, {"Max range", kPositive, &W::RangeMax, rounded}},
     .xOffset = 50},
    {.title = "Cumulative Frequency, Box Plot.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values"},
     .buttons = {{"Select Range", kPositive, &W::RangeMax, rounded}},
     .xOffset = 100},
    {.title = "Continuous Even Distribution.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values", kShown},
     .buttons = {{"Lower Value", "Decimal No.", &W::LowerValue, rounded},
                 {"Upper Value", "Decimal No.", &W::UpperValue, rounded}},
     .xOffset = 100},
    {.title = "Sampling Theory.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values"},
     .buttons = {{"No. Values", kPositive, &W::ValueCount, rounded},
                 {"Tolerance", "Positive Decimal No.", &W::Tolerance, rounded}},
     .xOffset = 30},
    {.title = "Correlation Analysis.",
     .tools = kCalculationTools,
     .triggers = Triggers{"Random Values", kShown},
     .buttons = {{"No. Values", kPositive, &W::ValueCount, rounded}},
     .xOffset = 65},
    {.title = "Moving Average.",
     .tools = kCalculationTools | Graph,
     .triggers = Triggers{"Random Values"},
     .buttons = {{"Weeks", kPositive, &W::WeekCount, rounded}, {"No points", kPositive, &W::PointCount, rounded}},
     .xOffset = 20},
    {.title = "Seasonality.",
     .tools = kCalculationTools | Graph,
     .triggers = Triggers{"Random Values"},
     .buttons = {{"No. Quarters", kPositive, &W::QuarterCount, rounded}},
     .xOffset = 0},
};

// One set of four notes for each page, in the order of kPages. A set with fewer notes fills its
// place with nullptr, as the pie chart's does, so the table keeps four pointers in every set.
const TheoryNotes kNotes[] = {
    {"Data analysis studies the numerical relationships within large amounts of statistical data. Here the "
     "computer's random number generator supplies the data, so nothing has to be typed in; this first example draws "
     "a bar chart of how often each of 100 values occurs.",
     "The 'mean', 'median' and 'mode' are found from these data; the calculations toolbar button shows how each "
     "follows from its formula.",
     "The mean is the average of all the values. With a narrow range of values (0 to 9) two or more values often "
     "share the highest count, and each of them is then a valid mode.",
     "The median is the middle value of an ordered set, or the average of the two middle values when the count is "
     "even. Two calculations are shown: the middle value of the sorted data, which is the median itself, and an "
     "estimate from the mode and the mean, Median = (Mode + 2 × Mean) / 3, which holds for a moderately skewed "
     "distribution."},
    {"Many measured events, when plotted, take the shape of a 'Normal Distribution' curve: 68% of the outcomes lie "
     "within \u00b11 standard deviation (SD), 95% within \u00b12 SDs and 99.7% within \u00b13 SDs.",
     "The graph is a calculated normal distribution curve, bell-shaped, with the 1, 2 and 3 SD ranges marked.",
     "Standard deviation measures the spread of data about the mean (average); the calculations show how its value "
     "is found.",
     "Standard deviation is a common pass-or-fail measure in quality control. A buyer of car tyres measures the tread "
     "depth of a 10% sample; the standard asks for results within \u00b12 SDs, that is 95% of the sample within "
     "specification, or the whole batch is rejected."},
    {"The random number generator again supplies the data, this time to show how data are drawn as a pie chart.",
     "The values must share a full 360\u00b0 turn of the circle, so a common factor, the 'slice factor', is found "
     "first; each value multiplied by it gives the value's share of the circle.",
     "Pie charts are often used to present statistics: they show the relationship between the groups of data, the "
     "slices, properly called circle sectors.",
     nullptr},
    {"Probability is the likelihood of an event, a number on a scale from 0 to 1.",
     "One to three coins are tossed, each landing heads or tails, and the picture is a probability tree of every "
     "combination of outcomes. One coin gives a half (50%) chance of, say, a head.",
     "Two heads with two coins have a quarter (25%) chance, three heads with three coins one in eight (12.5%); the "
     "formula is applied to the outcome wanted.",
     "Coins are the usual example because there are only two outcomes; real situations are less predictable and "
     "need estimates of how the values relate."},
    {"The example shows that more winning outcomes give a better chance of winning: each ball is one of eight "
     "equally likely outcomes.",
     "One red ball is a one-in-eight chance, two red balls two in eight (one in four), and so on: the probabilities "
     "of outcomes that cannot happen together add.",
     "The result shows the calculated probability beside the score from the random number generator.",
     "To confirm it, the score has to be averaged over many tries."},
    {"The chance of the same number on more than one die falls sharply with each die added: a die shows a given face "
     "with one chance in six, against one in two for a coin.",
     "Throwing just two dice, a chosen pair comes up on average once in thirty-six throws, though a lucky early hit "
     "is possible.",
     "Six dice all showing one chosen number take on average 46656 throws between repeats.",
     "Compare the results with real dice dropped by hand the same number of times and averaged: with more drops the "
     "two experiments agree surprisingly well."},
    {"Three quartiles divide the ordered data values into four quarters of equal count.",
     "They are the lower quartile Q1, the median Q2 and the upper quartile Q3; the quarters between them are the "
     "upper, upper-middle, lower-middle and lower quarters, and Q3 - Q1 is the interquartile range, the spread of "
     "the middle half. Each quarter covers a range of the data, which makes them a good way to pick out one group.",
     "Examination marks are an example: the upper quarter might earn an 'A', the upper-middle a 'B' and so on, "
     "useful when many students share the same mark.",
     "The effect is best seen with a small range of values."},
    {"The random number generator, changed to simulate a normal distribution, supplies the data. A cumulative "
     "frequency graph shows the changes in a list of data more clearly than the list itself.",
     "Cumulative frequency curves suit large amounts of data with many equal or similar values. Joining the plotted "
     "points with straight lines gives a cumulative polygon, a freehand curve an ogive.",
     "The polygon is made in five steps: list the values of the normal distribution; count how often each occurs; "
     "choose the class intervals; add up the frequencies to get the cumulative frequency; plot each cumulative "
     "frequency against the upper end of its class to draw the polygon.",
     "The box plot needs only five values: the median is the 500th (middle) of the 1000 data items, the lower "
     "quartile the 250th and the upper quartile the 750th. It is most useful for comparing two groups, such as "
     "girls' and boys' scores, and a shift of the median against the quartiles shows skew."},
    {"Simulating events for data analysis often needs random data with a continuous even distribution.",
     "There are three sources: a built-in function of a program or spreadsheet, a scientific calculator, or "
     "published tables. Each gives evenly distributed values from zero to one.",
     "Often a set number of random values between a lower and an upper limit is wanted (a lottery, say): the range "
     "is the upper limit less the lower limit, and the lower limit is added as the starting point.",
     "The formulas can give positive or negative results; when whole numbers are wanted, the second method makes "
     "sure that both ends of the range can occur."},
    {"Sampling judges a whole population from a small part of it, needed when the population is too large or its "
     "data are hard to obtain. The larger the sample, the closer it represents the population.",
     "Example: a new magazine goes on sale in 1000 shops, and next month's print run is to be based on the first "
     "month's sales, known for five to twenty-four shops. Sales across all the shops can be taken to follow a normal "
     "distribution.",
     "The standard deviation is found directly; the tolerance figure tests a range of sales about the mean of the "
     "shops sampled.",
     "The normal distribution gives the part of the area under the curve between the mean and 'P' standard errors "
     "from it; doubled, it is the percentage probability that the mean of all the shops lies within the tolerance "
     "of the sample's mean, shown as the blue area; 68% of values lie within \u00b1 one standard deviation, 95% "
     "within two and 99.7% within three."},
    {"Variables with a mathematical relationship (a table of X and Y values) are correlated: positively when high "
     "values go with high values, negatively when high values go with low ones.",
     "Positive correlation runs from 0 to 1, 1 being an exact linear relationship; results near 0 mean little "
     "relationship and 0 no linear relationship at all; negative correlation runs from -1 to 0. A scatter graph shows the relationship "
     "of the X, Y pairs. In this generated example correlation grows with the number of observations, which is not "
     "always so.",
     "Example: students with above-average marks in a technical subject can be expected to do well in mathematics, "
     "and those who excel at one sport to do well at another.",
     "Sums over large volumes of data are prone to human error, so they are cross-checked along the rows and down "
     "the columns."},
    {"A moving average smooths out irregularities so that a trend over time shows. Sales of a product are rarely "
     "level through the year, and wide swings hide whether they are rising or falling overall.",
     "Method: take a number of consecutive observations, the 'points', and average them; write the average opposite "
     "the middle of that range; drop the first term, add the next and repeat.",
     "The number of points sets the smoothness: few points follow the data closely, many approach the mean of the "
     "whole period.",
     "Working a moving average by hand is tedious, but done, say, each month and plotted, it shows a pattern that "
     "tells more than the data alone."},
    {"When the data of successive periods (weeks, quarters) are compared, it helps to know whether a seasonal "
     "influence acts between them. Most sales and activities are seasonal, such as ice cream, or television watched "
     "longer in winter.",
     "Observed over more than a year, a seasonal pattern shows which periods run above and which below the overall "
     "average. In manufacturing this shows when more resources are needed and when machines are idle enough for "
     "maintenance with the least disruption.",
     "The aim is statistical values that even out the seasonal differences so that periods can be compared; as "
     "always, more observations give more realistic results.",
     "From the data a trend line for the period is calculated and drawn. The deviation of each period from it is "
     "found, tabulated and averaged as the calculations window shows, giving a correction factor for each period."},
};

// The pairs of the correlation page: each entry i lies between i and i + 10.
void fillPairs(std::array<double, 25>& values) {
    // Each array is filled after its own fresh seeding, and element 0 is left alone because the
    // pairs are counted from 1.
    vb::RandomizeFromClock();
    // The term i is what makes the pairs correlate: X and Y are random over a span of 10, but both
    // climb with i. With a draw of 0.5, entry 1 is 6 and entry 24 is 29, so the climb outweighs
    // the scatter more and more as further pairs are used.
    for (size_t i = 1; i <= 24; ++i) values[i] = round2(vb::Rnd() * 10 + double(i));
}

}  // namespace

// Only the fixed settings go to the base class here. The data arrays are filled later, by
// Form_Load for the pairs and by setUpPage for the other pages.
DataAnalysis::DataAnalysis()
    : KitWindow({.name = "DataAnalysis",
                 .topicNumber = kTopicNumber,
                 .heading = "DATA ANALYSIS",
                 .triggers = 3,
                 .inputs = 3,
                 .triggerCaptions = {"Random Values", "", ""}}) {}

// The span only views the constant table, which lasts for the whole run, so it stays valid after
// the call.
std::span<const Page> DataAnalysis::pages() const {
    return kPages;
}

void DataAnalysis::createOwnControls(QWidget*) {
    // The page buttons belong on the control panel with the value buttons, not over the picture.
    kit::layOutRowPanel(*this);
}

void DataAnalysis::Form_Load() {
    // The pairs are made before the base class loads the window, because setUpPage makes none for
    // page 10. Without these two fills that page would have no generated data until its first
    // trigger was pressed.
    fillPairs(XValues);
    fillPairs(YValues);
    KitWindow::Form_Load();
}

// Puts back the values that the pages share, whichever page is asked for, and then sets the few
// that depend on the page. DiceCount, ValueCount and the throw counts keep what they held unless
// their own page is chosen.
void DataAnalysis::presetDefaults(int page) {
    // A view of 0 together with MakeNewValues at -1 makes the next stepQuartiles draw fresh values
    // and leave the quartiles unmarked.
    QuartileView = 0;
    CycleIndex = 0;
    RangeMin = 25;
    RangeMax = 480;
    // The draw is stretched over 1 to 6 and rounded to a whole face: 0.55 gives 3.75 and so face
    // 4.
    DiceValue = int16_t(roundEven(vb::Rnd() * 5 + 1));
    LowerValue = -25;
    UpperValue = 50;
    QuarterCount = 12;
    // 20 weeks with 5 points keeps the rule valueEntered enforces when weeks are entered, at least
    // ten weeks more than there are points.
    WeekCount = 20;
    PointCount = 5;
    Tolerance = 0.8;
    ScatterShown = 0;
    MakeNewValues = -1;
    // CycleIndex runs from 1 to 3 on pages 0 and 3, so each starts inside that range. ValueCount
    // starts at the top of its limits for the sampling page and at the bottom for the correlation
    // page.
    switch (page) {
        case 0:
            CycleIndex = 1;
            break;
        case 3:
            CycleIndex = 3;
            break;
        case 5:
            DiceCount = 2;
            SuccessCount = 0;
            ThrowCount = 0;
            break;
        case 9:
            ValueCount = 24;
            break;
        case 10:
            ValueCount = 5;
            break;
        default:
            break;
    }
}

// Gets a page's data ready before it is drawn, after clearing the tip and the graph window left by
// the page before. DataValues serves pages 0, 6 and 7, so each of them has to refill it here or it
// would work on another page's numbers.
void DataAnalysis::setUpPage(int page) {
    if (Picture1) Picture1->setToolTipText(QString());
    shell::closeWindow(QStringLiteral("Plotform"));
    // Page 6 has its own routine because its data and its view change together, and newData has no
    // case for it. Page 10 is passed over so that its pairs survive leaving the page and coming
    // back.
    if (page == 6)
        stepQuartiles();
    else if (page != 10)
        newData(page);
}

// Runs once the entry is already in its member, and corrects it there. In the calls below, -1
// marks the limit as a ceiling and 0 marks it as a floor. Where the data depend on the value, new
// data are made only after the limits are applied, since they set loop counts and ranges.
void DataAnalysis::valueEntered(int page, int index) {
    switch (page) {
        case 5:
            if (index == 0) {
                // No die, or a face no die has, would give a probability the page cannot show: the entry is
                // held to 1 to 6 and the label says so.
                DiceCount = std::fabs(DiceCount);
                // After the sign is dropped, an entry of -8 becomes 8 and is cut to 6, while 0 is
                // raised to 1.
                limitEntered(DiceCount, 6, -1);
                limitEntered(DiceCount, 1, 0);
            } else {
                // The absolute value is taken as an int because -32768 has no positive partner in
                // 16 bits. It becomes 32768, is held to 32767 so that it fits again, and is then
                // cut to 6 by the next line.
                DiceValue = int16_t(std::min(std::abs(int(DiceValue)), 32767));
                limitEntered(DiceValue, 6, -1);
                limitEntered(DiceValue, 1, 0);
            }
            // The score belongs to one number of dice and one chosen face, so changing either
            // starts it again. The newData call that follows makes the first throw at once, and
            // the count then stands at 1.
            SuccessCount = 0;
            ThrowCount = 0;
            newData(5);
            break;
        case 6:
            // A changed range makes the old values meaningless, so the page goes back to its first
            // step: new values, quartiles not yet marked.
            QuartileView = 0;
            MakeNewValues = -1;
            if (index == 0) {
                RangeMin = std::fabs(RangeMin);
                // A new minimum can't pass the present maximum, so this branch never leaves the
                // two in the wrong order.
                limitEntered(RangeMin, RangeMax, -1);
            } else {
                RangeMax = std::fabs(RangeMax);
                // Only a ceiling is set here, so a maximum below the minimum can get through.
                // stepQuartiles puts that right by exchanging the two.
                limitEntered(RangeMax, 999, -1);
            }
            stepQuartiles();
            break;
        case 7:
            RangeMax = std::fabs(RangeMax);
            limitEntered(RangeMax, 999, -1);
            // Ten classes of whole values need at least ten values to share.
            limitEntered(RangeMax, 10, 0);
            newData(7);
            break;
        case 8:
            // The conditional picks the member itself, not a copy, so the limit acts on the stored
            // value. There is no floor, which lets negative limits such as the preset -25 stand.
            // No new data are needed, since newData(8) keeps plain fractions that do not depend on
            // either limit.
            limitEntered(index == 0 ? LowerValue : UpperValue, 50, -1);
            break;
        case 9:
            if (index == 0) {
                // The ceiling matches the 24 shops newData(9) can fill.
                limitEntered(ValueCount, 24, -1);
                limitEntered(ValueCount, 5, 0);
            } else {
                limitEntered(Tolerance, 1, -1);
                limitEntered(Tolerance, 0.3, 0);
            }
            newData(9);
            break;
        case 10:
            // No new pairs are drawn: fillPairs makes all 24 every time, so any count from 5 to 24
            // already has its data.
            limitEntered(ValueCount, 24, -1);
            limitEntered(ValueCount, 5, 0);
            break;
        case 11:
            if (index == 0) {
                limitEntered(WeekCount, kLastWeek, -1);
                // With 5 points the floor is 15 weeks and the other branch serves. From 14 points
                // on, the floor would be 24 or more, beyond the table, so the only count left is
                // 23.
                if (PointCount + 10 > kLastWeek) {
                    // Ten weeks beyond the points would pass the last week held: the count stops at that week.
                    if (WeekCount < kLastWeek) WeekCount = kLastWeek + 1;
                    // The count was put one above the ceiling so that this call finds it out of
                    // range and corrects it: with 15 points, an entry of 18 becomes 24 and ends at
                    // 23.
                    limitEntered(WeekCount, kLastWeek, -1);
                } else {
                    limitEntered(WeekCount, PointCount + 10, 0);
                }
            } else {
                // The ceiling and the floor cannot conflict, because the week count never falls
                // below 15: at least 5 points plus ten.
                limitEntered(PointCount, WeekCount, -1);
                limitEntered(PointCount, 5, 0);
            }
            newData(11);
            break;
        case 12:
            // The range runs from one full year of quarters to four.
            limitEntered(QuarterCount, 16, -1);
            limitEntered(QuarterCount, 4, 0);
            newData(12);
            break;
        default:
            break;
    }
}

// The graph is only hidden here, whereas setUpPage closes it when the page changes.
void DataAnalysis::Picture1_Click() {
    KitWindow::Picture1_Click();
    shell::hideWindow(QStringLiteral("Plotform"));
}

// Index 0 is the random-values button and a higher index is the page's own second action. A case
// that breaks goes on to results(), while a return skips it: for a throw of the pointer, for
// another index on page 6 and for an unknown page.
void DataAnalysis::Trigger_Click(int index) {
    shell::hideWindow(QStringLiteral("CalcForm"));
    // Steps 1, 2, 3 and back to 1. The wrap comes before the increment, so 3 becomes 0 and then 1,
    // and the value is never left at 0.
    const auto stepCycle = [this] {
        if (CycleIndex > 2) CycleIndex = 0;
        ++CycleIndex;
    };
    switch (page()) {
        case 0:
            if (index == 0)
                newData(0);
            else
                stepCycle();
            break;
        case 3:
            // The second trigger changes the step and also tosses again, while the first tosses
            // without changing the step.
            if (index == 1) stepCycle();
            newData(3);
            break;
        case 4:
            // Throwing the pointer keeps the ring and its score, and throwPointer deals with the
            // result itself. Any other index clears the score and makes a new ring.
            if (index == 0) {
                throwPointer();
                return;
            }
            // The count has to be cleared before newData(4), which copies it into RingFirstThrow.
            // In the other order the new ring would carry the old total as its starting point.
            PointerThrowCount = 0;
            HitCount = 0;
            PointerAngle = 0;
            PointedBall = 0;
            vb::skip([] { shell::ShowTriggers(-1, 0, 0); });
            newData(4);
            break;
        case 5:
            // The first trigger makes one more throw and adds to the score. The other wipes the
            // score and the faces without throwing, so the count stands at 0 rather than 1.
            if (index == 0) {
                newData(5);
            } else {
                SuccessCount = 0;
                ThrowCount = 0;
                DiceFaces = {};
            }
            break;
        case 6:
            if (index != 0) return;
            // The complement turns -1 into 0 and 0 into -1, so presses alternate between marking
            // the quartiles of the present values and drawing new ones. The flag must only ever
            // hold those two numbers: 1 would become -2, which still counts as true.
            MakeNewValues = int16_t(~MakeNewValues);
            stepQuartiles();
            break;
        case 8:
            // Changing the method keeps the stored fractions, so both methods can be compared on
            // the same draws.
            if (index == 0)
                newData(8);
            else
                RoundedMethod = !RoundedMethod;
            break;
        case 10:
            // The scatter flag flips between 0 and -1 and leaves the pairs as they are.
            if (index == 0)
                newPairs();
            else
                ScatterShown = int16_t(~ScatterShown);
            break;
        // The page table names a single trigger for each of these pages, so the index isn't looked
        // at.
        case 1:
        case 2:
        case 7:
        case 9:
        case 11:
        case 12:
            newData(page());
            break;
        default:
            return;
    }
    results();
}

// Both arrays are refilled completely, whatever ValueCount is, so the count can be raised
// afterwards without another draw.
void DataAnalysis::newPairs() {
    fillPairs(XValues);
    fillPairs(YValues);
}

// Makes the random data of one page and leaves drawing to others. Pages 6 and 10 fall through to
// the default, being served by stepQuartiles and newPairs. Several arrays are used from element 1,
// so their element 0 is either unused or has a purpose of its own.
void DataAnalysis::newData(int page) {
    switch (page) {
        case 0: {
            vb::RandomizeFromClock();
            // Elements 1 to 100 receive whole numbers from 0 to 9. The sort and the span below
            // cover the same hundred: its end, begin() + 101, is one past the last element.
            for (size_t i = 1; i <= 100; ++i) DataValues[i] = int16_t(roundEven(9 * vb::Rnd()));
            std::sort(DataValues.begin() + 1, DataValues.begin() + 101);
            const auto counts = countValues(std::span<const int16_t>(DataValues.data() + 1, 100));
            std::copy(counts.begin(), counts.end(), FrequencyCounts.begin());
            break;
        }
        case 1:
            vb::RandomizeFromClock();
            // The added 1 moves the whole numbers to 1 to 10, so no value is zero.
            for (double& d : DeviationData) d = double(roundEven(9 * vb::Rnd() + 1));
            break;
        case 2:
            vb::RandomizeFromClock();
            // Taking the floor after adding 1 gives 1 to 100, so each slice has a size and the
            // total that the circle is shared by cannot be zero.
            for (int16_t& v : PieValues) v = int16_t(std::floor(vb::Rnd() * 100 + 1));
            break;
        case 3:
            // Every coin is tossed after a fresh mix of the clock into the generator.
            for (int16_t& face : CoinFaces) {
                vb::RandomizeFromClock();
                // Doubling a draw below 1 and dropping the fraction gives 0 or 1 with equal
                // chance. All the coins are tossed, whatever step CycleIndex is at.
                face = int16_t(std::floor(vb::Rnd() * 2));
            }
            break;
        case 4:
            // A ring is made again until it holds a red ball; a bounded number of tries, then the first ball red.
            for (int attempt = 0; attempt < 1000; ++attempt) {
                // The count and flags still describe the last ring, so they are cleared before
                // each attempt.
                RedBallCount = 0;
                RedBallFlags = {};
                for (size_t k = 1; k <= 8; ++k) {
                    vb::RandomizeFromClock();
                    // c is 1, 2 or 3 with equal chance, and 2 stands for red. A ring of eight has
                    // no red ball about four times in a hundred, (2/3) to the power 8, so a second
                    // attempt is seldom needed.
                    const int c = int(std::floor(vb::Rnd() * 3)) + 1;
                    BallColours[k] = int16_t(c == 2 ? 12 : c == 3 ? 10 : 1);
                    if (c == 2) {
                        ++RedBallCount;
                        RedBallFlags[k] = 1;
                    }
                }
                if (RedBallCount > 0) break;
            }
            // Colour, flag and count are set together, because the count must always equal the
            // number of flags set and of balls coloured 12.
            if (RedBallCount == 0) {
                BallColours[1] = 12;
                RedBallFlags[1] = 1;
                RedBallCount = 1;
            }
            // Records how many throws had been made when this ring came in, which is 0 after the
            // reset trigger.
            RingFirstThrow = PointerThrowCount;
            break;
        case 5: {
            // All the faces are cleared first, so going from six dice to two leaves no old faces
            // in places 3 to 6.
            DiceFaces = {};
            // The sum is worked out as an int and stops at 32767, so a long run cannot wrap the
            // 16-bit count to a negative number.
            ThrowCount = int16_t(std::min(ThrowCount + 1, 32767));
            vb::RandomizeFromClock();
            const int dice = int(DiceCount);
            // Comparing the whole number with the original rejects a fraction: 2.5 becomes 2 and
            // differs. Nothing is then thrown, the faces stay 0, and the loop below never runs
            // past die 6.
            if (double(dice) != DiceCount || dice < 1 || dice > 6) break;
            bool all = true;
            for (int k = 1; k <= dice; ++k) {
                DiceFaces[size_t(k)] = int16_t(std::floor(vb::Rnd() * 6) + 1);
                all = all && DiceFaces[size_t(k)] == DiceValue;
            }
            // Element 0 holds the number of dice thrown and the faces follow from element 1.
            DiceFaces[0] = int16_t(dice);
            // A success needs every die to show the chosen face. With two dice and the face 4, a
            // throw of 4 and 4 counts, while 4 and 3 does not.
            if (all) SuccessCount = int16_t(std::min(SuccessCount + 1, 32767));
            break;
        }
        case 7: {
            // One set of 1000 values: the table, the polygon and the box plot all count the same data, and the
            // values listed are its first 300 as they were made.
            const double range = RangeMax;
            vb::RandomizeFromClock();
            for (size_t i = 1; i <= 1000; ++i) {
                // Each value uses up four separate draws, which normalishValue combines with the
                // range.
                const std::array<double, 4> r = {vb::Rnd(), vb::Rnd(), vb::Rnd(), vb::Rnd()};
                DataValues[i] = normalishValue(range, r);
            }
            // The copy has to come before the sort, which destroys the order in which the values
            // were made.
            std::copy(DataValues.begin() + 1, DataValues.begin() + 301, RawSample.begin());
            // This sort runs to the end of the array rather than to a fixed place, so it relies on
            // the array ending with the thousandth value.
            std::sort(DataValues.begin() + 1, DataValues.end());
            break;
        }
        case 8:
            vb::RandomizeFromClock();
            // The fractions are stored unscaled, which is why new limits on this page need no new
            // draw.
            for (size_t i = 1; i <= 20; ++i) RandomFractions[i] = vb::Rnd();
            break;
        case 9: {
            vb::RandomizeFromClock();
            const int n = wholeCount(ValueCount, 0, 24);
            // Each shop's sales are a whole number from 1 to 11, stored from element 1.
            for (int i = 1; i <= n; ++i) ShopSales[size_t(i)] = int16_t(roundEven(10 * vb::Rnd() + 1));
            break;
        }
        case 11: {
            vb::RandomizeFromClock();
            // A least count of 1 keeps the division by weeks below from dividing by zero. That
            // division adds a slight upward trend, from 0 in week 0 to 1 in the last week, to
            // figures that vary by up to 25.
            const int weeks = wholeCount(WeekCount, 1, int(kLastWeek));
            // The data are the two-decimal figures the table shows, so that each shown sum is the sum of the shown
            // data (13.02 + ... + 8.89 as written, not of digits the table hides).
            for (int i = 0; i <= weeks; ++i)
                WeeklyValues[size_t(i)] = round2(25 * vb::Rnd() + double(i) / double(weeks));
            const double points = PointCount;
            // The example week lies between the number of points and the last week: with 5 points,
            // 20 weeks and a draw of 0.4 it is 5 + 15 × 0.4 = 11. The clamp keeps it on a week
            // that has just been filled.
            ExampleWeek = int16_t(std::clamp(roundEven(points + (double(weeks) - points) * vb::Rnd()), 0, weeks));
            break;
        }
        case 12: {
            const int n = wholeCount(QuarterCount, 0, 25);
            // The remainder builds in the season: a year's four quarters can reach 1, 2, 3 and 4
            // in turn. Entry 6, for example, has remainder 2 and so a ceiling of 3.
            for (int x = 0; x < n; ++x) QuarterValues[size_t(x)] = round2(vb::Rnd() * double(x % 4 + 1));
            vb::RandomizeFromClock();
            // Gives 0 to 3, a quarter of the year and not a position in the whole list.
            ExampleQuarter = int16_t(std::floor(4 * vb::Rnd()));
            break;
        }
        default:
            break;
    }
}

// Moves the quartile page on by one step: order the limits, draw values if asked, sort, then
// choose the view. The limits must be in order before any value is drawn between them.
void DataAnalysis::stepQuartiles() {
    // A maximum of 10 entered against a minimum of 25 becomes the range 10 to 25. Both button
    // labels are rewritten, since they would otherwise still show the numbers the other way round.
    if (RangeMin > RangeMax) {
        const double oldMin = RangeMin;
        RangeMin = RangeMax;
        RangeMax = double(roundEven(oldMin));
        relabel(*this, 0, values::GeneralText(RangeMin));
        relabel(*this, 1, values::GeneralText(RangeMax));
    }
    if (MakeNewValues) {
        vb::RandomizeFromClock();
        // Whole values from the minimum to the maximum, both ends included, as the range shown promises.
        for (int16_t& v : ValuesAsMade) v = int16_t(roundEven(roundedValue(RangeMin, RangeMax, double(vb::Rnd()))));
        // Sorting works on this copy, so ValuesAsMade keeps the order in which the values were
        // drawn.
        std::copy(ValuesAsMade.begin(), ValuesAsMade.end(), DataValues.begin());
    }
    // This page counts from element 0 and sorts from largest to smallest, unlike the other pages.
    // When no new values were made, the list is already in order and the sort changes nothing.
    std::sort(DataValues.begin(), DataValues.begin() + 48, std::greater<>());
    // The view is read before it is flipped. From the presets the first call gives false and
    // leaves -1, and the next gives true and leaves 0, in step with MakeNewValues: fresh values
    // appear unmarked, then the same values with their quartiles.
    QuartilesShown = QuartileView != 0;
    QuartileView = int16_t(~QuartileView);
}

// The numbers follow kPages. A page added to that table without a case here would draw nothing,
// and without one in newData it would get no data.
void DataAnalysis::drawPage(int page) {
    switch (page) {
        case 0:
            DrawFrequencyDistribution();
            break;
        case 1:
            DrawStandardDeviation();
            break;
        case 2:
            DrawPieChart();
            break;
        case 3:
            DrawProbabilityTree();
            break;
        case 4:
            DrawAdditionLaw();
            break;
        case 5:
            DrawMultiplicationLaw();
            break;
        case 6:
            DrawQuartiles();
            break;
        case 7:
            DrawCumulativeFrequency();
            break;
        case 8:
            DrawEvenDistribution();
            break;
        case 9:
            DrawSamplingTheory();
            break;
        case 10:
            DrawCorrelation();
            break;
        case 11:
            DrawMovingAverage();
            break;
        case 12:
            DrawSeasonality();
            break;
        default:
            break;
    }
}

// The whole table is handed over and not one set, so the notes must stay in page order.
void DataAnalysis::TheoryButton() {
    showPageTheory(kNotes);
}

}  // namespace topics::statistics
