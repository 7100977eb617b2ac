// Switch and relay symbols; each but the relay contacts erases its other state before drawing the current one.
#include "drawing/symbols/Switches.h"

#include "drawing/symbols/Kit.h"
#include "platform/vb/Vb.h"

namespace drawing::symbols {

using namespace kit;

namespace {

// The break button hangs a cap, a plunger and a contact bar over two dots; released, the bar touches the dots from
// below, and pressing pushes it 3 units down, clear of them.
constexpr int kLowerDrop = 3;

// Paints one position of the button white so the other can be drawn over the picture as it stands.
void eraseBreakButton(int x, int y, int drop) {
    box(x + 5, y + 6 + drop, 16, 2, 15);
    box(x - 2, y + 18 + drop, 30, 2, 15);
    line(x + 13, y + 8 + drop, 0, 12, 15);
}

void breakButton(int x, int y, bool pressed) {
    dot(x + 2, y + 15, 4);
    dot(x + 25, y + 15, 4);
    eraseBreakButton(x, y, pressed ? 0 : kLowerDrop);
    const int drop = pressed ? kLowerDrop : 0;
    box(x + 12, y + 8 + drop, 2, 12, 7);
    box(x + 6, y + 5 + drop, 14, 3, 12);
    box(x - 2, y + 18 + drop, 30, 2, 0);
}

// The make button stands the other way up: its bar hangs above the dots, under the plunger and cap, and pressing
// pushes all three down the same 3 units until the bar rests on the dots (the dots' tops are at y + 12).
void makeButtonParts(int x, int y, int drop, int plunger, int cap, int bar) {
    box(x + 12, y + drop, 2, 7, plunger);
    box(x + 6, y - 3 + drop, 14, 3, cap);
    box(x - 2, y + 7 + drop, 30, 2, bar);
}
void makeButton(int x, int y, bool pressed) {
    const int other = pressed ? 0 : kLowerDrop;
    makeButtonParts(x, y, other, 15, 15, 15);
    // The dots after the erasing, which reaches their tops.
    dot(x + 2, y + 15, 4);
    dot(x + 25, y + 15, 4);
    makeButtonParts(x, y, kLowerDrop - other, 7, 12, 8);
}

// A lever switch: both blade positions are painted white, then the blade, then the contact discs over its end.
struct LeverLayout {
    int offDx, offDy;  // the blade when the flag is 0
    int onDx, onDy;    // the blade when the flag is non-zero
    int discCount;
    struct { int dx, dy; } discs[3];
};

constexpr LeverLayout kChangeover{33, 17, 33, -17, 3, {{0, 0}, {30, -15}, {30, 15}}};
constexpr LeverLayout kChangeoverLeft{-33, 17, -33, -17, 3, {{0, 0}, {-30, -15}, {-30, 15}}};
constexpr LeverLayout kOnOff{-27, -14, -33, 0, 2, {{0, 0}, {-30, 0}}};

void leverSwitch(const LeverLayout& t, int x, int y, int flag) {
    line(x, y, t.onDx, t.onDy, 15, 12);
    line(x, y, t.offDx, t.offDy, 15, 12);
    if (flag != 0)
        line(x, y, t.onDx, t.onDy, 2, 12);
    else
        line(x, y, t.offDx, t.offDy, 2, 12);
    for (int i = 0; i < t.discCount; ++i) circle(-2, x + t.discs[i].dx, y + t.discs[i].dy, 4, 4);
}

}  // namespace

void PushToMakeSymbol(int x, int y, int pressed, const QString& label) {
    text(x + 25, y - 5, label, 4, 7);
    makeButton(x, y, pressed != 0);
}

void PushToBreakSymbol(int x, int y, int pressed, const QString& label) {
    text(x + 5, y - 10, label, 4, 7);
    breakButton(x, y, pressed != 0);
}

void SidewaysPushToMakeSymbol(int& x, int y, int closed, const QString& label) {
    text(x - 45, y, label, 4, 8);
    dot(x, y, 0);
    dot(x, y + 20, 0);
    x = vb::checkedInt16((long long)x - 15);
    box(x - 11, y - 5, 22, 30, 15);
    if (closed != 0) {
        box(x + 9, y - 2, 2, 24, 0);
        box(x - 5, y + 9, 13, 2, 7);
        box(x - 5, y + 5, 4, 10, 12);
    } else {
        box(x + 4, y - 2, 2, 24, 0);
        box(x - 10, y + 9, 13, 2, 7);
        box(x - 11, y + 5, 4, 10, 12);
    }
}

void SidewaysPushToBreakSymbol(int x, int y, int pressed, const QString& label) {
    text(x - 30, y, label, 0, 8);
    dot(x, y, 0);
    dot(x, y + 20, 0);
    if (pressed != -1) {
        box(x + 9, y - 3, 2, 26, 15);
        box(x - 5, y + 9, 11, 2, 15);
        box(x - 5, y + 4, 4, 12, 15);
        box(x + 4, y - 3, 2, 26, 0);
        box(x - 10, y + 9, 12, 2, 7);
        box(x - 10, y + 4, 4, 12, 12);
    } else {
        box(x + 4, y - 3, 2, 26, 15);
        box(x - 10, y + 9, 12, 2, 15);
        box(x - 10, y + 4, 4, 12, 15);
        box(x + 9, y - 3, 2, 26, 0);
        box(x - 5, y + 9, 11, 2, 7);
        box(x - 5, y + 4, 4, 12, 12);
    }
}

void ChangeoverSwitchSymbol(int x, int y, int up) { leverSwitch(kChangeover, x, y, up); }
void ChangeoverSwitchLeftSymbol(int x, int y, int up) { leverSwitch(kChangeoverLeft, x, y, up); }
void OnOffSwitchSymbol(int x, int y, int closed) { leverSwitch(kOnOff, x, y, closed); }

void TwoWaySwitchSymbol(int x, int y, const QString& label, int left) {
    box(x - 15, y - 20, 30, 30, 15);
    if (left != 0)
        line(x, y - 15, -10, 17, 2, 12);
    else
        line(x, y - 15, 12, 17, 2, 12);
    circle(-2, x, y - 15, 2, 4);
    circle(-2, x - 12, y + 2, 2, 4);
    circle(-2, x + 12, y + 2, 2, 4);
    coloured(x + 5, y - 25, label, 4);
}

void RelayContactsSymbol(int x, int y, int closed) {
    const int d = closed != 0 ? 5 : 0;
    line(x, y, d, -30, 1);
    circle(-4, x + d, y - 30, 3, 1, 270, 90);
    line(x + 16, y, -d, -30, 1);
    circle(-4, x + 16 - d, y - 30, 3, 1, 90, 270);
    dot(x, y, 1);
    dot(x + 16, y, 1);
}

}  // namespace drawing::symbols
