// The atom pictures of the atomic-structure window.
#include "topics/supplies/AtomDrawing.h"
#include "values/Constants.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>

namespace topics::supplies {

using namespace kit;

namespace {

constexpr double kRadians = values::kRadiansPerDegree;
constexpr int kNucleusX = 220;
constexpr int kNucleusY = 138;

QString T(const char* s) {
    return QString::fromUtf8(s);
}

// A text centred on a point that need not be whole: the library rounds it as it takes it.
void centred(double x, double y, const QString& s, int colour) {
    draw([&] { drawing::PrintTextCentred(x, y, s, colour, 8, 0, 0); });
}

// Electrons on a circle of radius 30 about (x, y), each a rimmed disc with a white "-" above its middle; the
// circle is drawn unscaled, so the vertical offset is divided by the y scale to stay on it.
void electronRing(int x, int y, const std::vector<int>& angles, int colour, double labelDy) {
    for (int a : angles) {
        const double t = a * kRadians;
        const double px = double(x + 30 * std::cos(t));
        const double py = double(y - 30 * std::sin(t) / double(drawing::YScale));
        chargedDisc(px, py, 5, colour, T("-"), 1, labelDy, 15);
    }
}

}  // namespace

const char* const kNucleonTableText =
    " R-5 R0 R1 R5 R0 R4 R0 R-5 R1 R0 R5 R4 R5 R5 R1 R5 R-5 R4 R-5 R5 R1 R-5 R5 R4 R-5 R-10 R1 R-5 R-10 R4 R10 R-10 R1 R-12 R-5 R4 R15 R-5 R1 R-20 R0 R4 R-15 R0 R1 R13 R0 R4 R20 R0 R1 R-10 R5 R4 R-5 R5 R1 R5 R5 R4 R10 R5 R1 R10 R10 R4 R2 R13 R1 R-5 R0 R4 R5 R0 R4 R-5 R4 R1 R-5 R-6 R4 R10 R4 R1 R8 R8 R4 R12 R-5 R1 R11 R-5 R4 R11 R1 R1 R6 R0 R4 R0 R0 R1 R-13 R-3 R4 R-14 R-12 R1 R-6 R-13 R4 R-10 R-10 R1 R5 R-11 R1 R-15 R10 R4 R-5 R12 R4 R10 R10 R4 ";

NucleonTable parseNucleonTable(const QString& text) {
    NucleonTable table{};
    int index = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ') {
            ++index;
        } else if (c == u'R') {
            qsizetype end = text.indexOf(u' ', i + 1);
            if (end < 0) end = text.size();
            if (index >= 0 && index < int(table.size())) table[size_t(index)] = text.mid(i + 1, end - i - 1).toInt();
            i = end - 1;
        }
    }
    return table;
}

std::vector<int> orbitElectronAngles(int count) {
    std::vector<int> out;
    if (count < 1) return out;
    const int extra = count == 4 ? 10 : 0;
    for (double c = 1; c <= 360; c = vb::roundHalfEven(360.0 / count + c + extra)) out.push_back(int(c));
    return out;
}

std::vector<int> valenceAngles(int count) {
    switch (count) {
        case 3:
            return {0, 120, 240};
        case 4:
            return {0, 90, 180, 270};
        case 5:
            return {0, 72, 144, 216, 288};
        default:
            return {};
    }
}

void DrawOrbit(double tilt, int a, int b, int count, int colour) {
    draw([&] {
        picture::PictureBox& pic = drawing::picture();
        const double k = std::tan(tilt * kRadians) / 5;
        const double scale = drawing::YScale;
        const std::vector<int> electrons = orbitElectronAngles(count);
        size_t next = 0;
        for (int i = 0; i <= 360; ++i) {
            const double x = a * std::cos(i * kRadians), y = b * std::sin(i * kRadians);
            const double px = 220 + x, py = scale * (135 + y - k * x);
            pic.PSet(px, py, pic.ForeColor);
            if (next < electrons.size() && electrons[next] == i) {
                ++next;
                const double dotY = vb::roundHalfEven(vb::roundHalfEven(py) / scale);
                drawing::DrawDot(vb::roundHalfEven(px), dotY, colour);
                // The orbit goes on in its electrons' colour.
                pic.ForeColor = drawing::colourOf(colour);
            }
        }
    });
}

void DrawNucleon(int dx, int dy, int colour) {
    circle(-2, double(kNucleusX + dx), double(kNucleusY + dy), 5, colour);
}

void DrawNucleus(const NucleonTable& table, int count) {
    for (int j = 1; j <= count && j + 2 < int(table.size()); j += 3)
        DrawNucleon(table[size_t(j)], table[size_t(j + 1)], table[size_t(j + 2)]);
}

void drawShellLegend(int k, int l, int m, int n) {
    box(0, 430, 20, 100, 125, 11, drawing::kFilledBox);
    box(0, 430, 20, 100, 125, 4, drawing::kBox);
    text(440, 25, T("Electron."), 1, 10, true);
    text(440, 40, T("Shells."), 1, 10, true);
    line(0, 440, 54, 80, 0, 1);
    // A count is joined in its signed-number form: a blank before a number that is not negative.
    const auto shell = [](const char* letter, int count) {
        return T(letter) + T(" - ") + (count >= 0 ? T(" ") : QString()) + QString::number(count);
    };
    text(440, 60, shell("K", k), 2, 10, true);
    text(440, 80, shell("L", l), 9, 10, true);
    if (m != 0) text(440, 100, shell("M", m), 12, 10, true);
    if (n != 0) text(440, 120, shell("N", n), 5, 10, true);
    box(0, 430, 215, 180, 25, 1, drawing::kFilledBox);
    box(0, 432, 217, 176, 21, 11, drawing::kBox);
    centredText(520, 219, QString::number(k + l + m + n) + T(" electrons in orbit"), 11, 10, true);
}

void chargedDisc(double x, double y, double radius, int colour, const QString& label, double labelDx, double labelDy,
                 int labelColour) {
    // A light label wider than its disc would lose its ends on the white around it: the disc grows to hold it.
    double r = radius;
    draw([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(8), false);
        r = std::max(radius, double(drawing::textWidth(vb::Trim(label))) / 2 + 2);
    });
    circle(-3, x, y, r, colour);
    centred(x + labelDx, y + labelDy, label, labelColour);
}

void ElementValenceDiagram(int x, int y, int colour, int count, const QString& name) {
    circle(0, double(x), double(y), 30, 0);
    electronRing(x, y, count == 4 ? std::vector<int>{0, 90, 180, 270} : std::vector<int>{90}, colour, -6);
    chargedDisc(double(x), double(y), 8, 4, T("+") + values::NumberText(double(count), 0), 0, -6, 15);
    centred(double(x), double(y + 35), T("Valence electron diagram"), colour);
    centred(double(x), double(y + 45), T("for a ") + name + T(" atom."), colour);
}

void ValenceDiagram(int x, int y, int count, const QString& name) {
    circle(0, double(x), double(y), 30, 0);
    electronRing(x, y, valenceAngles(count), 12, -7);
    chargedDisc(double(x), double(y), 8, 4, T("+") + values::NumberText(double(count), 0), 0, -7, 15);
    centred(double(x), double(y + 35), T("Valence electron diagram."), 12);
    centred(double(x), double(y + 48), T("for a ") + name + T(" atom."), 12);
}

void CrystalAtom(int x, int y) {
    electronRing(x, y, {30, 120, 210, 300}, 12, -9);
    chargedDisc(double(x), double(y), 8, 4, T("+4"), 0, -8, 15);
}

void BondPairAtom(int x, int y) {
    chargedDisc(double(x), double(y), 8, 4, T("+4"), 0, -8, 15);
    const double fx = double(x), fy = double(y);
    circle(0, fx + 25, fy, 8, 0, 1, double(90 * kRadians), double(270 * kRadians));
    circle(0, fx, fy - 20, 8, 0, 1, double(180 * kRadians), double(360 * kRadians));
    circle(0, fx - 25, fy, 8, 0, 1, double(270 * kRadians), double(90 * kRadians));
    circle(0, fx, fy + 20, 8, 0, 1, double(kRadians), double(180 * kRadians));
    commands(fx - 8, fy - 20,
             T("c0 u25 br16 d25 br15 bd12 r25 bd16 l25 bl48 l25 bu16 r25 br17 bd25 d25 br16 u25"));
    chargedDisc(fx + 25, fy, 5, 12, T("-"), 1, -9, 15);
    chargedDisc(fx, fy - 20, 5, 12, T("-"), 1, -9, 15);
    chargedDisc(fx - 25, fy, 5, 12, T("-"), 1, -9, 15);
    chargedDisc(fx, fy + 20, 5, 12, T("-"), 1, -9, 15);
}

}  // namespace topics::supplies
