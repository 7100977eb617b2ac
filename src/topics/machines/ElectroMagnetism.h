// Magnetism: attraction and repulsion of bar magnets, the fields of a conductor, a coil and an electro-magnet,
// magnetic circuits, the force on a conductor, induction and self induction.
#pragma once

#include "topics/machines/MagnetismCommon.h"

#include <QPointer>
#include <array>

namespace topics::machines {

// The magnetic-circuit quantities of one drawing: flux density, permeability, reluctance (page 5: of the iron,
// the air gap and their total), ampere turns. A quotient whose divisor is 0 is not formed and stays 0.
struct MagneticCircuit {
    double density = 0;
    double permeability = 0;
    double ironPath = 0;  // the path through iron: the whole path less the air gap
    double ironReluctance = 0;
    double airReluctance = 0;
    double totalReluctance = 0;
    double ampereTurns = 0;
    // How many of the steps flux density, permeability, reluctance and ampere turns were worked before a division
    // failed (4 when all were).
    int worked = 0;
};
// The closed circuit, or with a 0.5 cm air gap of permeability 1 in its path (pathLength is the whole path, the gap
// included).
inline constexpr double kAirGap = 0.5;
MagneticCircuit magneticCircuit(double fluxLines, double pathLength, double fieldStrength, double coreArea, bool airGap);

// The force on N conductors, B x I x L x N with L in cm.
double conductorForce(double fluxDensity, double pathLength, double current, double conductors);

// Faraday's law with Lenz's sign, e = -turns x flux change / time: a rising flux induces a negative EMF, a falling
// one a positive; 0 for a zero time.
double inducedEmf(double fluxChange, double seconds, double turns);

class ElectroMagnetism : public KitWindow {
    Q_OBJECT
public:
    ElectroMagnetism();

    void TheoryButton() override;

    // True while the magnet's left letter shows "S": entry 0 MagnetA, entry 1 MagnetB.
    std::array<bool, 2> MagnetReversed{};
    // The window's two switches, kept across page set-ups: S1 closed, current off, magnet moving in, primary
    // current reducing or main current increasing by the page; the supply reversed.
    bool TriggerState = false;
    bool SupplyReversed = false;

    double PoleArea = 40;
    double Flux = 0.01;
    double FluxLines = 280000;
    double Turns = 280;
    double PathLength = 25;
    double FieldStrength = 14;
    double CoreArea = 20;
    double FluxDensity = 3;
    double CurrentValue = 10;
    double Conductors = 5;
    int MagnetPosition = 90;
    double ChangeTime = 0.003;
    double CoilResistance = 20;

    // The scattered iron filings of page 1, entries 1 to 500: a stroke from (FilingX, FilingY) by
    // (FilingDX, FilingDY).
    static constexpr int kFilings = 500;
    std::array<int, kFilings + 1> FilingX{}, FilingY{}, FilingDX{}, FilingDY{};

    // The two bar magnets of page 0, their pole letters Label1(0) to Label1(3) and name letters Label2(0), (1).
    QPointer<picture::PictureBox> MagnetA, MagnetB;
    std::array<QPointer<ClickLabel>, 4> Label1{};
    std::array<QPointer<QLabel>, 2> Label2{};
    void Label1_Click(int index);

    void Form_Load() override;

protected:
    std::span<const Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void AttractionRepulsionPage();
    void StraightConductorPage();
    void SingleCoilPage();
    void ElectroMagnetPage();
    void ClosedCircuitPage();
    void AirGapCircuitPage();
    void ConductorForcePage();
    void MagnetInductionPage();
    void ElectroInductionPage();
    void SelfInductionPage();

    void DrawFluxSymbol(int x, int y, int colour);
    int DrawFluxRateFraction(int x, int y, const QString& name, bool equals, int symbolY, int colour);
    void DrawCentreZeroMeter(double angle);
    void DrawCurrentCurves();
    void DrawSupplyBattery();
    void drawSecondaryCoil(bool inducedNorthLeft, int plusMarkOffset, double meterAngle);
    void drawSecondaryTurns();
    void drawSecondaryEnds();
    void circuitPage(bool airGap);

    // Turns a magnet round by its pole letters, without redrawing.
    void turnMagnet(int magnet);
    void placeMagnet(picture::PictureBox* magnet, double left, double top);
    void scatterFilings();
};

}  // namespace topics::machines
