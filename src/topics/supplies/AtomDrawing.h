// The atom pictures of the atomic-structure window: tilted orbits with their electrons, a nucleus of particle
// discs, the shell legend, valence diagrams and the two forms of a silicon atom the crystal pictures are made of.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace topics::supplies {

// Entries 1 to 126 hold 42 (dx, dy, colour) triples of the nucleus particles; entry 0 and 127 to 130 stay 0.
using NucleonTable = std::array<int, 131>;

// The fixed text the nucleus table is read from: a space adds one to the entry index, "R" starts a signed
// whole number stored at the current index, anything else is passed over.
extern const char* const kNucleonTableText;
NucleonTable parseNucleonTable(const QString& text);

// The angles (degrees, from 1) at which an orbit of count electrons carries its electrons.
std::vector<int> orbitElectronAngles(int count);

// The angles of the electrons of a valence diagram of pages 6 and 7 (none for a count other than 3, 4 or 5).
std::vector<int> valenceAngles(int count);

// One orbit about (220, 135): an ellipse of semi-axes a and b sheared by the tilt, 361 points, with its electrons.
void DrawOrbit(double tilt, int a, int b, int count, int colour);
// The first count / 3 particles of the table about (220, 138).
void DrawNucleus(const NucleonTable& table, int count);
void DrawNucleon(int dx, int dy, int colour);
// The shell legend at the top right with the total of electrons below it.
void drawShellLegend(int k, int l, int m, int n);
// The valence diagram of an element page.
void ElementValenceDiagram(int x, int y, int colour, int count, const QString& name);
// The valence diagram of the crystal and doping pages.
void ValenceDiagram(int x, int y, int count, const QString& name);
// One atom of the crystal lattice, with its four valence electrons on a circle.
void CrystalAtom(int x, int y);
// One atom with its four covalent-bond loops.
void BondPairAtom(int x, int y);
// A rimmed disc with a text centred at an offset from its middle; the disc is made wide enough for its text.
void chargedDisc(double x, double y, double radius, int colour, const QString& label, double labelDx, double labelDy,
                 int labelColour);

}  // namespace topics::supplies
