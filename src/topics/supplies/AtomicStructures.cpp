// Atomic structure: pictures of atoms, their shells and valence electrons, a silicon crystal and doped material.
#include "topics/supplies/AtomicStructures.h"
#include "values/Constants.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"

#include <QPushButton>

namespace topics::supplies {

using namespace kit;

namespace {

constexpr int kTopicNumber = 1;
constexpr int kDopingPage = 7;

QString T(const char* s) {
    return QString::fromUtf8(s);
}

Page picturePage(const char* title, int xOffset = 0, double yScale = 1.28, Triggers triggers = kNoTriggers) {
    return {.title = title, .tools = kPlainTools, .triggers = triggers, .xOffset = xOffset, .yScale = yScale};
}

const Page kPageTable[] = {
    picturePage("Hydrogen Atom.", 60),
    picturePage("Electron Shells."),
    picturePage("Carbon Atom."),
    picturePage("Silicon Atom."),
    picturePage("Copper Atom."),
    picturePage("Germanium Atom."),
    picturePage("Silicon Crystal Covalent Bonds.", 0, 1),
    picturePage("P-type and N-type materials.", 0, 1, Triggers{kShown}),
};

struct Orbit {
    double tilt;
    int a, b, electrons, colour;
};

struct Element {
    int nucleus;  // table entries: three per particle
    std::vector<Orbit> orbits;
    int k, l, m, n;
    int valenceColour, valenceCount;
    const char* name;
};

// The element pages 2 to 5; the shell colours are K green, L light blue, M light red, N magenta everywhere.
const Element kElements[] = {
    {36, {{75, 75, 30, 2, 2}, {120, 115, 30, 4, 9}}, 2, 4, 0, 0, 9, 4, "Carbon"},
    {84, {{75, 75, 30, 2, 2}, {120, 115, 30, 8, 9}, {205, 145, 30, 4, 12}}, 2, 8, 4, 0, 12, 4, "Silicon"},
    {105,
     {{75, 75, 30, 2, 2}, {120, 115, 30, 8, 9}, {205, 145, 30, 18, 12}, {100, 80, 45, 1, 5}},
     2, 8, 18, 1, 5, 1, "Copper"},
    {126,
     {{75, 75, 30, 2, 2}, {120, 115, 30, 8, 9}, {205, 145, 30, 18, 12}, {100, 80, 45, 4, 5}},
     2, 8, 18, 4, 5, 4, "Germanium"},
};

const kit::TheoryNotes kTheory[] = {
    {"All matter is made of atoms; in a crystalline solid such as a metal they are arranged in a three-dimensional "
     "lattice. An atom has a central nucleus of protons and neutrons, orbited by electrons.",
     "Hydrogen is the simplest atom: one proton and one electron. The number of protons an atom has (its atomic "
     "number) decides what element it is. Each orbit is called a shell, and the shells are lettered K, L, M and N outwards from the "
     "nucleus.",
     "Electrons carry a negative charge and protons a positive charge. A neutral atom has equal numbers of each, so "
     "the charges balance.",
     "When an electron is forced out of its orbit the atom is left positive, and it pulls an electron from its "
     "neighbour, which in turn takes one from the next. This movement of electrons from atom to atom is the "
     "principle of electric current (electron flow)."},
    {"The atom can be drawn as a set of concentric 'shells', K, L, M and N, each holding its own number of "
     "electrons.",
     "The nucleus holds a number of protons equal to the number of electrons, so the atom is in its neutral state.",
     "The electrons are held in their shells by electrostatic attraction to the nucleus. Electrons in the outer "
     "shell are held less firmly, and it is these that provide the current.",
     nullptr},
    {"An electric current is a movement of 'free electrons' towards a positive potential.",
     "Carbon is non-metallic, yet a carbon rod (graphite) conducts electricity. Carbon is used to make resistors.",
     "Only the outer 'valence electrons' take part in conduction, so the atom can be simplified to a diagram of its "
     "valence electrons alone.",
     nullptr},
    {"Pure silicon is crystalline and a very poor conductor: at room temperature it has very few free electrons "
     "(as silica, in glass, it is an insulator).",
     "Silicon semiconductors are made by adding a tiny amount of impurity, which gives either extra free electrons "
     "or a deficiency of electrons.",
     "Extra electrons give a current of electrons; a deficiency gives a current carried by 'holes'. This is the "
     "basis of diodes and transistors.",
     nullptr},
    {"Copper is a good and cheap conductor, used for cables and printed-circuit tracks. Its single outer electron is "
     "easily pulled away from the atom.",
     "Outer electrons that are only weakly bound are 'free electrons'. Heat or radiation can move them, which is "
     "heard and seen as electrical noise.",
     "Influencing the flow of electrons is put to use in a transformer, whose secondary voltage is proportional to "
     "its turns ratio.",
     nullptr},
    {"Germanium is a poor conductor. Germanium semiconductors are doped to make 'N' or 'P' type material.",
     "Germanium diodes are still used as detectors in radio receivers because of their lower forward voltage "
     "(0.2V).",
     "The number of current carriers rises with temperature, so the current rises and heats the device further: "
     "'thermal runaway'.",
     "Without protection, such as negative feedback, thermal runaway destroys the device."},
    {"The atoms of a crystal are packed so closely that neighbours share their valence electrons: a covalent bond. "
     "Each atom's four valence electrons appear as eight, shared with its four neighbours.",
     "The pull of the shared electron pairs holds the crystal together.",
     "The dotted circles mark the paths of the shared electrons. The second picture is a two-dimensional view of "
     "the pairing.",
     "Both silicon and germanium at absolute zero temperature (-273\xc2\xb0"
     "C) will become perfect insulators. At "
     "room temperature some bonds break and free electrons appear."},
    {"Pure silicon is a very poor conductor, with only a few free electrons at room temperature. Doping it with an impurity that adds an electron gives N-type material; one "
     "that leaves an electron deficiency gives P-type material.",
     "N-type: pentavalent impurities (phosphorus, arsenic, antimony) give free electrons, which are the majority "
     "carriers.",
     "P-type: trivalent impurities (indium, boron, aluminium) give holes, which are the majority carriers. The "
     "impurity is called an acceptor atom.",
     "A voltage across doped material moves its carriers, but a single piece is only a resistance: a useful device "
     "needs both types joined together."},
};

}  // namespace

AtomicStructures::AtomicStructures()
    : TheoryTableWindow({.name = "AtomicStructures",
                         .topicNumber = kTopicNumber,
                         .heading = "ATOMIC STRUCTURES",
                         .triggers = 3,
                         .clearsCalcbox = false},
                        kit::Entry::AsEntered) {}

std::span<const Page> AtomicStructures::pages() const {
    return kPageTable;
}

std::span<const kit::TheoryNotes> AtomicStructures::theory() const {
    return kTheory;
}

void AtomicStructures::Form_Load() {
    Nucleons = parseNucleonTable(T(kNucleonTableText));
    TheoryTableWindow::Form_Load();
}

void AtomicStructures::setUpPage(int page) {
    if (Panel3D1) Panel3D1->setVisible(page == kDopingPage);
}

void AtomicStructures::Trigger_Click(int) {
    MaterialMode = MaterialMode >= 2 ? 0 : MaterialMode + 1;
    results();
}

void AtomicStructures::Resultshell(const QString&, int k, int l, int m, int n) {
    drawShellLegend(k, l, m, n);
}

void AtomicStructures::drawPage(int page) {
    switch (page) {
        case 0:
            HydrogenAtomPage();
            break;
        case 1:
            ElectronShellsPage();
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            elementPage(page);
            break;
        case 6:
            CovalentBondsPage();
            break;
        case kDopingPage:
            DopedMaterialsPage();
            break;
        default:
            break;
    }
}

void AtomicStructures::HydrogenAtomPage() {
    captionPage();
    text(350, 290, T("The electron is in the 'K' shell."), 1, 8, true, 1);
    circle(-2, 220, 118, 10, 2, 0.35);
    circle(-2, 220, 118, 4, 4, 0.35);
    constexpr double rad = values::kRadiansPerDegree;
    for (int i = 1; i <= 351; i += 10) circle(0, 220, 118, 115, 8, 0.35, double(i) * rad, double(i + 5) * rad);
    circle(-2, 290, 93, 4, 12, 0.5);
    text(390, 55, T("Single electron in orbit"), 12);
    commands(300, 90, T("c12 m+80,-27 "));
    int x = 300;
    x += text(x, 200, T("Nucleus "), 2) + 5;
    x += text(x, 200, T("containing "), 8) + 5;
    text(x, 200, T("1 Proton"), 4);
    commands(220, 130, T("c2 m+90,+65 "));
}

void AtomicStructures::ElectronShellsPage() {
    captionPage();
    circle(-2, 275, 138, 140, 1);
    circle(-2, 275, 138, 10, 12);
    for (int r : {40, 65, 90, 115}) circle(0, 275, 138, double(r), 11);
    box(0, 295, 130, 110, 17, 1, drawing::kFilledBox);
    text(307, 132, T("K"), 14, 10, true);
    text(335, 132, T("L"), 14, 10, true);
    text(360, 132, T("M"), 14, 10, true);
    text(387, 132, T("N"), 14, 10, true);
    commands(270, 148, T("c12 m-60,+100"));
    text(180, 248, T("Nucleus"), 12);
    commands(330, 180, T("c11 m+60,+60"));
    box(0, 370, 247, 105, 15, 1, drawing::kFilledBox);
    text(380, 248, T("Electron shells."), 11);
}

void AtomicStructures::elementPage(int page) {
    captionPage();
    const Element& e = kElements[size_t(page - 2)];
    DrawNucleus(Nucleons, e.nucleus);
    for (const Orbit& o : e.orbits) DrawOrbit(o.tilt, o.a, o.b, o.electrons, o.colour);
    Resultshell(T(e.name), e.k, e.l, e.m, e.n);
    ElementValenceDiagram(100, 250, e.valenceColour, e.valenceCount, T(e.name));
}

void AtomicStructures::CovalentBondsPage() {
    captionPage();
    ValenceDiagram(100, 75, 4, T("silicon"));
    // Every electron path first, so no circle is drawn over an electron.
    for (int x = 250; x <= 650; x += 50)
        for (int y = 70; y <= 320; y += 50) circle(2, double(x), double(y), 30, 7);
    for (int x = 250; x <= 650; x += 50)
        for (int y = 70; y <= 320; y += 50) CrystalAtom(x, y);
    BondPairAtom(100, 220);
    chargedDisc(145, 220, 5, 12, T("-"), 1, -8, 15);
    chargedDisc(100, 180, 5, 12, T("-"), 1, -8, 15);
    chargedDisc(54, 220, 5, 12, T("-"), 1, -8, 15);
    chargedDisc(100, 260, 5, 12, T("-"), 1, -8, 15);
    centredText(100, 293, T("Alternative representation"), 0);
    centredText(100, 306, T("showing electron pairing as"), 0);
    centredText(100, 319, T("covalent bonding takes place."), 0);
}

void AtomicStructures::DopedMaterialsPage() {
    captionPage();
    const int mode = MaterialMode;
    if (mode == 1 || mode == 2) {
        const bool n = mode == 1;
        const int colour = n ? 11 : 14;
        circle(-2, 400, 220, 40, colour);
        // A pentavalent atom gives an electron (a donor); a trivalent one takes one, leaving a hole (an acceptor).
        text(590, 90, n ? T("Donor impurity ") : T("Acceptor impurity "), 0);
        text(590, 105, n ? T("pentavalent atom.") : T("trivalent atom."), 0);
        line(0, 580, 105, -150, 100, 0);
        text(30, 180, n ? T("n-type semiconductor material") : T("p-type semiconductor material"), 0, 8, false, 1);
        box(0, 70, 210, 80, 60, colour, drawing::kFilledBox);
        text(90, 290, T("+          -"), 0);
        commands(70, 240, T("C0 l20 D70 R55 U15 D30 U15 BR10 U10 D20 U10 R55 U70 l20"));
        const int columnX = n ? 137 : 78, columnY = n ? 213 : 212, gridX = n ? 77 : 89;
        const QString column = n ? T("+") : T("-"), grid = n ? T("-") : T("+");
        for (int row = 0; row < 5; ++row) {
            text(columnX, columnY + 10 * row, column, 4);
            for (int c = 0; c < 6; ++c) text(gridX + 10 * c, 213 + 10 * row, grid, 5);
        }
        if (n) {
            text(30, 330, T("electrons are majority carriers"), 0, 7);
            text(30, 345, T("pulled to the left by (+) potential"), 0, 7);
            text(30, 360, T("holes to the right by (-) potential."), 0, 7);
        } else {
            text(30, 330, T("holes are majority carriers"), 0, 7);
            text(20, 345, T("attracted to the right by (-) potential"), 0, 7);
            text(20, 360, T("electrons to the left by (+) potential."), 0, 7);
        }
    }
    for (int x = 250; x <= 550; x += 75)
        for (int y = 70; y <= 295; y += 75) BondPairAtom(x, y);
    // The legend row.
    chargedDisc(250, 370, 8, 4, T("+4"), 0, -7, 15);
    centredText(250, 382, T("atom nucleus"), 4);
    chargedDisc(400, 370, 5, 12, T("-"), 0, -8, 15);
    centredText(400, 382, T("electron"), 12);
    chargedDisc(563, 370, 5, 12, T("-"), 1, -8, 15);
    chargedDisc(537, 370, 5, 12, T("-"), 1, -8, 15);
    constexpr double rad = values::kRadiansPerDegree;
    circle(0, 537, 370, 8, 0, 1, 90 * rad, 270 * rad);
    circle(0, 563, 370, 8, 0, 1, 270 * rad, 90 * rad);
    commands(537, 362, T("c0 r26 bd16 l28"));
    centredText(550, 382, T("covalent bond"), 0);

    static const char* const kCaptions[] = {"N-type", "P-type", "Silicon crystal"};
    static const char* const kTitles[] = {"Pure Silicon Crystal", "N-Type", "P-Type"};
    if (QPushButton* b = trigger(0)) b->setText(T(kCaptions[mode]));
    text(20, 15, T(kTitles[mode]), 9, 8, false, 1);
    if (mode == 0) {
        ValenceDiagram(100, 75, 4, T("silicon"));
    } else if (mode == 1) {
        ValenceDiagram(100, 75, 5, T("pentavalent"));
        chargedDisc(400, 220, 8, 9, T("+5"), 0, -7, 15);
        chargedDisc(420, 240, 5, 13, T("-"), 1, -8, 15);
    } else {
        ValenceDiagram(100, 75, 3, T("trivalent"));
        chargedDisc(400, 220, 8, 10, T("+3"), 0, -7, 9);
        circle(-2, 400, 240, 5, 14);
    }
}

}  // namespace topics::supplies
