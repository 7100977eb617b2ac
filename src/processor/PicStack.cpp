// The PIC return stack and its push and pop.
#include "processor/PicStack.h"

#include "platform/vb/Vb.h"
#include "processor/Processor.h"

#include <array>

namespace processor {

namespace {

std::array<QString, PicStackEntries>& entries() {
    static std::array<QString, PicStackEntries> stack = [] {
        std::array<QString, PicStackEntries> s;
        s.fill(QString(4, u' '));
        return s;
    }();
    return stack;
}

bool inStack(int level) {
    return level >= 0 && level < PicStackEntries;
}

}  // namespace

QString PicStackEntry(int level) {
    if (!inStack(level)) vb::raise(vb::ErrorCode::Subscript, QStringLiteral("PICStack"));
    return entries()[size_t(level)];
}

void SetPicStackEntry(int level, const QString& text) {
    if (!inStack(level)) vb::raise(vb::ErrorCode::Subscript, QStringLiteral("PICStack"));
    entries()[size_t(level)] = text.left(4).leftJustified(4, u' ');
}

int PushPicStack(const QString& address) {
    StackPointer = StackPointer >= 0 && StackPointer < PicStackLevels ? StackPointer + 1 : 1;
    SetPicStackEntry(StackPointer, address);
    return StackPointer;
}

std::optional<QString> PopPicStack() {
    // The stack is circular both ways: below level 1 the pointer wraps to level 8, as a push from 8 wraps to 1.
    if (StackPointer == 0) StackPointer = PicStackLevels;
    if (StackPointer < 1 || StackPointer > PicStackLevels) {
        StackPointer = 0;
        return std::nullopt;
    }
    const QString top = PicStackEntry(StackPointer);
    --StackPointer;
    return top;
}

void resetPicStack() {
    entries().fill(QString(4, u' '));
}

}  // namespace processor
