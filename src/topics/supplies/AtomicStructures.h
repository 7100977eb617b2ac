// Atomic structure: the hydrogen atom, electron shells, the carbon, silicon, copper and germanium atoms with their
// orbits and valence electrons, the covalent bonds of a silicon crystal, and N-type and P-type material.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"
#include "topics/supplies/AtomDrawing.h"

namespace topics::supplies {

class AtomicStructures : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    AtomicStructures();

    // The material the doping page shows: 0 pure silicon, 1 N-type, 2 P-type. Only the page's button steps it;
    // it lasts while the window is closed and opened again.
    int MaterialMode = 0;
    // The nucleus particles, read from the fixed table text each time the window loads.
    NucleonTable Nucleons{};

    void Form_Load() override;
    // The shell legend of the element pages (the name is the element's, not drawn).
    void Resultshell(const QString& name, int k, int l, int m, int n);

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;

private:
    void HydrogenAtomPage();
    void ElectronShellsPage();
    // Pages 2 to 5: the nucleus, the orbits, the legend and the valence diagram of one element.
    void elementPage(int page);
    void CovalentBondsPage();
    void DopedMaterialsPage();
};

}  // namespace topics::supplies
