// The small drawing pieces the microprocessor pages share: the R/W label and shadowed boxes (their level tags are
// the kit's levelBox and oneZeroBox).
#pragma once

namespace topics::micro {

// "R/" and a barred "W" from (x, y).
void readWriteLabel(int x, int y, int colour);
// A filled box after its black shadow, then its outline when one is given.
void shadowedBox(int x, int y, int width, int height, int colour, int outline = -1);

}  // namespace topics::micro
