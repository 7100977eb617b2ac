// The binary numbers window: conversions between decimal, binary, octal and hexadecimal numbers, each worked row
// by row on the picture, with the position weightings of the conversions to decimal in the calculations box.
#pragma once

#include "topics/datastructures/BaseConversion.h"
#include "topics/kit/TopicKit.h"

#include <QString>

namespace topics::datastructures {

// The most characters of a typed number the to-decimal pages work and show, one digit a row.
inline constexpr int kToDecimalCharacters = 15;

class BinaryNumbers : public kit::KitWindow {
    Q_OBJECT
public:
    BinaryNumbers();

    void TheoryButton() override;
    void Form_Load() override;

    double SimpleDecimalValue = 125;
    QString SimpleBinaryText;
    double DecimalValue = 25.479;
    // The binary and octal numbers are held as the numbers their digits spell, beside the digits themselves, so a
    // number of any length within the limits is worked digit by digit.
    double MixedBinaryValue = 1101.101;
    QString MixedBinaryDigits;
    double OctalValue = 127.521;
    QString OctalDigits;
    QString HexNumberText;
    NibbleCodes NibbleTable;

protected:
    std::span<const kit::Page> pages() const override;
    void createOwnControls(QWidget* client) override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;

private:
    void DrawSimpleDecimalToBinary();
    void DrawSimpleBinaryToDecimal();
    void DrawDecimalToBinary();
    void DrawBinaryToDecimal();
    void DrawDecimalToOctal();
    void DrawOctalToDecimal();
    void DrawDecimalToHexadecimal();
    void DrawHexadecimalToDecimal();

    struct ToDecimal;
    void drawToDecimal(const ToDecimal& page, const QString& number);
    struct ByGroups;
    void drawByGroups(const ByGroups& page);
    // The label text the page's value shows with.
    QString labelOf(int page) const;
};

}  // namespace topics::datastructures
