// The processor work behind the addressing-modes pages: address entries, pointers and the page instructions.
#include "processor/AddressingModes.h"

#include "platform/vb/Vb.h"
#include "processor/HexText.h"
#include "processor/Operands.h"
#include "processor/Processor.h"

namespace processor {

using detail::hexText;
using detail::hexValue;
using detail::lastDigits;

namespace {

int sum(int64_t a, int64_t b) { return vb::checkedInt32(double(a + b)); }

// A load from outside memory is left out: the accumulator keeps what it held (the operand just entered, on the
// indirect pages) and is shown as it stands. A load sets Z and N from the byte loaded.
void loadAccumulatorFromMemory() {
    if (inMemory(MemoryAddress)) {
        RegisterA = memoryCell(MemoryAddress);
        setZeroNegative(hexValue(RegisterA));
    }
    ShowAccumulator();
}

}  // namespace

bool enterAddress(int limit) {
    const int value = hexValue(LastEntryText);
    if (value > limit) return false;
    MemoryAddress = value;
    return true;
}

QString enteredByte() { return lastDigits(LastEntryText, 2); }

int pointerAt(int address) {
    if (!inMemory(address) || !inMemory(address + 1)) return 0;
    return wordAt(address);
}

int signedDisplacement(int displacementByte) {
    const int byte = displacementByte & 0xFF;
    return byte >= 0x80 ? byte - 0x100 : byte;
}

int64_t branchTarget(int64_t branchAddress, int displacementByte) {
    return branchAddress + BranchLength + signedDisplacement(displacementByte);
}

void pushAccumulator(bool& pushStarted) {
    if (!pushStarted) setStackPointerByte(0xFF);
    pushStarted = true;
    pushStackByte(RegisterA);
    ShowStack();
    ShowStackPointer();
}

void storeAccumulator() {
    if (inMemory(MemoryAddress)) setMemoryCell(MemoryAddress, RegisterA);
    ShowMemoryTable();
}

void storeEnteredByte(int offset) {
    const int address = sum(MemoryAddress, offset);
    if (inMemory(address)) setMemoryCell(address, enteredByte());
    ShowMemoryTable();
}

void branchIfZero(int displacementByte) {
    ShowAccumulator();
    executeBranch(ZeroFlag != 0, displacementByte);
}

void executeBranch(bool taken, int displacementByte) {
    if (taken) {
        MemoryAddress = sum(branchTarget(MemoryAddress, displacementByte), 0);
        if (MemoryAddress < 0) MemoryAddress = 0;
        ProgramCounter = MemoryAddress;
    } else {
        ProgramCounter = sum(MemoryAddress, BranchLength);
    }
    ShowMemoryTable();
    ShowProgramCounter();
}

void loadZeroPage() {
    ShowMemoryTable();
    loadAccumulatorFromMemory();
}

void jumpIndirect() {
    MemoryAddress = pointerAt(MemoryAddress);
    ShowMemoryTable();
}

int storeIndexed(int baseAddress, bool indexIsX) {
    const int index = hexValue(indexIsX ? RegisterX : RegisterY);
    MemoryAddress = sum(index, baseAddress);
    storeAccumulator();
    return MemoryAddress;
}

ZeroPageIndexedResult loadZeroPageIndexed(const QString& zeroPageBase) {
    ZeroPageIndexedResult r;
    r.index = hexValue(RegisterX);
    r.base = int(vb::Val(zeroPageBase));
    MemoryAddress = r.base;
    r.sum = sum(r.index, r.base);
    RegisterA = vb::Right(hexText(r.sum), 2);
    r.zeroPageAddress = RegisterA;
    MemoryAddress = hexValue(RegisterA);
    ShowMemoryTable();
    loadAccumulatorFromMemory();
    return r;
}

void loadIndexedIndirect() {
    LoadAImmediate();
    MemoryAddress = zeroPageWordAt(sum(hexValue(RegisterA), hexValue(RegisterX)) & 0xFF);
    ShowMemoryTable();
    loadAccumulatorFromMemory();
}

void loadIndirectIndexed() {
    LoadAImmediate();
    MemoryAddress = sum(zeroPageWordAt(hexValue(RegisterA) & 0xFF), hexValue(RegisterY)) & 0xFFFF;
    ShowMemoryTable();
    loadAccumulatorFromMemory();
}

void fillPageZeroRandomly() {
    vb::RandomizeFromClock();
    for (int a = 0; a <= 255; ++a) {
        const float r = vb::Rnd() * 255.0f;
        setMemoryCell(a, lastDigits(hexText(int64_t(vb::roundHalfEven(r))), 2));
    }
}

}  // namespace processor
