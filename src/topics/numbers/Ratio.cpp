// Ratio: the window around the ratio pages, which hold its tables, pictures and calculations.
#include "topics/numbers/Ratio.h"

#include "topics/kit/Statements.h"
#include "topics/numbers/NumbersCommon.h"
#include "topics/numbers/RatioDrawing.h"

#include <cmath>

namespace topics::numbers {

namespace {

constexpr int kTopicNumber = 61;

const std::vector<kit::Page>& pageTable() {
    static const std::vector<kit::Page> table = ratioPages<Ratio>();
    return table;
}

}  // namespace

Ratio::Ratio() : Ratio({.name = "Ratio", .topicNumber = kTopicNumber, .heading = "RATIO", .inputs = 4}) {}

Ratio::Ratio(const kit::Frame& frame) : KitWindow(frame) {}

std::span<const kit::Page> Ratio::pages() const {
    return pageTable();
}

void Ratio::presetDefaults(int) {
    PartA = 25;
    PartB = 12;
    PartC = 5;
    Quantity = 500;
}

void Ratio::createOwnControls(QWidget*) {
    layOutNumbersPanel(*this);
}

void Ratio::valueEntered(int, int) {
    for (double* v : {&PartA, &PartB, &PartC, &Quantity}) *v = std::fabs(*v);
}

void Ratio::drawPage(int page) {
    switch (page) {
        case 0:
            RatioPage();
            break;
        case 1:
            ProportionalPartsPage();
            break;
        default:
            break;
    }
}

void Ratio::TheoryButton() {
    showPageTheory(kRatioTheory);
}

void Ratio::RatioPage() {
    captionPage();
    drawRatioPicture(PartA, PartB, PartC);
    kit::beginCalculation(*this);
    writeRatioCalculation(PartA, PartB, PartC);
}

void Ratio::ProportionalPartsPage() {
    captionPage();
    drawProportionalPartsPicture(Quantity, PartA, PartB, PartC);
    kit::beginCalculation(*this);
    writeProportionalPartsCalculation(Quantity, PartA, PartB, PartC);
}

}  // namespace topics::numbers
