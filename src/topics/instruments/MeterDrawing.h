// The instruments the meter and component-test pages draw: the moving-coil movement and the meter face, the
// ohmmeter with its leads and probes, the reading box, the open-circuit mark and the circular meter symbol.
#pragma once

#include <QPoint>
#include <QString>

namespace topics::instruments {

// The movement symbol centred on centre: grey disc, blue coil, the full-scale text centred above and the coil
// resistance centred below, and its two heading lines.
struct MovementLayout {
    QPoint centre;
    QPoint heading1, heading2;
    int headingColour;
    QPoint fsdText;  // x is the centre of the text
    int fsdColour;
    QPoint coilText;
};
void drawMeterMovement(const MovementLayout& layout, const QString& fsd, const QString& coil);

// The meter face about its pivot: unit word, case, optional white band, scale, face circle, needle and pivot dot.
struct FaceLayout {
    QPoint pivot;
    const char* word;
    int wordOffset;  // how far left of the pivot the word starts
    int colour;
    int bandWidth;  // 0: no band
    bool filledFace;
    bool needleLeft;
    bool pivotDot;
    bool needleAtZero;  // resting on the scale's left end, whatever needleLeft says
};
void drawMeterFace(const FaceLayout& face);

// The ohmmeter at (x, y) with its needle at angle degrees and its leads on one of six routes (another route
// draws no leads or probes), switched to the ohms range "Range x range".
void DrawOhmmeter(int x, int y, int angle, int route, int range = 100);
void DrawBlackProbe(int x, int y);
void DrawRedProbe(int x, int y);
// "Typical Resistance." over a sunken box with the reading right-aligned in it.
void DrawReadingBox(int x, int y, const QString& reading);
// A white gap with a cross over a wire.
void DrawOpenCircuitMark(int x, int y);
// A labelled circle with two leads ending in arrowheads at (x, y + 13) and (x, y + 58).
void DrawMeterCircle(int x, int y, int colour, const QString& label);

}  // namespace topics::instruments
