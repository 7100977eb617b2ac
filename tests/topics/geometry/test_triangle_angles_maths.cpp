// The mathematics triangle angles window: opened by name at a stored page, its default results, what it draws
// differently from the triangle angles window over the same pages, and its random pages under a scripted source.
#include <QtTest>
#include "support/PageChecks.h"
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "pagedump/LayoutCheck.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/geometry/TriangleAngles.h"
#include "topics/geometry/TriangleAnglesMaths.h"

#include <vector>

using namespace pagecheck;
using topics::geometry::RandomSource;
using topics::geometry::TriangleAngles;
using topics::geometry::TriangleAnglesMaths;

namespace {

// The topic number that the stored page and the toolbar mask are looked up under; the rows further
// down pair the same 135 with this window's name.
constexpr int kTopic = 135;

// Ties the window's name to its topic number so that a test gives only the page. Callers check the
// result for null before using it.
TriangleAnglesMaths* open(int page) {
    return openNamed<TriangleAnglesMaths>(QStringLiteral("TriangleAnglesMaths"), kTopic, page);
}

using pagecheck::u;

// The first dotted line from start.
const picture::DrawOp* dottedFrom(const picture::PictureBox* p, QPointF start) {
    // Only the line's first point is compared, so a dotted line that merely ends at start does not
    // match. The result points into the box's draw log, so use it before anything is drawn again.
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Line && op.style == picture::Dot && op.p1 == start) return &op;
    // Null means that no dotted line starts there; the caller has to check before reading the
    // colour.
    return nullptr;
}

// The printed width of a text as the picture drew it.
double widthOf(picture::PictureBox* p, const picture::DrawOp& op) {
    // TextWidth measures in the box's current font, which may have changed since the text was
    // drawn, so the font recorded with the text is put back first. The box keeps that font
    // afterwards.
    p->FontName = op.fontName;
    p->FontSize = op.fontSize;
    p->FontBold = op.bold;
    return p->TextWidth(op.text);
}

// Counts the non-empty ones among the four shared theory texts, giving 0 to 4. They are globals of
// the shell, so the count describes a window only after its TheoryButton has run.
int filledParagraphs() {
    int n = 0;
    for (const QString* t : {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4})
        n += t->isEmpty() ? 0 : 1;
    return n;
}

// A random source that hands out its values in turn, from the start again when they run out, and counts them.
struct Script {
    // Must hold at least one value, because its size is the divisor that wraps the index.
    std::vector<double> values;
    // Counts every number handed out and is not reset on wrapping: with three values, the fourth
    // call returns values[0] and leaves taken at 4. The tests read it as the total number of
    // draws.
    size_t taken = 0;
    RandomSource source() {
        // The first callable captures this, so the Script has to outlive every use of the source.
        // The second does nothing, so calling it cannot move the script's position.
        return {[this] { return values[taken++ % values.size()]; }, [] {}};
    }
};

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The column names and types there must match the QFETCH lines.
class TestTriangleAnglesMaths : public QObject {
    Q_OBJECT
private slots:
    // Page 0 as the window opens by its name, the others with their page stored first.
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("triggers");
        // Bit 8 of the mask stands for the calculations button: 15 includes it and 7 does not. The
        // rows with 7 therefore expect no calculation texts.
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<QString>("firstNote");
        QTest::newRow("interior") << 0 << "Triangle Interior Angles." << QStringList{"New Angles"} << 15
                                  << QStringList{u("3 sided polygon angles added = 180°")} << QStringList{}
                                  << "A triangle is a three sided polygon.";
        QTest::newRow("congruent") << 1 << "Congruent Triangles." << QStringList{"New Angles"} << 7
                                   << QStringList{"Triangles with the same size and shape.", "A is congruent ("}
                                   << QStringList{} << "Congruent means consistent or the same as.";
        QTest::newRow("quadrilateral") << 2 << "Quadrilateral Interior Angles." << QStringList{"New Angles"} << 15
                                       << QStringList{u("4 sided polygon angles added = 360°")} << QStringList{}
                                       << "A quadrilateral is a four sided shape, quad meaning four.";
        QTest::newRow("exterior") << 3 << "Exterior Angles." << QStringList{"New Angles"} << 15
                                  << QStringList{"Internal.", "External.", u("Total external angles = 360°")}
                                  << QStringList{}
                                  << "To measure exterior angles it is necessary to extend the lines "
                                     "which make up the sides of a triangle.";
        // The two calculations check each other: eight angles of 135° make 1080°, and a triangle
        // with two halves of such an angle, 67.5° each, and 45° at the centre makes 180°.
        QTest::newRow("octagon") << 4 << "Octagonal Angles." << QStringList{"Maximise", "Minimise"} << 15
                                 << QStringList{u("Each octagon internal angle = 135°"), "Internal angle."}
                                 << QStringList{u("Octagon interior angles = 135°  × 8 sides = 1080°"),
                                                u("Sum of internal angles = 67.5° ×  2  + 45° = 180°")}
                                 << "An octagon is an eight sided figure.";
        // The empty trigger list is itself an expectation: no trigger may be enabled on this page.
        QTest::newRow("locus") << 5 << "Locus or Loci." << QStringList{} << 7
                               << QStringList{"A", "B", "Locus", "object equidistant between two fixed points."}
                               << QStringList{}
                               << "A locus (plural loci) is the path of all the points that obey a rule: here the path "
                                  "of a moving object that stays the same distance from two fixed points.";
        // The labels follow the default factor, 50 × 3 = 150. The empty last column makes the test
        // skip the wording of the first note, while the number of paragraphs is still checked.
        QTest::newRow("enlargement") << 6 << "Enlargement." << QStringList{"Scale UP", "Scale DOWN"} << 7
                                     << QStringList{"Scale factor = 3", "Object.", "Image.", "50", "150"}
                                     << QStringList{} << "";
        // The image's figures are three times the object's: 62.50 × 3 = 187.50 and 60 × 3 = 180.
        // The minus sign appears only in the factor.
        QTest::newRow("negative scale factor")
            << 7 << "Negative Scale Factor." << QStringList{"Scale UP", "Scale DOWN"} << 15
            << QStringList{"Scale factor = (-3)", "Distance d1 = 62.50 cm", "Distance d2 = 187.50 cm", "60", "180"}
            << QStringList{"187.50", "62.50", "= -3"}
            << "Apply a negative scale factor and the image turns upside down.";
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, triggers);
        QFETCH(int, mask);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(QString, firstNote);
        testsupport::ShellFixture fx(true);
        TriangleAnglesMaths* w = open(page);
        QVERIFY(w);
        // The caption is a fixed prefix, with three spaces after the colon, followed by the page's
        // title.
        QCOMPARE(w->Caption(), QStringLiteral("TRIANGLE ANGLES:   ") + title);
        QCOMPARE(w->HeadingText, QStringLiteral("TRIANGLE ANGLES"));
        QCOMPARE(shell::TopicPage(kTopic), page);
        QCOMPARE(shell::ToolbarMask(kTopic), mask);
        QCOMPARE(enabledTriggers(w), triggers);
        QVERIFY(visibleButtons(w).isEmpty());
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        // An empty list asks for no text and so proves nothing about the box; the comparison after
        // it covers those pages by requiring the box to be empty exactly when bit 8 is clear.
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        // Every page with the calculations button writes its calculation.
        QCOMPARE(texts(w->Calcbox).isEmpty(), (mask & 8) == 0);
        // Of these pages, only the locus page shows the icon and gives the picture a tooltip.
        QCOMPARE(!w->Picture2->isHidden(), page == 5);
        QCOMPARE(w->Picture1->ToolTipText().isEmpty(), page != 5);
        // These starting values are expected on every page, including those that do not draw from
        // them.
        QCOMPARE(int(w->OctagonSize), 100);
        QCOMPARE(w->ObjectLeft, 300.0);
        QCOMPARE(w->ObjectTop, 85.0);
        QCOMPARE(int(w->ScaleFactor), 3);
        QVERIFY(fx.boxes.empty());

        // Fills the shared theory texts and the theory window, so it has to come before the checks
        // below.
        w->TheoryButton();
        if (!firstNote.isEmpty()) QCOMPARE(shell::TheoryText1, firstNote);
        QCOMPARE(filledParagraphs(), 2);
        QCOMPARE(shell::theoryWindow()->Caption(), w->Caption());
    }

    // Both windows over the same pages: only the topic number, the calculations' height, the notes, the locus
    // page's icon, the octagon's multiplication sign and the scale-factor pages' rays, image
    // labels and distance unit differ.
    void differencesFromTriangleAngles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("page");
        // Several columns have a value that switches their check off: 0 for the height and the ray
        // colour, an empty probe, and a negative icon top. Every row still has to supply all the
        // columns.
        QTest::addColumn<int>("calcboxHeight");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("inCalcbox");
        QTest::addColumn<QPointF>("at");
        // Tells which end of the probe text the x in "at" refers to: true for its right end, false
        // for its left.
        QTest::addColumn<bool>("endsAtX");
        QTest::addColumn<QPointF>("rayStart");
        QTest::addColumn<int>("rayColour");
        QTest::addColumn<double>("iconTop");
        const QString a = QStringLiteral("TriangleAngles"), m = QStringLiteral("TriangleAnglesMaths");
        const QPointF none(-1, -1);
        // One pass for each window gives two rows per page, sixteen in all. Values that are the
        // same for both are written once, and the maths flag picks between those that differ.
        for (const auto& [w, topic, height] : {std::tuple{a, 56, 148}, std::tuple{m, 135, 134}}) {
            const bool maths = w == m;
            // The window's name in front keeps the row names distinct, since both passes use the
            // same page names.
            const QByteArray tag = w.toUtf8() + ' ';
            QTest::newRow(tag + "interior") << w << topic << 0 << height << (maths ? 2 : 4) << QString() << false
                                            << none << false << none << 0 << -1.0;
            QTest::newRow(tag + "congruent")
                << w << topic << 1 << 0 << (maths ? 2 : 3) << QString() << false << none << false << none << 0 << -1.0;
            QTest::newRow(tag + "quadrilateral") << w << topic << 2 << height << (maths ? 2 : 4) << QString() << false
                                                 << none << false << none << 0 << -1.0;
            // On this page both windows have the same calculations height, 167, instead of the 148
            // or 134 used on their other pages with a height check.
            QTest::newRow(tag + "exterior")
                << w << topic << 3 << 167 << 2 << QString() << false << none << false << none << 0 << -1.0;
            QTest::newRow(tag + "octagon") << w << topic << 4 << height << 2
                                           << (maths ? u("Octagon interior angles = 135°  × 8 sides = 1080°")
                                                     : u("Octagon interior angles = 135°  *  8 sides = 1080°"))
                                           << true << QPointF(10, 25) << false << none << 0 << -1.0;
            QTest::newRow(tag + "locus") << w << topic << 5 << 0 << 2 << QStringLiteral("Direction of travel << >>")
                                         << false << QPointF(20, 232) << false << none << 0
                                         << (maths ? 85.0 : 105.0);
            // The label is pinned by its right end at x = 235 in the maths window and by its left
            // end at x = 213 in the other, so endsAtX changes together with the point.
            QTest::newRow(tag + "enlargement") << w << topic << 6 << 0 << 2 << QStringLiteral("150") << false
                                               << (maths ? QPointF(235, 178) : QPointF(213, 178)) << maths
                                               << QPointF(100, 120) << (maths ? 8 : 6) << -1.0;
            // Drawn 75 units to the right.
            QTest::newRow(tag + "negative scale factor")
                << w << topic << 7 << height << 2
                << (maths ? QStringLiteral("Distance d1 = 62.50 cm") : QStringLiteral("Distance d1 = 62.50")) << false
                << QPointF(95, 250) << false << QPointF(170, 130) << (maths ? 8 : 6) << -1.0;
        }
    }
    void differencesFromTriangleAngles() {
        QFETCH(QString, window);
        QFETCH(int, topic);
        QFETCH(int, page);
        QFETCH(int, calcboxHeight);
        QFETCH(int, paragraphs);
        QFETCH(QString, probe);
        QFETCH(bool, inCalcbox);
        QFETCH(QPointF, at);
        QFETCH(bool, endsAtX);
        QFETCH(QPointF, rayStart);
        QFETCH(int, rayColour);
        QFETCH(double, iconTop);
        testsupport::ShellFixture fx(true);
        // Both windows are handled through the TriangleAngles type, so one test body serves both
        // names and uses only the members available through that type.
        TriangleAngles* w = openNamed<TriangleAngles>(window, topic, page);
        QVERIFY(w);
        // Takes the part of the caption before the first colon, which leaves out the page's title.
        QCOMPARE(w->Caption().section(u':', 0, 0), QStringLiteral("TRIANGLE ANGLES"));
        QCOMPARE(shell::TopicPage(topic), page);
        if (calcboxHeight) QCOMPARE(w->Calcbox->pixelHeight(), calcboxHeight);
        w->TheoryButton();
        QCOMPARE(filledParagraphs(), paragraphs);
        if (!probe.isEmpty()) {
            picture::PictureBox* box = inCalcbox ? w->Calcbox.data() : w->Picture1.data();
            const picture::DrawOp* op = findText(box, probe);
            QVERIFY2(op, qPrintable(joined(box)));
            QCOMPARE(op->p1.y(), at.y());
            // p1 is the text's left end, so the right end is p1.x plus the measured width. The
            // height has to match, while x may be off by 1, as the width depends on the font's
            // measurements.
            QVERIFY(near(endsAtX ? op->p1.x() + widthOf(box, *op) : op->p1.x(), at.x(), 1));
        }
        if (rayColour) {
            const picture::DrawOp* ray = dottedFrom(w->Picture1, rayStart);
            QVERIFY(ray);
            QCOMPARE(ray->colour, drawing::colourOf(rayColour));
        }
        if (iconTop >= 0) {
            QVERIFY(!w->Picture2->isHidden());
            // The icon is placed in pixels but its expected position is in the picture's own
            // units, so it is converted first. One pixel is allowed for rounding.
            QVERIFY(std::abs(w->Picture2->y() - w->Picture1->toPixels(45, iconTop).y()) <= 1);
            QVERIFY(std::abs(w->Picture2->x() - w->Picture1->toPixels(45, iconTop).x()) <= 1);
        }
    }

    // "New Angles" draws the scripted figure; a redraw keeps it and draws no more numbers; a script that is always
    // turned down ends in the fixed figure after the attempts' bound.
    void scriptedRandomPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<std::vector<double>>("values");
        // The exact number of draws shows how many attempts were made: an interior attempt uses
        // three numbers and a quadrilateral attempt five.
        QTest::addColumn<int>("taken");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QString>("calculation");
        // Accepted on the first attempt. The two equal angles share what is left of 180°: (180 -
        // 138) / 2 = 21.
        QTest::newRow("interior, obtuse at V1")
            << 0 << std::vector<double>{0.5, 0.5, 0.904} << 3
            << QStringList{u("angle a = 138°"), u("angle b = 21°"), u("angle c = 21°"), "Side 1. = 200cm"}
            << u("angles a + b + c = 138 + 21 + 21 = 180°");
        // The first three numbers are turned down and the next three are accepted, hence six
        // draws.
        QTest::newRow("interior, obtuse at V2 turned down")
            << 0 << std::vector<double>{0, 0.995, 0, 0.5, 0.5, 0.28} << 6
            << QStringList{u("angle a = 60°"), u("angle b = 60°"), u("angle c = 60°")}
            << u("angles a + b + c = 60 + 60 + 60 = 180°");
        // With only three values the script repeats the same rejected triple on every attempt. The
        // loop has to stop at kMaxAttempts and show the fixed 60° triangle.
        QTest::newRow("interior, every attempt turned down")
            << 0 << std::vector<double>{0, 0.995, 0} << 3 * topics::geometry::kMaxAttempts
            << QStringList{u("angle a = 60°"), u("angle b = 60°"), u("angle c = 60°"), "Side 1. = 200cm"}
            << u("angles a + b + c = 60 + 60 + 60 = 180°");
        // An angle of 60° between sides of 150 and 250 gives a third side of about 218, and so 37°
        // opposite 150 and 83° opposite 250. The empty calculation skips that check, as this page
        // writes none.
        QTest::newRow("congruent") << 1 << std::vector<double>{0.25, 0.75, 0.28} << 3
                                   << QStringList{"angle a = 60", "angle b = 37", "angle c = 83", "Side 1. = 150",
                                                  "Side 2. = 250"}
                                   << QString();
        // Fifteen draws are three attempts of five: the first two groups are turned down and the
        // third gives 78 + 74 + 108 + 100 = 360.
        QTest::newRow("quadrilateral") << 2 << std::vector<double>{0.5, 0.5, 0.5, 0.9, 0.1, 0.5, 0.5,   0.5,
                                                                  0.2, 0.9, 0.5, 0.5, 0.5, 0.2, 0.0966}
                                       << 15
                                       << QStringList{u("angle a = 78°"), u("angle b = 74°"), u("angle c = 108°"),
                                                      u("angle d = 100°")}
                                       << u("angles a + b + c + d = 78 + 74 + 108 + 100 = 360°");
        QTest::newRow("quadrilateral, every attempt turned down")
            << 2 << std::vector<double>{0.5, 0.5, 0.5, 0.99, 0.99} << 5 * topics::geometry::kMaxAttempts
            << QStringList{u("angle a = 90°"), u("angle b = 90°"), u("angle c = 90°"), u("angle d = 90°")}
            << u("angles a + b + c + d = 90 + 90 + 90 + 90 = 360°");
        // Here a large angle is replaced instead of being drawn again, so three numbers are
        // enough. Each external angle is then 180 - 60 = 120.
        QTest::newRow("exterior, a above 90 becomes 60")
            << 3 << std::vector<double>{0.5, 0.5, 0.9} << 3 << QStringList{"a.", u("60°"), u("120°")}
            << u("Sum of External angles. = 120 + 120 + 120 = 360°");
    }
    void scriptedRandomPages() {
        QFETCH(int, page);
        QFETCH(std::vector<double>, values);
        QFETCH(int, taken);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QString, calculation);
        testsupport::ShellFixture fx(true);
        TriangleAnglesMaths* w = open(page);
        QVERIFY(w);
        Script script{values};
        // Installed after the window has opened, so that the count covers only the numbers drawn
        // from the click onwards.
        w->randomSource = script.source();
        w->Trigger[0]->click();
        QCOMPARE(int(script.taken), taken);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        if (!calculation.isEmpty()) VERIFY_SHOWS(w->Calcbox, calculation);
        const QStringList before = texts(w->Picture1);
        // Both calls draw the page again. The same texts and an unchanged count together show that
        // the figure was kept, not drawn afresh from new numbers.
        w->results();
        w->Form_Resize();
        QCOMPARE(texts(w->Picture1), before);
        QCOMPARE(int(script.taken), taken);
        // The installed source refers to the local script, so it is replaced before the script
        // goes out of scope.
        w->randomSource = topics::geometry::programRandom();
    }

    // The page buttons and the icon's drop work as in the triangle angles window, on this window's own entries.
    void buttonsAndDrop() {
        testsupport::ShellFixture fx(true);
        TriangleAnglesMaths* w = open(7);
        QVERIFY(w);
        w->Trigger[0]->click();
        // "Scale UP" adds 1 to the default 3. The two distances still total 250: 62.50 + 187.50
        // before the click, 50 + 200 after it.
        QCOMPARE(int(w->ScaleFactor), 4);
        VERIFY_SHOWS_ALL(w->Picture1, {"Distance d1 = 50 cm", "Distance d2 = 200 cm"});
        // The returned pointer is not needed, because w goes on being used for the same window.
        // Opening it again also puts the scale factor back to 3.
        open(5);
        QCOMPARE(int(w->ScaleFactor), 3);
        // Only the x of the drop counts: ObjectLeft becomes 420, while the icon stays at height 85
        // even though it was dropped at 140.
        w->Picture1->onDragDrop(w->Picture2.data(), 420, 140);
        QCOMPARE(w->ObjectLeft, 420.0);
        const QPointF iconAt = w->Picture1->toPixels(420, 85);
        QVERIFY(std::abs(w->Picture2->x() - iconAt.x()) <= 1);
        QVERIFY(std::abs(w->Picture2->y() - iconAt.y()) <= 1);
        // Its labels keep clear of the lines wherever the object is dropped.
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:"), qPrintable(finding));
        // The triangle angles window's own page and values are left alone.
        QCOMPARE(shell::TopicPage(56), 0);
        // Opening the page again discards the dropped position and returns the object to its
        // default 300.
        open(5);
        QCOMPARE(w->ObjectLeft, 300.0);
    }
};

VOLTARUNE_TEST_CLASS(TestTriangleAnglesMaths)
#include "test_triangle_angles_maths.moc"
