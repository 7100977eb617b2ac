// The atomic-structure window: the nucleus table, the orbits' electrons, the element pages drawn from them, the
// shell legend and the material the doping page steps through.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Drawing.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"
#include "topics/supplies/AtomicStructures.h"

#include <cmath>

using namespace topics::supplies;
using pagecheck::findText;

namespace {

AtomicStructures* openPage(int page) {
    return pagecheck::openPage<AtomicStructures>(QStringLiteral("AtomicStructures"), page);
}

// The filled discs of a radius drawn on a picture, in drawing order.
std::vector<const picture::DrawOp*> discs(const picture::PictureBox* p, double radius) {
    std::vector<const picture::DrawOp*> out;
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Circle && op.fillStyle == picture::FillSolid && std::fabs(op.radius - radius) < 1e-6)
            out.push_back(&op);
    return out;
}

int countColour(const std::vector<const picture::DrawOp*>& ops, int colourCode) {
    int n = 0;
    for (const auto* op : ops)
        if (op->fillColour == drawing::colourOf(colourCode)) ++n;
    return n;
}

}  // namespace

class TestAtomicStructures : public QObject {
    Q_OBJECT
private slots:
    void nucleonTable() {
        const NucleonTable t = parseNucleonTable(QString::fromUtf8(kNucleonTableText));
        QCOMPARE(QString::fromUtf8(kNucleonTableText).size(), 444);
        QCOMPARE(t[0], 0);
        for (int i = 127; i <= 130; ++i) QCOMPARE(t[size_t(i)], 0);
        const int first[] = {-5, 0, 1, 5, 0, 4, 0, -5, 1, 0, 5, 4, 5, 5, 1, 5, -5, 4};
        for (int i = 0; i < 18; ++i) QCOMPARE(t[size_t(i + 1)], first[i]);
        QCOMPARE(t[124], 10);
        QCOMPARE(t[125], 10);
        QCOMPARE(t[126], 4);
        int red = 0;
        for (int k = 1; k <= 42; ++k) {
            const int dx = t[size_t(3 * k - 2)], dy = t[size_t(3 * k - 1)], colour = t[size_t(3 * k)];
            QVERIFY(dx >= -20 && dx <= 20);
            QVERIFY(dy >= -13 && dy <= 13);
            QVERIFY(colour == 1 || colour == 4);
            if (k <= 12 && colour == 4) ++red;
        }
        QCOMPARE(red, 6);
    }

    // The protons (red) among the nucleons an element page draws: as many as the atom's electrons.
    void nucleusProtons_data() {
        QTest::addColumn<int>("nucleons");
        QTest::addColumn<int>("protons");
        QTest::newRow("carbon: 6 protons, 6 neutrons") << 12 << 6;
        QTest::newRow("silicon: 14 protons, 14 neutrons, where 13 were drawn") << 28 << 14;
    }
    void nucleusProtons() {
        QFETCH(int, nucleons);
        QFETCH(int, protons);
        const NucleonTable t = parseNucleonTable(QString::fromUtf8(kNucleonTableText));
        int red = 0;
        for (int k = 1; k <= nucleons; ++k)
            if (t[size_t(3 * k)] == 4) ++red;
        QCOMPARE(red, protons);
    }

    void orbitElectrons_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("angles");
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("two") << 2 << QList<int>{1, 181};
        QTest::newRow("four, ten degrees further each") << 4 << QList<int>{1, 101, 201, 301};
        QTest::newRow("eight") << 8 << QList<int>{1, 46, 91, 136, 181, 226, 271, 316};
        QList<int> eighteen;
        for (int a = 1; a <= 341; a += 20) eighteen << a;
        QTest::newRow("eighteen") << 18 << eighteen;
        QTest::newRow("none") << 0 << QList<int>{};
    }
    void orbitElectrons() {
        QFETCH(int, count);
        QFETCH(QList<int>, angles);
        const std::vector<int> got = orbitElectronAngles(count);
        QCOMPARE(QList<int>(got.begin(), got.end()), angles);
    }

    void elementPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("particles");
        QTest::addColumn<QList<int>>("electronsByColour");  // K green, L light blue, M light red, N magenta
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("total");
        QTest::newRow("carbon") << 2 << "Carbon Atom." << 12 << QList<int>{2, 4, 0, 0}
                                << QStringList{"K -  2", "L -  4"} << QStringList{"M -  0", "N -  0"}
                                << "6 electrons in orbit";
        QTest::newRow("silicon") << 3 << "Silicon Atom." << 28 << QList<int>{2, 8, 4, 0}
                                 << QStringList{"K -  2", "L -  8", "M -  4"} << QStringList{"N -  0"}
                                 << "14 electrons in orbit";
        QTest::newRow("copper") << 4 << "Copper Atom." << 35 << QList<int>{2, 8, 18, 1}
                                << QStringList{"K -  2", "L -  8", "M -  18", "N -  1"} << QStringList{}
                                << "29 electrons in orbit";
        QTest::newRow("germanium") << 5 << "Germanium Atom." << 42 << QList<int>{2, 8, 18, 4}
                                   << QStringList{"M -  18", "N -  4"} << QStringList{} << "32 electrons in orbit";
    }
    void elementPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(int, particles);
        QFETCH(QList<int>, electronsByColour);
        QFETCH(QStringList, legend);
        QFETCH(QStringList, absent);
        QFETCH(QString, total);
        testsupport::ShellFixture fx(true);
        AtomicStructures* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("ATOMIC STRUCTURES:   ") + title);
        // The nucleus: discs of radius 5 about (220, 138), red and blue only; carbon's are six of each.
        int nucleus = 0, red = 0;
        for (const auto* op : discs(w->Picture1, 5)) {
            const double dx = op->p1.x() - 220, dy = op->p1.y() / 1.28 - 138;
            if (std::fabs(dx) > 20 || std::fabs(dy) > 13.5) continue;
            if (op->fillColour == drawing::colourOf(4)) ++red;
            else QCOMPARE(op->fillColour, drawing::colourOf(1));
            ++nucleus;
        }
        QCOMPARE(nucleus, particles);
        if (page == 2) QCOMPARE(red, 6);
        // The orbit electrons: dots of radius 3 in their shell's colour.
        const auto dots = discs(w->Picture1, 3);
        const int colours[] = {2, 9, 12, 5};
        int all = 0;
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(countColour(dots, colours[s]), electronsByColour[s]);
            all += electronsByColour[s];
        }
        QCOMPARE(int(dots.size()), all);
        for (const QString& t : legend) VERIFY_SHOWS(w->Picture1, t);
        for (const QString& t : absent) QVERIFY(!findText(w->Picture1, t));
        VERIFY_SHOWS(w->Picture1, total);
        QCOMPARE(shell::ToolbarMask(1), 7);
    }

    void firstOrbitElectronSitsAtOneDegree() {
        testsupport::ShellFixture fx(true);
        AtomicStructures* w = openPage(2);
        const auto dots = discs(w->Picture1, 3);
        QVERIFY(!dots.empty());
        // Carbon's K orbit (tilt 75, 75 by 30): 1 degree round from the right, sheared by the tilt.
        const double x = 75 * std::cos(0.017453292), y = 30 * std::sin(0.017453292);
        const double k = std::tan(75 * 0.017453292) / 5;
        QCOMPARE(dots[0]->p1.x(), std::round(220 + x));
        const double row = std::round(std::round(1.28 * (135 + y - k * x)) / 1.28);
        QVERIFY(std::fabs(dots[0]->p1.y() - row * 1.28) < 1e-3);
        QCOMPARE(dots[0]->fillColour, drawing::colourOf(2));
    }

    void copperValenceElectronOnTop() {
        testsupport::ShellFixture fx(true);
        AtomicStructures* w = openPage(4);
        // The valence diagram at (100, 250): one electron of radius 5 at the top of its circle of radius 30.
        const auto electrons = discs(w->Picture1, 5);
        int found = 0;
        for (const auto* op : electrons)
            if (op->fillColour == drawing::colourOf(5)) {
                ++found;
                QCOMPARE(op->p1.x(), 100.0);
                QVERIFY(std::fabs(op->p1.y() - (250 * 1.28 - 30)) < 1);
            }
        QCOMPARE(found, 1);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("+1"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("for a Copper atom."));
    }

    void hydrogenPageIsShifted() {
        testsupport::ShellFixture fx(true);
        AtomicStructures* w = openPage(0);
        const picture::DrawOp* t = findText(w->Picture1, QStringLiteral("The electron is in the 'K' shell."));
        QVERIFY(t);
        QCOMPARE(t->p1.x(), 410.0);
        QVERIFY(t->underline);
        QVERIFY(findText(w->Picture1, QStringLiteral("1 Proton")));
        QCOMPARE(drawing::XOffset, 0);
        QCOMPARE(drawing::YScale, 1.28);
        QVERIFY(w->Panel3D1->isHidden());
        QVERIFY(w->SSPanel1->isHidden());
    }

    void crystalCirclesBeforeAtoms() {
        testsupport::ShellFixture fx(true);
        AtomicStructures* w = openPage(6);
        QCOMPARE(w->Caption(), QStringLiteral("ATOMIC STRUCTURES:   Silicon Crystal Covalent Bonds."));
        const auto& log = w->Picture1->drawLog();
        int paths = 0, lastPath = -1, firstAtom = -1;
        for (int i = 0; i < int(log.size()); ++i) {
            const picture::DrawOp& op = log[size_t(i)];
            if (op.kind == picture::DrawOp::Circle && op.radius == 30 && op.style == picture::Dot) {
                ++paths;
                lastPath = i;
            }
            if (firstAtom < 0 && op.kind == picture::DrawOp::Text && op.text == QStringLiteral("+4") && op.p1.x() > 200)
                firstAtom = i;
        }
        QCOMPARE(paths, 54);
        QVERIFY(lastPath < firstAtom);
        // Scale 1: the lattice's first circle is where its coordinates say.
        QCOMPARE(int(pagecheck::texts(w->Picture1).count(QStringLiteral("+4"))), 54 + 2);
    }

    void materialModeCycles() {
        testsupport::ShellFixture fx(true);
        AtomicStructures* w = openPage(7);
        QVERIFY(w);
        QVERIFY(!w->Panel3D1->isHidden());
        QVERIFY(!w->SSPanel1->isHidden());
        QCOMPARE(w->SSPanel1->text(), w->Caption());
        QPushButton* b = w->trigger(0);
        QVERIFY(b && !b->isHidden());
        QVERIFY(!w->trigger(1) || w->trigger(1)->isHidden());
        QCOMPARE(b->text(), QStringLiteral("N-type"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Pure Silicon Crystal"));
        QVERIFY(!findText(w->Picture1, QStringLiteral("Donor impurity")));
        const struct {
            int mode;
            const char *caption, *title, *kind, *impurity, *core;
        } steps[] = {{1, "P-type", "N-Type", "Donor impurity", "pentavalent atom.", "+5"},
                     // A trivalent atom accepts an electron: an acceptor, not a donor.
                     {2, "Silicon crystal", "P-Type", "Acceptor impurity", "trivalent atom.", "+3"},
                     {0, "N-type", "Pure Silicon Crystal", nullptr, nullptr, nullptr}};
        for (const auto& s : steps) {
            b->click();
            QCOMPARE(w->MaterialMode, s.mode);
            QCOMPARE(b->text(), QString::fromUtf8(s.caption));
            VERIFY_SHOWS(w->Picture1, QString::fromUtf8(s.title));
            if (s.impurity) {
                VERIFY_SHOWS(w->Picture1, QString::fromUtf8(s.kind));
                QCOMPARE(findText(w->Picture1, QStringLiteral("Donor impurity")) != nullptr, s.mode == 1);
                VERIFY_SHOWS(w->Picture1, QString::fromUtf8(s.impurity));
                VERIFY_SHOWS(w->Picture1, QString::fromUtf8(s.core));
            }
        }
        // The mode lasts across pages, redraws, and closing and opening the window again.
        b->click();
        w->Form_Resize();
        QCOMPARE(w->MaterialMode, 1);
        AtomicStructures* other = openPage(3);
        QCOMPARE(other, w);
        QVERIFY(w->Panel3D1->isHidden());
        QVERIFY(w->SSPanel1->isHidden());
        w->unload();
        w = openPage(7);
        QCOMPARE(w->MaterialMode, 1);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("P-type"));
        QCOMPARE(shell::ToolbarMask(1), 7);
    }

    void theoryNotes() {
        testsupport::ShellFixture fx(true);
        for (int page = 0; page < 8; ++page) {
            AtomicStructures* w = openPage(page);
            w->TheoryButton();
            QVERIFY(!shell::TheoryText1.isEmpty());
            QVERIFY(!shell::TheoryText3.isEmpty());
        }
        // Pure silicon conducts a little at room temperature: only at absolute zero is it an insulator.
        openPage(7)->TheoryButton();
        QVERIFY(shell::TheoryText1.startsWith(QStringLiteral("Pure silicon is a very poor conductor, with only a few free electrons at room temperature.")));
        // The number of protons decides the element; pure silicon is no insulator either on the silicon page.
        openPage(0)->TheoryButton();
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("The number of protons an atom has (its atomic number)")));
        QVERIFY(!shell::TheoryText2.contains(QStringLiteral("number of electrons an atom has decides")));
        // Gases, liquids and glasses are made of atoms too, with no lattice.
        QVERIFY(shell::TheoryText1.startsWith(QStringLiteral("All matter is made of atoms; in a crystalline solid")));
        openPage(3)->TheoryButton();
        QVERIFY(shell::TheoryText1.startsWith(QStringLiteral("Pure silicon is crystalline and a very poor conductor")));
        openPage(6)->TheoryButton();
        QVERIFY(shell::TheoryText4.startsWith(QStringLiteral("Both silicon and germanium at absolute zero temperature (-273\u00b0C) will become perfect insulators")));
    }
};

VOLTARUNE_TEST_CLASS(TestAtomicStructures)
#include "test_atoms.moc"
