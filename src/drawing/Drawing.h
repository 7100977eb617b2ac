// The whole drawing library in one include.
#pragma once

#include "drawing/Arrows.h"
#include "drawing/Chart.h"
#include "drawing/Commands.h"
#include "drawing/Context.h"
#include "drawing/DiagramPieces.h"
#include "drawing/Equations.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
