// One executor per instruction of the three instruction sets, and the arithmetic and flag routines they share.
#pragma once

#include "processor/Processor.h"

#include <QString>

namespace processor {

// Every executor works on the model as the operand entry left it: AddressingMode is the row (the addressing
// mode, or the instruction on a page of several), MemoryAddress the effective address, OperandText the
// immediate byte. Each redraws what it changed through the display routines; none draws the whole page.
// Memory is the 6502's 0000h to FFFFh, and the operand entry wraps every address into it. Where an executor is
// given an address outside it all the same (a value another topic left in MemoryAddress), that step is left out,
// the register or memory keeps its value, and the displays are redrawn all the same.

// ---- Shared arithmetic, compare and logic ----

// An empty operand text is first replaced by the cell at MemoryAddress; outside memory they raise Subscript
// before the accumulator text changes (their callers skip and redraw).
// acc = operand + acc + C, possibly three digits; the caller shows the accumulator, whose rule sets the flags.
void ADCcalc(QString& accumulator, QString& operand);
// acc = acc - operand - C; a negative difference is written as eight digits of its two's complement, so the
// display keeps the low byte and sets C = 1: here C = 1 means a borrow occurred. Shows the accumulator.
void SBCcalc(QString& accumulator, QString& operand);
// N, Z and C from register - operand; neither text changes.
void CMPcalc(QString reg, QString operand);
// acc = acc AND / OR / XOR operand, hex without leading zeros; no drawing, no flags.
void ANDcalc(QString& accumulator, QString& operand);
void ORcalc(QString& accumulator, QString& operand);
void EORcalc(QString& accumulator, QString& operand);

// ---- Instruction set 1 ----

void LDAsub();
void STAsub();
void ADCsub();
void ANDsub();
void ORAsub();
void EORsub();
void CMPsub();
void SBCsub();
void LDXsub();
void LDYsub();
void STXsub();
void STYsub();

// ---- Instruction set 2 ----

void CPXsub();
void CPYsub();
void DECsub();
void INCsub();
void ASLsub();
void LSRsub();
void ROLsub();
void RORsub();
void BITsub();
void JMPsub();
void JSRsub();
void NOPsub();

// ---- Instruction set 3 ----

// Rows 1 to 8: BCC, BCS, BEQ, BMI, BNE, BPL, BVC, BVS. A branch taken goes to MemoryAddress + 2 + BranchOffset
// modulo 10000h, the program counter with it; one not taken leaves the program counter at the next instruction.
void Branchsub();
// Rows 1 to 4: CLC, CLD, CLI, CLV; then ProgramCounter + 1 (modulo 10000h, as every counter step).
void ClearFlagsub();
// Rows 1 to 3: SEC, SED, SEI; the program counter stays.
void executeSetFlag();
void DEXsub();
void DEYsub();
void INXsub();
void INYsub();
// The stack is page 1 and every push and pull wraps within it (Processor.h): S = 00h pushes at 0100h and goes to
// FFh, S = FFh pulls from 0100h and goes to 00h.
// Row 1 PHA, row 2 PHP (the status byte with B and bit 5 set): stored at 0100h + S, then S - 1.
void Pushsub();
// Row 1 PLA (sets Z and N), row 2 PLP (B and bit 5 of the byte are not flags and are ignored): S + 1, then read at
// 0100h + S.
void Pullsub();
// Pulls the low byte, then the high byte, S + 2; ProgramCounter = that address + 1, the instruction after the JSR.
void RTSsub();
// Rows 1 to 6: TAX, TAY, TSX, TXA, TXS, TYA; TSX copies the stack pointer S to X and sets Z and N, TXS copies X
// to S and sets no flag.
void Transfersub();
// BRK: B = 1. While the break is not yet on (the window then disables its "Prog Counter" button until the break
// is reset) it also takes the interrupt: the program counter + 2 (high, then low) and the status with B and bit 5
// set go on the stack, S - 3, I = 1 and the program counter = InterruptVector.
void executeBreak(bool takeInterrupt);
// RTI: pulls the status byte (its B and bit 5 ignored), then the program counter's low and high bytes, S + 3; no
// one is added. The page's example (86h, EAh, 03h at 01FDh to 01FFh, S = FCh)
// returns to 03EAh with S = FFh.
void executeReturnFromInterrupt();

// ---- Manual flag set and reset ----

// A flag of 1 becomes 0 and the text "0", a flag of 0 becomes 1 and the text "1"; no drawing.
void ToggleCarryFlag(QString& bitText);
void ToggleDecimalFlag(QString& bitText);
void ToggleInterruptFlag(QString& bitText);
void ToggleOverflowFlag(QString& bitText);
void ToggleNegativeFlag(QString& bitText);
void ToggleZeroFlag(QString& bitText);
// The flag button's action: the toggle, then the flag's store routine, which redraws its cell.
void toggleAndStoreFlag(Flag flag);

}  // namespace processor
