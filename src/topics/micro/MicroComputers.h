// Micro-computers: a basic micro-computer running a six-step program, a micro-computer adding two 4-bit numbers in
// eight steps, and a microprocessor block diagram whose buttons carry out 8-bit instructions.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::micro {

class MicroComputers : public kit::KitWindow {
    Q_OBJECT
public:
    MicroComputers();

    void TheoryButton() override;

    // The clock step on screen: 0..5 on the basic page, 0..7 on the architecture page.
    int16_t ClockStep = 0;
    // The basic page's input word, four binary digits.
    QString InputWord = QStringLiteral("1010");
    // The architecture page's two numbers (0 to 15), in binary, the word last entered and the sum's low four bits.
    int16_t InputA = 5, InputB = 9;
    QString BinaryA = QStringLiteral("0101"), BinaryB = QStringLiteral("1001");
    QString PortWord, SumWord;
    // The block diagram's program counter (four hexadecimal digits), data bus byte (two) and registers (eight bits).
    QString ProgCounter = QStringLiteral("0F3C");
    QString DataBusHex = QStringLiteral("AB");
    QString LatchBits = QStringLiteral("00000000"), AccBits = QStringLiteral("00000000");
    QString XBits = QStringLiteral("00000000"), YBits = QStringLiteral("00000000");
    // The index register ADC and AND take their operand from: "X" or "Y".
    QString IndexInUse = QStringLiteral("X");

    // The R/W tags of the architecture page: "R" shows 1, anything else 0.
    void rwlines(const QString& level);
    // The block diagram's program counter bytes and address bits, data bus buffer and latch, and index registers.
    void changeaddress();
    void changedata();
    void IndexX();
    void IndexY();

    enum PageNumber { Basic, Architecture, BlockDiagram };
    static constexpr int kBasicSteps = 6;
    static constexpr int kArchitectureSteps = 8;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    void DrawBasicComputer();
    void DrawArchitecture();
    void DrawBlockDiagram();
    void basicStep(int step);
    void architectureStep(int step, bool computing);
    void architectureFlags();
    void resetFlags();
    void blockInstruction(int index);
    void DrawAddressBuffers();
    void ShowAccBits();
    void ShowAluOp(const QString& operation);
    void ShowDecoder(const QString& mnemonic);
    void ShowStatusBits(const QString& carry, const QString& zero);

    // The word the basic page's RAM location five holds (none until stored), so that a redraw shows it as the steps
    // left it.
    QString storedShown_;
    // The word the output register latched from location five (none until copied); a register holds its word until
    // it is written again, into the next cycle.
    QString outputShown_;
    // Whether "Data Latch" asked the next data drawing to latch the data bus.
    bool latchRequested_ = false;
    // What the block diagram's status register, decoder and arithmetic unit show, so that a redraw shows them again.
    QString carryShown_ = QStringLiteral("0"), zeroShown_ = QStringLiteral("0");
    QString decoderShown_, aluShown_;
};

}  // namespace topics::micro
