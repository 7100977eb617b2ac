// The bus bars of the processor core, which the PIC16F84 and PIC16C71 block diagrams share.
#pragma once

#include "drawing/DiagramPieces.h"

namespace topics::pic {

// Drawn after a chip's own data-bus bars: the data bus's last bar, the timing, program, instruction and address
// buses, the short path into the multiplexer and the ALU's inputs.
inline constexpr drawing::BusBar kCoreBuses[] = {
    {false, 324, 260, 19, "Data", 2},          {true, 21, 255, 20, "Timing", 3},
    {true, 118, 255, 28, "Timing", 3},         {false, 69, 76, 43, "Program Bus", 2},
    {false, 69, 145, 15, "Instruction", 2},    {true, 75, 147, 204, "Instruction", 0},
    {false, 275, 147, 48, "Instruction", 0},   {true, 275, 195, 35, "Instruction", 0},
    {false, 310, 195, 15, "Instruction", 2},   {true, 114, 195, 33, "Instruction decode", 3},
    {true, 135, 130, 170, "Direct addr", 0},   {false, 305, 120, 15, "Direct addr", 1},
    {false, 335, 120, 15, "Indirect addr", 1}, {true, 125, 15, 19, "Program addr", 1},
    {false, 198, 30, 35, "Program addr", 3},   {false, 320, 95, 10, "Short path", 1},
    {false, 355, 225, 14, "MUX output", 2},    {false, 290, 225, 14, "ALU input", 2},
    {true, 274, 225, 15, "ALU input", 0},      {false, 270, 225, 64, "ALU input", 0},
    {true, 270, 290, 32, "ALU input", 0},
};

}  // namespace topics::pic
