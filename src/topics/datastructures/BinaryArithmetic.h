// The binary-arithmetic window: sign and magnitude, ones and twos complement, BCD, binary addition and
// subtraction and floating-point numbers, each worked digit by digit on the picture.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <array>

namespace topics::datastructures {

class BinaryArithmetic : public kit::KitWindow {
    Q_OBJECT
public:
    BinaryArithmetic();

    void TheoryButton() override;
    void Form_Load() override;

    // The place-value headings of the BCD page (entries 1 to 5) and the digit codes "00000" ... "F1111".
    std::array<QString, 6> PlaceHeadings;
    std::array<QString, 16> NibbleTable;

    double DecimalNumber = 0;
    double IntegerNumber = 0;
    double BcdNumber = 0;
    double IntegerA = 0;
    double IntegerB = 0;
    double MantissaValue = 0;
    // The mantissa as its value button shows and stores it, in single precision.
    double MantissaEntry = 0;
    double ExponentValue = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;

private:
    void DrawSignMagnitude();
    void DrawOnesComplement();
    void DrawTwosComplement();
    void DrawDecimalToBcd();
    void DrawBinaryAddition();
    void DrawBinarySubtraction();
    void DrawFloatingPoint();
};

}  // namespace topics::datastructures
