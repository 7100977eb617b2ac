// The return stack of the PIC windows: ten four-character entries beside the 8-bit model, levels 1 to 8 in use,
// with the one push and pop that every CALL, RETURN and RETFIE of those windows goes through.
#pragma once

#include <QString>
#include <optional>

namespace processor {

// Entries 0 to 9. Entries 0 and 9 are never pushed to and never popped; they are kept for stores.
constexpr int PicStackEntries = 10;
constexpr int PicStackLevels = 8;

// The four-character text of an entry; an index outside 0 to 9 raises Subscript.
QString PicStackEntry(int level);
// Stores a text as a four-character entry: a longer text keeps its first four characters, a shorter one is
// padded with blanks. An index outside 0 to 9 raises Subscript and nothing is stored.
void SetPicStackEntry(int level, const QString& text);

// Pushes onto the stack whose top is StackPointer: from level 0 to 7 one level up; from any other pointer
// (level 8, or a value another window left) it starts again at level 1. Returns the level written.
int PushPicStack(const QString& address);
// Pops the top of the stack: from level 1 to 8 that entry, one level down; from level 0, the circular stack's
// pointer wraps: level 8's entry, the pointer then at 7; from any other pointer no entry, and the pointer becomes 0.
std::optional<QString> PopPicStack();

// Every entry empty. StackPointer belongs to the 8-bit model and is reset with it.
void resetPicStack();

}  // namespace processor
