// Instructions and control: the instruction register and decoder, the control bus clocked by two timers in turn,
// and the chip-select decoding of address bits A7 and A6.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <QString>
#include <array>

namespace topics::micro {

// The row of an operation code in the function tables: 0 to 3 for "00" to "11", -1 for any other text.
int operationRow(const QString& code);
// The accumulator after the code's function (AND, OR, XOR, NOT) of Register A and the operand, bit by bit over the
// first eight characters: a character counts as one only if it is "1"; NOT uses Register A alone. A code that
// names no function leaves "00000000".
QString instructionResult(const QString& code, const QString& registerA, const QString& operand);

// The devices the chip-select gates enable, numbered by A7 A6 as a two-bit number.
enum ChipDevice { OutputRegister, Rom, InputRegister, Ram };
// The device enabled by address bits A7 and A6 (RAM = A7.A6, ROM = /A7.A6, input register = A7./A6, output
// register = /A7./A6); -1 when either bit is neither "0" nor "1".
int selectedChip(const QString& a7, const QString& a6);
// The bits of an address by bit number: entry i is bit Ai, the first character being A7; a missing one is empty.
std::array<QString, 8> addressBitsOf(const QString& address);

class Instructions : public kit::KitWindow {
    Q_OBJECT
public:
    Instructions();

    void TheoryButton() override;
    void Trigger_Click(int index) override;
    void Timer1_Timer();
    void Timer2_Timer();

    QString RegisterABits = QStringLiteral("10101111");
    QString OperandBits = QStringLiteral("11010001");
    // "00" to "11" on the register and decoder pages; the control-signal buttons store "R", "S" or "C".
    QString OperationCode = QStringLiteral("00");
    QString ResultBits = QStringLiteral("00000000");
    QString ChipAddressBits = QStringLiteral("10110101");
    // The control-signal page's two choices and its clock's phase, kept across page choices.
    bool ReadSelected = false;
    bool RamSelected = false;
    bool ClockPhase = false;
    QPointer<forms::Timer> Timer1;
    QPointer<forms::Timer> Timer2;

    enum PageNumber { RegisterPage, DecoderPage, ControlPage, ChipSelectPage };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void InputLabel_Change(int index) override;

private:
    void InstructionRegisterPage();
    void InstructionDecoderPage();
    void ControlSignalsPage();
    void ChipSelectDecodePage();
    void ShowAddressBits();
    // The device A7 and A6 of the address select (see selectedChip).
    int addressedChip() const;
    void clockStep(bool phase);
    void statusBanner(bool read, bool ram);
    void highlightStep();
    void levelStep();

    // What the timer steps have drawn since the page was set up, so that a redraw shows it again: the clock
    // phase drawn last and the banner's two choices on the control-signal page; on the chip-select page whether a
    // level step has been drawn and whether the highlight was the last step.
    bool clockShown_ = false;
    bool bannerShown_ = false;
    bool bannerRead_ = false;
    bool bannerRam_ = false;
    bool levelsShown_ = false;
    bool highlightShown_ = false;
};

}  // namespace topics::micro
