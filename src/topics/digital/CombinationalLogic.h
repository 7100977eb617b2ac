// Combinational logic: the half and full adders, the parallel adder with its column addition, the 2-4 line
// decoder, the decimal to BCD encoder, the multiplexer, data masking and the parity bit. The triggers set the
// inputs; the value buttons enter the binary words and the decimal digit.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::digital {

class CombinationalLogic : public kit::KitWindow {
    Q_OBJECT
public:
    CombinationalLogic();

    void TheoryButton() override;

    // Inputs A and B of the adders, the address inputs A0 and A1 of the decoder and multiplexer (true is logic 1),
    // and the full adder's carry in.
    bool InputA = true;
    bool InputB = false;
    bool CarryIn = false;
    // Binary words held as numbers whose decimal digits are their bits, and the encoder's decimal digit.
    double FirstNumber = 1101;
    double SecondNumber = 1100;
    double DecimalDigit = 6;
    double DataByte = 10011011;
    double MaskByte = 11001111;

    enum PageNumber { HalfAdder, FullAdder, ParallelAdder, Decoder, BcdEncoder, Multiplexer, DataMasking, Parity };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void HalfAdderPage();
    void FullAdderPage();
    void ParallelAdderPage();
    void DecoderPage();
    void BcdEncoderPage();
    void MultiplexerPage();
    void DataMaskingPage();
    void ParityPage();
};

}  // namespace topics::digital
