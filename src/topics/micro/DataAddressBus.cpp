// Data and address bus: the processor, its bus lines and the devices on them, each line carrying one bit of the value.
#include "topics/micro/DataAddressBus.h"

#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/micro/BusLogic.h"
#include "values/Formatting.h"

#include <array>
#include <cmath>

namespace topics::micro {

namespace {

using namespace kit;

constexpr const char* kKind = "Positive Integer No.";

QString roundedText(double value) {
    return values::DecimalText(value, 1);
}

const Page kPages[] = {
    {.title = "Microprocessor Data Bus.",
     .buttons = {ValueButton("Range 0-255", kKind, &DataAddressBus::DataValue, roundedText).keepingCurrentKind()},
     .xOffset = 60},
    {.title = "Microprocessor Address Bus.",
     .buttons = {ValueButton("Range 0-65535", kKind, &DataAddressBus::AddressValue, roundedText).keepingCurrentKind()},
     .xOffset = 60},
};

void processorWords(int x, const std::array<int, 3>& ys, int size) {
    const char* words[] = {"Microprocessor", "or", "CPU."};
    for (size_t i = 0; i < 3; ++i) centredText(x, ys[i], QString::fromUtf8(words[i]), 15, size, true);
}

QString lineLabel(const char* letter, int i) {
    return QString::fromUtf8(letter) + values::PlainText(i);
}

}  // namespace

DataAddressBus::DataAddressBus()
    : KitWindow({.name = "DataAddressBus",
                 .topicNumber = 94,
                 .heading = "DATA/ADDRESS BUS",
                 .inputs = 4,
                 .clearsCalcbox = false}) {}

std::span<const Page> DataAddressBus::pages() const {
    return kPages;
}

void DataAddressBus::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

void DataAddressBus::presetDefaults(int) {
    DataValue = 32;
    AddressValue = 63222;
}

void DataAddressBus::valueEntered(int page, int index) {
    if (index != 0) return;
    double& value = page == DataBus ? DataValue : AddressValue;
    // A whole number of the magnitude, halves to the even neighbour.
    value = std::nearbyint(std::fabs(value));
    // The label shows the whole number the page draws with.
    relabel(*this, 0, roundedText(value));
    limitEntered(value, page == DataBus ? 255 : 65535, -1);
}

void DataAddressBus::drawPage(int page) {
    if (page == DataBus) DataBusPage();
    if (page == AddressBus) AddressBusPage();
}

void DataAddressBus::DataBusPage() {
    captionPage();
    box(0, 20, 50, 130, 200, 12, QStringLiteral("BFS"));
    // Size 7 and left of the box's middle, so that the words stand clear of the line labels.
    processorWords(71, {115, 140, 165}, 7);
    box(0, 370, 93, 25, 120, 2, QStringLiteral("BFS"));
    box(0, 470, 93, 25, 120, 6, QStringLiteral("BFS"));
    for (int i = 0; i < 8; ++i) {
        const int y = 95 + 15 * i;
        // White on the processor and on the two devices, whose fills would hide a light red.
        text(125, y, lineLabel("D", i), 15);
        for (int x : {373, 473}) text(x, y, lineLabel("D", i), 15);
        line(0, 370, y - 3, 25, 0, 2);
        line(0, 470, y - 3, 25, 0, 6);
        line(0, 150, y + 5, 50, 0, 1);
        arrowLeft(150, y + 5, 1, 7);
        arrowRight(200, y + 5, 1, 7);
    }
    commands(220, 82, QStringLiteral("c4 f10 d50 f10 g10 d50 g10"));
    labels({{"8-bit", 250, 135}, {"Data Bus.", 250, 150}}, 4);
    const int width = text(50, 20, QStringLiteral("Data value = ") + values::PlainText(int(DataValue)), 9, 10, true);
    text(50 + width + 1, 30, QStringLiteral("10"), 9, 8, true);
    const QString bits = bitsOf(int64_t(DataValue), 8);
    for (int i = 0; i < 8; ++i) {
        const int y = 95 + 15 * i;
        text(405, y, bitAt(bits, i), 12);
        text(505, y, bitAt(bits, i), 12);
    }
    line(0, 360, 225, 50, 0, 2);
    arrowLeft(360, 225, 2, 7);
    line(0, 460, 225, 50, 0, 6);
    arrowRight(510, 225, 6, 7);
    text(350, 235, QStringLiteral("Data into CPU."), 2);
    text(450, 235, QStringLiteral("Data out of CPU."), 6);
}

void DataAddressBus::AddressBusPage() {
    captionPage();
    box(0, 20, 45, 130, 250, 12, QStringLiteral("BFS"));
    // Left of the box's middle, so "Microprocessor" ends clear of the line labels.
    processorWords(71, {135, 160, 185}, 7);
    box(0, 370, 47, 35, 240, 5, QStringLiteral("BFS"));
    for (int i = 0; i < 16; ++i) {
        const int y = 50 + 15 * i;
        text(124, y, lineLabel("A", i), 14);
        text(375, y, lineLabel("A", i), 11);
        line(0, 370, y - 3, 35, 0, 5);
        line(0, 150, y + 5, 50, 0, 1);
        arrowRight(200, y + 5, 1, 7);
    }
    commands(220, 45, QStringLiteral("c4 f10 d100 f10 g10 d100 g10"));
    labels({{"16-bit", 250, 150}, {"Address Bus.", 250, 165}}, 4);
    const auto address = int64_t(AddressValue);
    text(30, 15, QStringLiteral("Address in decimal = ") + values::PlainText(address), 6, 10, true);
    text(350, 15, QStringLiteral("Hexadecimal = ") + hexDigits(address), 1, 10, true);
    const QString bits = bitsOf(address, 16);
    for (int i = 0; i < 16; ++i) text(415, 50 + 15 * i, bitAt(bits, i), 2);
    line(0, 360, 300, 50, 0, 5);
    arrowRight(410, 300, 5, 7);
    text(420, 295, QStringLiteral("Address out of CPU."), 5);
}

void DataAddressBus::TheoryButton() {
    static const TheoryNotes kNotes[] = {
        {"The data bus shown here is eight bits wide; sixteen and thirty-two bit data buses are usual in larger "
         "computers. A bus is a set of parallel lines joining the data pins of every part of the computer.",
         "A code put on the bus, for example binary 00110110 (decimal 54), is present at every connection at the same "
         "time.",
         "Data flows into the processor when it reads and out of it when it writes, so the data bus is two-way; the "
         "address bus is one-way.",
         "Eight bits hold values up to 255. Larger values take several bytes, one after another, so a wider bus moves "
         "data faster."},
        {"The sixteen-bit address bus carries 65,536 different codes; larger computers use wider address buses. The "
         "address bus is one-way: the processor generates the address and its control pins choose whether the "
         "location is read or written.",
         "The address bus runs to every part of the computer, and only the device that decodes its own code is "
         "enabled.",
         "Addresses are written in hexadecimal notation: four hexadecimal characters cover all 65536 locations.",
         "64-bit processors use wider addresses still and can address far more memory."},
    };
    showPageTheory(kNotes);
}

}  // namespace topics::micro
