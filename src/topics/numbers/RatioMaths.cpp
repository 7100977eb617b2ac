// RatioMaths: the ratio window's pages, calculations and notes with the "Equation Editor" trigger on both pages.
#include "topics/numbers/RatioMaths.h"

#include "topics/numbers/RatioDrawing.h"

namespace topics::numbers {

namespace {

constexpr int kTopicNumber = 134;

const std::vector<kit::Page>& pageTable() {
    static const std::vector<kit::Page> table =
        ratioPages<Ratio>({.ratioCalcboxHeight = 134, .triggers = kit::Triggers{kit::kShown}});
    return table;
}

// The notes stay with the ratio arithmetic itself: the whole as fractions of it and cancelling a ratio.
const kit::TheoryNotes kTheory[2] = {
    {"A ratio measures the relationship between the fractional parts of a whole: it is a way of comparing "
     "quantities. If every ingredient of a cake is doubled while their ratio is kept, the cake weighs twice as much.",
     "To convert the numbers of a ratio, add them together and write each as a fraction of that total. These "
     "fractions always add up to one, the whole.",
     "A ratio can be cancelled when every number in it divides by the same number: 15 : 25 : 35 each divide by 5 "
     "and become 3 : 5 : 7, and the relationship between the parts is unchanged.",
     nullptr},
    {"For example, 125 items are to be shared in the ratio 5 : 8 : 10 among three people. Can they be divided "
     "evenly, how much does each person receive, and how many are left over if no item may be split?",
     "The second part is answered by adding the whole numbers each person receives and subtracting them from the "
     "number of items: here one item is left over.",
     "The calculation writes the quantity as a fraction of the parts to be distributed and multiplies it by each "
     "number of the ratio; in this example decimal parts cannot be avoided.",
     nullptr},
};

}  // namespace

RatioMaths::RatioMaths()
    : Ratio({.name = "RatioMaths",
             .topicNumber = kTopicNumber,
             .heading = "RATIO",
             .triggers = 3,
             .inputs = 4,
             .triggerCaptions = {"Equation Editor"}}) {}

std::span<const kit::Page> RatioMaths::pages() const {
    return pageTable();
}

void RatioMaths::TheoryButton() {
    showPageTheory(kTheory);
}

void RatioMaths::Trigger_Click(int) {
    kit::showEquationEditor();
}

}  // namespace topics::numbers
