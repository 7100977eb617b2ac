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
    if (!inMemory(address)) return 0;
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
    if (!inMemory(MemoryAddress)) {
        ShowMemoryTable();
        return;
    }
    setMemoryCell(busAddress(int64_t(MemoryAddress) + offset), enteredByte());
    ShowMemoryTable();
}

void branchIfZero(int displacementByte) {
    ShowAccumulator();
    executeBranch(ZeroFlag != 0, displacementByte);
}

void placeBranch(const QString& opcode, int displacementByte) {
    if (inMemory(MemoryAddress)) {
        setMemoryCell(MemoryAddress, opcode);
        const QString displacement = detail::lastDigits(detail::hexText(displacementByte & 0xFF), 2);
        setMemoryCell(busAddress(int64_t(MemoryAddress) + 1), displacement);
    }
    ShowMemoryTable();
}

void executeBranch(bool taken, int displacementByte) {
    if (taken) {
        MemoryAddress = busAddress(branchTarget(MemoryAddress, displacementByte));
        ProgramCounter = MemoryAddress;
    } else {
        ProgramCounter = busAddress(int64_t(MemoryAddress) + BranchLength);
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
    MemoryAddress = busAddress(int64_t(index) + baseAddress);
    storeAccumulator();
    return MemoryAddress;
}

ZeroPageIndexedResult loadZeroPageIndexed(const QString& zeroPageBase) {
    ZeroPageIndexedResult r;
    r.index = hexValue(RegisterX);
    r.base = int(vb::Val(zeroPageBase));
    MemoryAddress = r.base;
    r.sum = int(int64_t(r.index) + r.base);
    RegisterA = vb::Right(hexText(r.sum), 2);
    r.zeroPageAddress = RegisterA;
    MemoryAddress = hexValue(RegisterA);
    ShowMemoryTable();
    loadAccumulatorFromMemory();
    return r;
}

void loadIndexedIndirect() {
    LoadAImmediate();
    MemoryAddress = zeroPageWordAt(zeroPageAddress(int64_t(hexValue(RegisterA)) + hexValue(RegisterX)));
    ShowMemoryTable();
    loadAccumulatorFromMemory();
}

void loadIndirectIndexed() {
    LoadAImmediate();
    MemoryAddress = busAddress(int64_t(zeroPageWordAt(zeroPageAddress(hexValue(RegisterA)))) + hexValue(RegisterY));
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
