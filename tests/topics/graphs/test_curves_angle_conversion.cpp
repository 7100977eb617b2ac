// The curves and angle conversion window: the curve values, the resultant of two sines and the conversions, each
// page's defaults and worked lines, the entry limits, and the sector of an angle of 0.
#include <QtTest>
#include "support/TestMain.h"

#include "support/PageChecks.h"
#include "pagedump/LayoutCheck.h"
#include "topics/graphs/CurvesAngleConversion.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

using namespace pagecheck;
using topics::graphs::CurvesAngleConversion;
namespace curves = topics::graphs::curves;

namespace {

// Goes through the shared openPage helper, so a ShellFixture has to exist before this is called.
// Calling it again with another page number moves on to that page; everyChoiceRestoresTheDefaults
// reads its first pointer after such a second call.
CurvesAngleConversion* open(int page) {
    return openPage<CurvesAngleConversion>(QStringLiteral("CurvesAngleConversion"), page);
}

using pagecheck::u;

// The filled circle ops of a picture: the sectors.
int sectors(const picture::PictureBox* p) {
    // Both conditions are needed: an unfilled circle is an outline and not a sector, and a whole
    // turn is logged as the same filled Circle kind, so it counts as one.
    int n = 0;
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Circle && op.fillStyle == picture::FillSolid) ++n;
    return n;
}

}  // namespace

// The tests work at two levels. Some call the functions in the curves namespace directly and
// compare numbers; the others open a page, enter values by button index and read back the texts
// and shapes logged by Picture1 and Calcbox. Each page test builds its own ShellFixture first, so
// no entry carries over from one row to the next.
class TestCurvesAngleConversion : public QObject {
    Q_OBJECT
private slots:
    // The tangent rows leave the amplitude at 0 because tangentValue takes only the angle. Its
    // result is ten times the tangent: tan 80° is 5.6713, so 56.713 is expected. For the sine, 75
    // × sin 45° gives 53.033.
    void curveValues_data() {
        QTest::addColumn<int>("curve");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("expected");
        QTest::newRow("sine at 45") << 0 << 75.0 << 45.0 << 53.033;
        QTest::newRow("sine at 270") << 0 << 75.0 << 270.0 << -75.0;
        QTest::newRow("cosine at 45") << 1 << 75.0 << 45.0 << 53.033;
        QTest::newRow("cosine at 0") << 1 << 150.0 << 0.0 << 150.0;
        QTest::newRow("tangent at 45") << 2 << 0.0 << 45.0 << 10.0;
        QTest::newRow("tangent at 80") << 2 << 0.0 << 80.0 << 56.713;
    }
    void curveValues() {
        QFETCH(int, curve);
        QFETCH(double, amplitude);
        QFETCH(double, degrees);
        QFETCH(double, expected);
        // Curve 0 is the sine and 1 the cosine; any other number falls through to the tangent, so
        // a row for a further curve would need its own branch here.
        const double v = curve == 0   ? curves::sineValue(amplitude, degrees)
                        : curve == 1 ? curves::cosineValue(amplitude, degrees)
                                     : curves::tangentValue(degrees);
        QVERIFY2(near(v, expected, 0.001), qPrintable(QString::number(v)));
    }

    // componentA is a·sin θ and componentB is a·cos θ + b. For the defaults these are 5 × 0.7071 =
    // 3.536 and 3.536 + 10 = 13.536, which give the amplitude √(3.536² + 13.536²) = 13.99 and the
    // angle tan⁻¹(3.536 / 13.536) = 14.64°. The lag is θ less that angle, 45 − 14.64 = 30.36.
    void resultant_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("componentA");
        QTest::addColumn<double>("componentB");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("lag");
        QTest::newRow("defaults") << 5.0 << 10.0 << 45.0 << 3.536 << 13.536 << 13.99 << 14.64 << 30.36;
        QTest::newRow("in phase") << 5.0 << 10.0 << 0.0 << 0.0 << 15.0 << 15.0 << 0.0 << 0.0;
        QTest::newRow("at the limit") << 5.0 << 10.0 << 90.0 << 5.0 << 10.0 << 11.18 << 26.57 << 63.43;
        // With A at 0 the resultant is B itself, so its angle from B is 0 and its lag behind A is
        // the full 45°.
        QTest::newRow("no A") << 0.0 << 10.0 << 45.0 << 0.0 << 10.0 << 10.0 << 0.0 << 45.0;
        QTest::newRow("large amplitudes") << 500.0 << 1000.0 << 45.0 << 353.6 << 1353.6 << 1399.0 << 14.64 << 30.36;
    }
    void resultant() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, theta);
        QFETCH(double, componentA);
        QFETCH(double, componentB);
        QFETCH(double, amplitude);
        QFETCH(double, angle);
        const curves::Resultant r = curves::combineSines(a, b, theta);
        // Both flags must hold before the checks below: scaled means r.s can be divided by, and
        // angled means r.phi was worked from a ratio.
        QVERIFY(r.scaled && r.angled);
        // As and Bs share a fixed total of 80 whatever the amplitudes are, so 5 with 10 and 500
        // with 1000 fill the same length.
        QVERIFY(near(std::fabs(r.As) + std::fabs(r.Bs), 80, 0.001));
        // The expected figures are rounded to about four digits, so the allowance grows with the
        // amplitude. It is 0.024 for the defaults and 1.409 for the large row, where 353.6 stands
        // for 353.553 and a fixed 0.01 would fail.
        const double tolerance = amplitude / 1000 + 0.01;
        // Y and X are held in scaled units and have to be divided by r.s to give the components
        // back; R is already in the units of the entries.
        QVERIFY2(near(r.Y / r.s, componentA, tolerance), qPrintable(QString::number(r.Y / r.s)));
        QVERIFY2(near(r.X / r.s, componentB, tolerance), qPrintable(QString::number(r.X / r.s)));
        QVERIFY2(near(r.R, amplitude, tolerance), qPrintable(QString::number(r.R)));
        QVERIFY2(near(r.phi, angle, 0.01), qPrintable(QString::number(r.phi)));
        // Drawn at its lag behind A, the resultant is the sum of A and of B drawn theta behind it.
        QFETCH(double, lag);
        // r.phi is measured from B, while the curve is drawn by its lag behind A, so the angle has
        // to be converted with theta before it can be used as a phase.
        const double drawnLag = curves::resultantLag(theta, r);
        QVERIFY2(near(drawnLag, lag, 0.01), qPrintable(QString::number(drawnLag)));
        // Comparing the curves at twelve points catches a wrong sign or reference for the lag,
        // which the amplitude alone would not show. At t = 0 the defaults give 5 sin 0° + 10
        // sin(−45°) = −7.07, and the resultant gives 13.99 sin(−30.36°) = −7.07.
        for (int t = 0; t < 360; t += 30) {
            const double sum = curves::sineValue(a, double(t)) + curves::sineValue(b, double(t) - theta);
            const double drawn = curves::sineValue(r.R, double(t) - drawnLag);
            QVERIFY2(near(drawn, sum, tolerance), qPrintable(QString::number(t)));
        }
    }

    // The components carry the decimals that make √(a² + b²) and tan⁻¹(a / b), worked from them as written, come
    // out as the page shows them: 3.54 and 13.54 would give 14.00 and 14.65.
    void componentDigits_data() {
        // The expected components are strings because the number of decimals is itself under test:
        // 0.00 and 0.0010000 would be lost as plain numbers.
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("theta");
        QTest::addColumn<QString>("componentA");
        QTest::addColumn<QString>("componentB");
        QTest::newRow("defaults") << 5.0 << 10.0 << 45.0 << QString("3.536") << QString("13.536");
        QTest::newRow("in phase") << 5.0 << 10.0 << 0.0 << QString("0.00") << QString("15.00");
        QTest::newRow("at the limit") << 5.0 << 10.0 << 90.0 << QString("5.00") << QString("10.00");
        // Here b is 0, so there is no ratio to take a tangent from. The row still checks both
        // texts and the amplitude, and the angle check at the end is passed over.
        QTest::newRow("no B at the limit") << 5.0 << 0.0 << 90.0 << QString("5.00") << QString("0.00");
        // At this size the length text turns to metres, so two decimals of a centimetre are enough
        // for the worked amplitude to agree with the shown one.
        QTest::newRow("large, in metres") << 500.0 << 1000.0 << 45.0 << QString("353.55") << QString("1353.55");
        QTest::newRow("thousandths at 89.9: seven decimals, 0.00100 / 0.00200 gave 26.57 for 26.55")
            << 0.001 << 0.002 << 89.9 << QString("0.0010000") << QString("0.0020017");
    }
    // The test repeats the sum a reader would do from the page: it takes the two written
    // components, works the amplitude and angle from them and expects the same texts as from the
    // full values.
    void componentDigits() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, theta);
        QFETCH(QString, componentA);
        QFETCH(QString, componentB);
        const curves::Resultant r = curves::combineSines(a, b, theta);
        const std::array<QString, 2> texts = curves::componentTexts(r);
        QCOMPARE(texts[0], componentA);
        QCOMPARE(texts[1], componentB);
        // The texts are turned back into numbers on purpose. Using r.X and r.Y here would hide
        // digits lost in the writing.
        const double shownA = texts[0].toDouble(), shownB = texts[1].toDouble();
        // Both sides go through the same formatter, so they have to agree as displayed and not to
        // the last bit of the double.
        QCOMPARE(values::LengthText(double(std::sqrt(shownA * shownA + shownB * shownB))), values::LengthText(r.R));
        // Two guards are needed: angled says that the page shows a worked angle, and shownB could
        // still be written as zero, which would make the division infinite.
        if (r.angled && shownB != 0)
            QCOMPARE(values::AngleText(std::atan(shownA / shownB) * 180 / M_PI), values::AngleText(r.phi));
    }

    // With both amplitudes at 0 there is no total to scale by. The result is then plain zeros with
    // every flag off, and upright is off too, which tells this case from an A of 5 with a B of 0
    // at 90°.
    void noAmplitudesNoScale() {
        const curves::Resultant r = curves::combineSines(0, 0, 45);
        QVERIFY(!r.scaled && !r.angled && !r.upright);
        QCOMPARE(r.s, 0.0);
        QCOMPARE(r.R, 0.0);
        QCOMPARE(r.phi, 0.0);
    }

    // Each row tests one direction only, chosen by toRadians. Several expected values are
    // themselves rounded: 45° is 0.785398 radians against the 0.7853 given here, which lies within
    // the 0.0005 allowed.
    void conversions_data() {
        QTest::addColumn<bool>("toRadians");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("45 degrees") << true << 45.0 << 0.7853;
        QTest::newRow("360 degrees") << true << 360.0 << 6.28319;
        QTest::newRow("5 degrees") << true << 5.0 << 0.0873;
        QTest::newRow("2.3 radians") << false << 2.3 << 131.78;
        QTest::newRow("6.28 radians") << false << 6.28 << 359.817;
        QTest::newRow("1 radian") << false << 1.0 << 57.2958;
        QTest::newRow("pi radians") << false << 3.14159 << 179.9998;
    }
    void conversions() {
        QFETCH(bool, toRadians);
        QFETCH(double, value);
        QFETCH(double, expected);
        const double got = toRadians ? curves::degreesToRadians(value) : curves::radiansToDegrees(value);
        QVERIFY2(near(got, expected, 0.0005), qPrintable(QString::number(got)));
    }

    // The button captions are compared as a whole list, so their order counts, and it is the same
    // order as the button indexes used when other tests enter values. The picture and calculation
    // texts need only be present.
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        // An angle in whole degrees is written with a leading space, which is why two spaces stand
        // in "at  45°". An angle with decimals, such as 12.345°, has none.
        QTest::newRow("sine") << 0 << "Sine Curve." << QStringList{"Peak Amplitude=75cm", u("Phase angle= 45°")}
                              << QStringList{"Peak amplitude = 75cm", u("angle ø =  45°"),
                                             u("Amplitude at  45° = 53.03cm"),
                                             u("Instantaneous values of y = Sin(ø) × peak amplitude.")}
                              << QStringList{u("= Sin(45) × 75"), u("= 0.707 × 75"), "= 53.03cm"};
        // A fraction is drawn as separate texts, so 3.536 and 13.536 are looked for alone as well
        // as at the ends of their lines, and the angle's closing bracket starts its own text.
        QTest::newRow("combined") << 1 << "Combining Sine Curves."
                                  << QStringList{"Sine Curve A=5cm", "Sine Curve B=10cm", u("angle A, B= 45°")}
                                  << QStringList{"Sine Curve A. Amplitude = 5cm", "Resultant Amplitude = 13.99cm",
                                                 u("Resultant angle. = 14.64°"),
                                                 u("Instantaneous Amplitude a = Sin(ø) × A")}
                                  << QStringList{u("Instantaneous Amplitude a = Sin(45) × 5 = 3.536"),
                                                 u("Instantaneous Amplitude b = (Cos(45) × 5 ) + 10 = 13.536"),
                                                 "= 13.99cm",
                                                 u(") = 14.64°"),
                                                 "3.536",
                                                 "13.536"};
        // The cosine page writes the peak as 75 in its first line and as 75.00 in the product,
        // while the sine page writes 75 in both. The texts are matched character by character, so
        // the difference has to be kept here.
        QTest::newRow("cosine") << 2 << "Cosine Curve." << QStringList{"Peak Amplitude=75cm", u("Phase angle= 45°")}
                                << QStringList{"Peak amplitude = 75cm", u("Amplitude at  45° = 53.03cm")}
                                << QStringList{u("= Cos(45) × 75"), u("= 0.707 × 75.00"), "= 53.03cm"};
        // This page has no amplitude button, so its phase is button 0, where the sine and cosine
        // pages have it at button 1.
        QTest::newRow("tangent") << 3 << "Tangent Curve." << QStringList{u("Phase angle= 45°")}
                                 << QStringList{"Y Scale = 10", u("Amplitude at  45° = 10cm")}
                                 << QStringList{u("= Tan(45) × 10"), u("= 1 × 10"), "= 10cm"};
        // The product 45 × pi and the 180 below it are separate texts of one fraction: 45 ×
        // 3.14159 / 180 = 0.785, shown as 0.79.
        QTest::newRow("degrees to radians")
            << 4 << "Degrees to Radians." << QStringList{u("angle ø= 45°")}
            << QStringList{u("Degrees =  45°"), "Radians = 0.79", u("Degrees × pi"), "180",
                           u("1 radian = 180 / pi = 57.2958°"), u("2 × pi radians = 6.2832 radians = 360°")}
            << QStringList{u("45 × pi"), "180", "= 0.79"};
        QTest::newRow("radians to degrees")
            << 5 << "Radians to Degrees." << QStringList{u("ø in Radians=2.30")}
            << QStringList{"Radians = 2.30", u("Degrees = 131.78°"), u("Degrees = Radians × 180 / pi")}
            << QStringList{u("Degrees = 2.30 × 180 / pi"), u("= 131.78°")};
    }
    // One body serves all six pages. The fixture comes first, then the page, and the theory texts
    // are read last because they are filled only when TheoryButton is called.
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), "CURVES AND ANGLE CONVERSION:   " + title);
        QCOMPARE(shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        QCOMPARE(shell::ToolbarMask(76), 15);
        // TheoryText1 and TheoryText2 belong to the shell and not to the window, so they have to
        // be fetched by this call before they can be judged.
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty() && !shell::TheoryText2.isEmpty());
        // The two conversion pages, 4 and 5, show their angle as one filled sector; the four curve
        // pages, 0 to 3, have none.
        QCOMPARE(sectors(w->Picture1), page >= 4 ? 1 : 0);
    }

    // An angle in radians is an arc's length over its radius: the arc is the angle times the radius.
    void radianArcTheory_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("degrees to radians: the radian measure alone was said to give the arc length") << 4;
        QTest::newRow("radians to degrees: the radian measure alone was said to give the arc length") << 5;
    }
    // The first check wants the radius named in the rule s = r × ø. The second refuses the wording
    // that would give the length without it, so having both sentences in the text would fail as
    // well.
    void radianArcTheory() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(page);
        QVERIFY(w);
        w->TheoryButton();
        const QString arc = u("multiplied by the radius gives the length of an arc of a circle (s = r × ø)");
        QVERIFY2(shell::TheoryText1.contains(arc), qPrintable(shell::TheoryText1));
        QVERIFY(!shell::TheoryText1.contains(QStringLiteral("where it gives the length")));
    }

    // The worked product's factor carries the digits its result needs, a quarter turn's sine or cosine is exact, and
    // a negative value keeps its brackets.
    // The 90°, 180°, 270° and 360° marks, +y and -y stand clear of the curves, the guides and the value's marker:
    // the cosine crosses the axis at 90° and 270° and starts at its crest on the y axis, and the 180° guide runs the
    // full height on every page.
    void marksKeepClearOfTheCurves_data() {
        // The button column is needed because the angle sits at a different index on different
        // pages: 1 for sine and cosine, 0 for the tangent, 2 for the combined page.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("angle");
        QTest::newRow("sine") << 0 << 1 << "45";
        QTest::newRow("sine at 300") << 0 << 1 << "300";
        QTest::newRow("cosine") << 2 << 1 << "45";
        QTest::newRow("cosine at 180") << 2 << 1 << "180";
        // The value's marker runs from the axis to the curve and on to the y axis: it ran through the marks below the
        // axis where the cosine is negative, through 360° above it near the end, and along the foot of -y.
        QTest::newRow("cosine at 200: the marker ran through 180° and -y") << 2 << 1 << "200";
        QTest::newRow("cosine at 240: the marker ran through 180°") << 2 << 1 << "240";
        QTest::newRow("cosine at 350: the marker ran through 360°") << 2 << 1 << "350";
        QTest::newRow("sine at 250: the marker ran through -y") << 0 << 1 << "250";
        QTest::newRow("sine at 70: the marker ran through +y") << 0 << 1 << "70";
        // A small value's marker runs along the axis, through the marks beside it on its side.
        QTest::newRow("cosine at 95: the marker ran along the axis through 0°") << 2 << 1 << "95";
        // This row and the one before it cover both sides of the axis. The cosine is −0.087 at 95°
        // and +0.087 at 275°, so with a peak of 75 the marker lies about 6.5 below the axis in one
        // and 6.5 above it in the other.
        QTest::newRow("cosine at 275: the marker ran along the axis through 90°") << 2 << 1 << "275";
        QTest::newRow("sine at 185: the marker ran along the axis through 0° and 90°") << 0 << 1 << "185";
        QTest::newRow("sine at 355: the marker ran along the axis through 0° and 90°") << 0 << 1 << "355";
        QTest::newRow("tangent") << 3 << 0 << "45";
        // On the combined page A falls through the axis at 180° and B at 180° + the angle: the marks stand where
        // every curve leaves room, whatever the angle between A and B.
        QTest::newRow("combined") << 1 << 2 << "45";
        // The two ends of the range for the angle between A and B: at 90 B falls through the axis
        // at 270°, and at 0 both curves fall through it together at 180°.
        QTest::newRow("combined at 90") << 1 << 2 << "90";
        QTest::newRow("combined at 0") << 1 << 2 << "0";
    }
    void marksKeepClearOfTheCurves() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, angle);
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(page);
        QVERIFY(typeValue(w, button, angle));
        // Each finding starts with its kind. Only lines crossing a text and texts overlapping each
        // other count here; findings of other kinds are passed over.
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:"), qPrintable(finding));
    }

    // The angle column holds whatever is typed into the given button. It is a peak amplitude where
    // button 0 is used on the sine and cosine pages, A's amplitude on the combined page, and
    // radians on page 5.
    void workedProducts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QStringList>("lines");
        // In floating point sin 180° comes out near 1.2E-16 and not 0. As small results keep three
        // figures, it would appear as a tiny length unless the quarter turns were made exact.
        QTest::newRow("sine at 180") << 0 << 1 << "180" << QStringList{u("= Sin(180) × 75"), u("= 0 × 75"), "= 0cm"};
        // The brackets go round the negative number alone, with the unit after them: (-75)cm.
        QTest::newRow("sine at 270") << 0 << 1 << "270"
                                     << QStringList{u("= (-1) × 75"), "= (-75)cm", u("Amplitude at  270° = (-75)cm")};
        // 0.707 × 0.001 cm is 0.000707 cm, not the 0.001 cm that hundredths of a length would leave.
        QTest::newRow("sine of a small peak keeps three figures")
            << 0 << 0 << "0.001" << QStringList{"= 0.000707cm", u("Amplitude at  45° = 0.000707cm")};
        QTest::newRow("cosine of a small peak keeps three figures")
            << 2 << 0 << "0.001" << QStringList{"= 0.000707cm", u("Amplitude at  45° = 0.000707cm")};
        QTest::newRow("cosine at 90") << 2 << 1 << "90" << QStringList{u("= 0 × 75.00"), "= 0cm"};
        QTest::newRow("cosine at 150") << 2 << 1 << "150" << QStringList{u("= (-0.866) × 75.00"), "= (-64.95)cm"};
        // The factor is the bare tangent and the 10 is the page's scale: 5.671 × 10 = 56.71.
        QTest::newRow("tangent at 80") << 3 << 0 << "80" << QStringList{u("= 5.671 × 10"), "= 56.71cm"};
        QTest::newRow("radians from 0.0082 degrees: 0.008 x pi / 180 is 0.000139626, the shown factors give the shown "
                      "result, with its leading zero, was .000143117")
            << 4 << 0 << "0.0082" << QStringList{u("0.0082 × pi"), u("= 0.000143117")};
        // 0.016 degrees are 0.000279253 radians: the shown value with its leading zero and six figures, not the
        // .0002792527 of the general form.
        QTest::newRow("radians from 0.016 degrees, with its leading zero, was .0002792527")
            << 4 << 0 << "0.016" << QStringList{u("0.016 × pi"), u("= 0.000279253"), "Radians = 0.000279253"};
        QTest::newRow("radians with three decimals")
            << 5 << 0 << "1.234" << QStringList{u("Degrees = 1.234 × 180 / pi"), u("= 70.70°")};
        // An amplitude and an angle of three decimals are written with all their digits: 0.7071 × 75.123 is 53.12.
        QTest::newRow("sine, amplitude of three decimals")
            << 0 << 0 << "75.123" << QStringList{u("= Sin(45) × 75.123"), u("= 0.7071 × 75.123"), "= 53.12cm"};
        // Four decimals are needed in the factor here: 0.6987 × 75 is 52.40, while 0.699 × 75
        // would be 52.43.
        QTest::newRow("cosine at an angle of three decimals")
            << 2 << 1 << "45.678" << QStringList{u("= Cos(45.678) × 75"), u("= 0.6987 × 75.00"), "= 52.40cm"};
        // 75 sin 12.345° is 16.03 cm, 75 sin 12.35° is 16.04 cm: the value texts name the angle the value is worked at.
        QTest::newRow("sine at 12.345: the angle with its digits, was 12.35 beside the 16.03cm of 12.345")
            << 0 << 1 << "12.345" << QStringList{u("angle ø = 12.345°"), u("Amplitude at 12.345° = 16.03cm")};
        QTest::newRow("tangent at 33.335: the angle with its digits, was 33.34 beside the 6.58cm of 33.335")
            << 3 << 0 << "33.335" << QStringList{u("angle ø = 33.335°"), u("Amplitude at 33.335° = 6.58cm")};
        QTest::newRow("combined, A of three decimals")
            << 1 << 0 << "5.123"
            << QStringList{u("Instantaneous Amplitude a = Sin(45) × 5.123 = 3.623"),
                           u("Instantaneous Amplitude b = (Cos(45) × 5.123 ) + 10 = 13.623")};
        // Pi radians are 180 degrees: 3.14159 × 180 / pi is 179.9998, 180.00 to two places, not 180.01 as with 57.3.
        QTest::newRow("pi radians") << 5 << 0 << "3.14159"
                                    << QStringList{u("Degrees = 3.1416 × 180 / pi"), u("= 180.00°")};
    }
    void workedProducts() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, angle);
        QFETCH(QStringList, lines);
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(page);
        QVERIFY(typeValue(w, button, angle));
        // The texts of both boxes are joined because a row may name lines from either, such as the
        // product in Calcbox and the amplitude in Picture1. The match is on the whole text, so a
        // line with one more digit does not pass.
        QStringList all = texts(w->Calcbox);
        all += texts(w->Picture1);
        for (const QString& line : lines) QVERIFY2(all.contains(line), qPrintable(line + " in " + all.join('|')));
        // Small results have to be written out in plain digits, so 0.000143117 may not turn into a
        // form with an exponent in the worked lines.
        QVERIFY(!showsPart(w->Calcbox, QStringLiteral("E-")));
    }

    // The combined page's worked lines stay inside the calculations box at long entries and at the decimals the
    // smallest amplitudes need.
    void combinedLinesStayInTheBox_data() {
        QTest::addColumn<QStringList>("entries");  // A, B, the angle
        QTest::newRow("thousandths at 89.9: b's seven decimals ran past the edge") << QStringList{"0.001", "0.002", "89.9"};
        // This pairs the widest entry with the longest decimals: a stays close to 99999 while b is
        // only 99999 × cos 89.99° + 0.001, about 17.454.
        QTest::newRow("longest A, smallest B") << QStringList{"99999", "0.001", "89.99"};
    }
    void combinedLinesStayInTheBox() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(1);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(typeValue(w, i, entries[i]));
        // Without this check a page that wrote no worked lines would pass the edge check below,
        // since an empty box has nothing past its edge.
        QVERIFY(showsPart(w->Calcbox, QStringLiteral("Instantaneous Amplitude b")));
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // which texts ran over.
        QCOMPARE(pagedump::pastRightEdgeFindings(w->Calcbox.data()), QStringList{});
    }

    // With B at 0 and 90° between them the resultant has no horizontal part: its angle is tan⁻¹ of an infinite
    // ratio, 90°, written with no number after a division by zero; with no amplitudes there is no angle at all.
    void resultantWithoutHorizontalPart_data() {
        // An empty calculation list does double duty: it gives the lines to expect and also marks
        // the row in which upright must be false.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calculation");
        QTest::newRow("upright") << QStringList{"5", "0", "90"}
                                 << QStringList{"Resultant Amplitude = 5cm", u("Resultant angle. =  90°")}
                                 << QStringList{u("Instantaneous Amplitude b = (Cos(90) × 5 ) + 0 = 0.00"),
                                                u("Resultant angle =  90°, at right angles to B as b is 0")};
        QTest::newRow("nothing") << QStringList{"0", "0", "45"}
                                 << QStringList{"Resultant Amplitude = 0cm", "Resultant angle cannot be worked."}
                                 << QStringList{};
    }
    void resultantWithoutHorizontalPart() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calculation);
        // The entries are used twice, first as numbers for combineSines and then as typed texts
        // for the page, so the flags and the drawn page are tested on the same values.
        const curves::Resultant r =
            curves::combineSines(entries[0].toFloat(), entries[1].toFloat(), entries[2].toFloat());
        // Neither row has a ratio to work an angle from. What separates them is upright, which is
        // set when A alone stands at a right angle and so gives 90° without a division.
        QVERIFY(!r.angled);
        QCOMPARE(r.upright, !calculation.isEmpty());
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(1);
        for (int i = 0; i < 3; ++i) QVERIFY(typeValue(w, i, entries[i]));
        VERIFY_SHOWS_ALL(w->Picture1, picture);
        VERIFY_SHOWS_ALL(w->Calcbox, calculation);
        // No fraction over the b of 0.00.
        QVERIFY(!shows(w->Calcbox, QStringLiteral("0.00")));
        // Looking for an empty list of texts proves nothing, so the row with no amplitudes needs
        // this separate check that Calcbox was left blank.
        if (calculation.isEmpty()) QVERIFY(texts(w->Calcbox).isEmpty());
    }

    // The tangent has no value at 90° and 270°: no line joins its branches across them.
    void tangentBranchesStayApart() {
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(3);
        int lines = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            // The curve's own lines: not the axes and guides, which are vertical.
            if (op.kind != picture::DrawOp::Line || op.p1.x() == op.p2.x()) continue;
            ++lines;
            // Both distances are measured from the level 140 × 1.28 = 179.2, with y growing
            // downwards. A line joining two branches would reach far to both sides: from 60 to 300
            // gives 119.2 above and 120.8 below, and fails. A line within one branch may be long
            // on one side only.
            const double above = 140 * 1.28 - std::min(op.p1.y(), op.p2.y());
            const double below = std::max(op.p1.y(), op.p2.y()) - 140 * 1.28;
            QVERIFY2(above < 100 || below < 100, qPrintable(QString::number(op.p1.x())));
        }
        // The loop passes when it finds no lines at all, so the count makes sure that a curve was
        // really drawn.
        QVERIFY(lines > 80);
    }

    // The label is what the button shows afterwards and the message is the restriction text. An
    // empty message marks a row in which no such text is expected.
    void limits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        const QString limited = QStringLiteral("Your input value is out of range and has been restricted to ");
        QTest::newRow("angle A, B") << 1 << 2 << "120" << u(" 90°") << limited + u(" 90°");
        // The limit itself is allowed: 90 stays 90 with no message, while 120 in the row before is
        // cut to 90 and announced.
        QTest::newRow("angle A, B at its limit") << 1 << 2 << "90" << u(" 90°") << QString();
        QTest::newRow("tangent phase") << 3 << 0 << "85" << u(" 80°") << limited + u(" 80°");
        QTest::newRow("sine phase unlimited") << 0 << 1 << "300" << u(" 300°") << QString();
        // An entry of 400 ends as 360 without the restriction message, unlike the other rows
        // beyond a limit.
        QTest::newRow("degrees corrected by the dialog") << 4 << 0 << "400" << u(" 360°") << QString();
        // A whole turn is 2 pi radians, not 6.28.
        QTest::newRow("radians") << 5 << 0 << "7"
                                 << "6.28318531" << limited + "6.28318531";
        QTest::newRow("radians within the limit") << 5 << 0 << "6.28"
                                                  << "6.28" << QString();
    }
    void limits() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        verifyLimitedEntry(fx, open(page), button, entry, label, message);
    }

    // The sine and cosine peak at the ends of the y axis at every phase: the drawn height does not grow as the
    // instantaneous value shrinks (at 200 degrees the sine ran far below the axis and off the picture).
    void curvesStayOnTheirAxis_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("phase");
        // Two pages with eight phases each make sixteen rows. Page and phase both go into the
        // row's name so that a failure says which curve it was.
        for (int page : {0, 2})
            for (const char* phase : {"0", "45", "90", "180", "200", "270", "300", "360"})
                QTest::addRow("page %d at %s", page, phase) << page << QString::fromLatin1(phase);
    }
    void curvesStayOnTheirAxis() {
        QFETCH(int, page);
        QFETCH(QString, phase);
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(page);
        // Button 1 is the phase on both the sine and the cosine page, so one index serves both.
        QVERIFY(pagecheck::enterValue(w, 1, phase));
        // The y axis: the upright line furthest to the left.
        double axisX = 1e9, top = 0, bottom = 0;
        // The axis has to be found in a pass of its own, since its ends are the bounds for all the
        // lines checked afterwards. Starting axisX at 1e9 lets the first upright line replace it.
        // With no upright line the bounds would stay at 0 and the curve would fail.
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.p1.x() == op.p2.x() && op.p1.x() < axisX) {
                axisX = op.p1.x();
                top = std::min(op.p1.y(), op.p2.y());
                bottom = std::max(op.p1.y(), op.p2.y());
            }
        // Upright lines are left out because the guides and the marker are not part of the curve.
        // Both ends of every other line are checked, with one unit of slack for rounding.
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.p1.x() != op.p2.x())
                QVERIFY2(op.p1.y() >= top - 1 && op.p1.y() <= bottom + 1 && op.p2.y() >= top - 1 &&
                             op.p2.y() <= bottom + 1,
                         qPrintable(QStringLiteral("line to %1, %2").arg(op.p2.x()).arg(op.p2.y())));
    }

    // A whole circle is logged with its start and end both at 0, so an angle of 0 drawn as a
    // sector could come out as a full disc. No sector may be drawn for it, while the worked result
    // still has to appear.
    void zeroAngleHasNoSector() {
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(4);
        QVERIFY(typeValue(w, 0, QStringLiteral("0")));
        QCOMPARE(sectors(w->Picture1), 0);
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("= 0"));
    }

    // 359 and 360 lie on either side of the change: the first still has two separate edges, the
    // second has none.
    void wholeTurnFillsTheCircle_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("whole");
        QTest::newRow("359 degrees, a sector") << "359" << false;
        QTest::newRow("360 degrees, the whole circle") << "360" << true;
    }
    void wholeTurnFillsTheCircle() {
        QFETCH(QString, entry);
        QFETCH(bool, whole);
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(4);
        QVERIFY(typeValue(w, 0, entry));
        // Checked before the loop so that the loop is known to test exactly one shape and cannot
        // pass by finding none.
        QCOMPARE(sectors(w->Picture1), 1);
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Circle || op.fillStyle != picture::FillSolid) continue;
            // Start and end both at 0 are the sign of a full circle, so they must be 0 for 360°
            // and must not both be 0 for 359°.
            QCOMPARE(op.start == 0 && op.end == 0, whole);
            QCOMPARE(op.fillColour, op.colour);
        }
    }

    void zeroAmplitudes() {
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(0);
        QVERIFY(typeValue(w, 0, QStringLiteral("0")));
        VERIFY_SHOWS(w->Picture1, u("Amplitude at  45° = 0cm"));
        // Moves on to the combined page, where both amplitudes have to be set to 0: with only A at
        // 0 the resultant would still be B's 10cm and worked lines would remain.
        w = open(1);
        QVERIFY(typeValue(w, 0, QStringLiteral("0")));
        QVERIFY(typeValue(w, 1, QStringLiteral("0")));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Resultant Amplitude = 0cm"));
        QVERIFY(texts(w->Calcbox).isEmpty());
    }

    // PhaseAngle is shared by the sine and tangent pages, so a value typed on one could carry over
    // to the other. Choosing a page puts it back to 45.
    void everyChoiceRestoresTheDefaults() {
        testsupport::ShellFixture fx(true);
        CurvesAngleConversion* w = open(0);
        QVERIFY(typeValue(w, 1, QStringLiteral("30")));
        // Confirms that the 30 was taken. Without this the 45 found after the next page is chosen
        // could be the first default, untouched.
        QCOMPARE(w->PhaseAngle, 30.0);
        // The result of open is not used; w is read again and has to show the new page's state, so
        // this relies on both calls reaching the same window.
        open(3);
        QCOMPARE(w->PhaseAngle, 45.0);
        VERIFY_SHOWS(w->Picture1, u("Amplitude at  45° = 10cm"));
    }
};

VOLTARUNE_TEST_CLASS(TestCurvesAngleConversion)
#include "test_curves_angle_conversion.moc"
