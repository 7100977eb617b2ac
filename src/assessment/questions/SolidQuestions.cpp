// Surface-area and volume questions: the surface of a cylinder and of a sphere, the volume of a cylinder and of a
// square pyramid.
#include "assessment/questions/Kit.h"
#include "values/Constants.h"
#include "assessment/questions/Questions.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "values/Units.h"

#include <QRegularExpression>
#include <cmath>

namespace assessment::questions {

namespace {

constexpr double kPi = values::kPi;

// An ellipse or arc (degrees; a start of 0 is the whole ellipse) of the given style and aspect.
void ellipse(double style, double x, double y, double radius, int colour, double from, double to, double aspect) {
    vb::skip([&] { drawing::DrawCircle(style, x, y, radius, colour, from * kRad, to * kRad, aspect); });
}

// The line "lead answer"; an answer in square metres is first given in the square centimetres its figures are in,
// on a line of its own below.
void areaResultLine(int x, int y, const QString& lead, const QString& answer, double squareCentimetres) {
    const QString cm = QStringLiteral("cm") + squared();
    if (answer.endsWith(cm)) {
        text(x, y, lead + answer);
    } else {
        text(x, y, lead);
        text(100, y + 25, N(squareCentimetres) + cm + QStringLiteral(" = ") + answer);
    }
}

}  // namespace

void AskCylinderSurfaceArea(Asking& a) {
    a.title(QStringLiteral("Cylinder Surface Area."));
    double L = 25, r = 20;
    const QString Lt = a.vary("Length.", L);
    const QString rt = a.vary("Length.", r);
    const double Ae = r * r * kPi;
    const double Ac = 2 * kPi * r * L;
    const double A = 2 * Ae + Ac;
    const double k = quotient(100, std::fabs(r) + std::fabs(L));
    const double rr = r * k;
    const double ll = quotient(L * k, drawing::YScale);
    text(20, 40, QStringLiteral("Radius = ") + rt, 12);
    text(20, 60, QStringLiteral("Length = ") + Lt, 9);
    filledBox(250 - rr, 130, 2 * rr, -ll, 11);
    outline(250 - rr, 130, 2 * rr, -ll, 8);
    ellipse(0, 250, 130, rr, 3, 180, 1, 0.5);
    ellipse(-3, 250, 130, rr, 11, 0, 0, 0.5);
    ellipse(2, 250, 130, rr, 11, 1, 180, 0.5);
    ellipse(-3, 250, 130 - ll, rr, 11, 0, 0, 0.5);
    ellipse(2, 250, 130 - ll, rr + 5, 4, 0, 0, 0.5);
    line(250, 130, -rr, 0, 12);
    const int tip = whole(penX());
    vb::skip([&] { drawing::DrawArrowheadLeft(tip, 130, 12, 6); });
    text(whole(penX() - 45), 125, QStringLiteral("Radius"), 12);
    text(217, whole(130 - (ll + rr * 0.5) - 15), QStringLiteral("Circumference"), 4);
    verticalDimension(250 + rr + 14, 130, ll / 2, 9, false, QStringLiteral("Length"), true, true);
    const QString answer = a.answer("Area.", A, QStringLiteral("Surface Area."));
    text(20, 160, QStringLiteral("End area = pi ") + times() + QStringLiteral(" R") + squared());
    text(20, 175, QStringLiteral("Curved surface = circumference ") + times() + QStringLiteral(" length."));
    text(20, 190, QStringLiteral("Total surface area = Curved surface + end surface ") + times() +
                      QStringLiteral(" 2"));
    a.ask(QStringLiteral("Find the total surface area of a cylinder with a radius of ") + rt +
          QStringLiteral(" and length of ") + Lt + QStringLiteral("."));
    a.beginSolution();
    // pi itself, as the results use it: 3.14 would put the products off their last figures.
    const QString pi = QStringLiteral("pi");
    text(10, 25, QStringLiteral("End = ") + pi + by() + N(r) + squared() + QStringLiteral(" = ") + N(Ae) +
                     QStringLiteral("cm") + squared());
    text(10, 50, QStringLiteral("Curved = 2") + by() + pi + by() + N(r) + by() + N(L) + QStringLiteral(" = ") +
                     values::AreaText(Ac));
    // The areas to four decimals: their two-decimal roundings often add up a hundredth off the total.
    const QString sum = QStringLiteral("Total surface = ") + QString::number(Ac, 'f', 4) + QStringLiteral(" + ") +
                        QString::number(Ae, 'f', 4) + by() + QStringLiteral("2 = ");
    areaResultLine(10, 75, sum, answer, A);
}

void sub71(Asking& a) {
    a.title(QStringLiteral("Sphere Surface Area."));
    double d = 50;
    a.vary("Length.", d);
    // The radius is the question's own value.
    const double R = d / 2;
    // Half a diameter of two decimals may need three (19.905cm): the radius reads, and is worked, in full.
    const QString dt = values::LengthText(d);
    const QString Rs = QString::number(R, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    const QString Rt = Rs + QStringLiteral("cm");
    const double A = 4 * kPi * R * R;
    text(20, 40, QStringLiteral("Sphere diameter = ") + dt, 5);
    text(20, 70, QStringLiteral("Sphere radius = ") + Rt, 4);
    fill(11, 0);
    ellipse(0, 270, 115, 75, 11, 0, 0, 1);
    fill(11, 1);
    for (int from = 0; from <= 180; from += 15) {
        // The first dash starts at 0 degrees and is an arc like the others.
        const double start = from == 0 ? 1e-6 : double(from);
        ellipse(0, 270, 115, 75, 9, start, double(from + 5), 0.25);
    }
    ellipse(0, 270, 115, 75, 9, 180, 1e-6, 0.25);
    // The radius points down to the right, where its label stands clear of the diameter's lines.
    lineAtAngle(270, 115, 75, -45, 4, true);
    const double tip = 75 * std::cos(45 * kRad);  // the arrow stands at 45 degrees on the screen
    text(whole(270 + tip + 4), whole(115 + quotient(tip, drawing::YScale, tip) - 4), QStringLiteral("Radius."), 4);
    horizontalDimension(195, 21.25, 74, 4, QStringLiteral("d"), true, true);
    line(195, 115, 0, -93.75, 5);
    line(345, 115, 0, -93.75, 5);
    const QString answer = a.answer("Area.", A, QStringLiteral("Surface Area"));
    text(20, 190, QStringLiteral("Surface Area =  4 ") + times() + QStringLiteral(" pi ") + times() +
                      QStringLiteral(" r") + squared());
    a.ask(QStringLiteral("Calculate the surface area of a sphere with a diameter of ") + dt + QStringLiteral("."));
    a.beginSolution();
    const QString product = QStringLiteral("Surface Area =  4 ") + times() + QStringLiteral(" pi ") + times() +
                            QStringLiteral(" ") + Rs + squared() + QStringLiteral(" = ");
    areaResultLine(10, 25, product, answer, A);
}

void AskCylinderVolume(Asking& a) {
    a.title(QStringLiteral("Cylinder Volume."));
    double L = 25, r = 20;
    const QString Lt = a.vary("Length.", L);
    const QString rt = a.vary("Length.", r);
    const double Ae = r * r * kPi;
    const double V = L * Ae;
    const double k = quotient(100, std::fabs(r) + std::fabs(L));
    // The length is given unstretched by the picture's YScale, so that the cylinder keeps its proportions.
    const double rr = r * k, ll = quotient(L * k, drawing::YScale);
    text(50, 40, QStringLiteral("Radius = ") + rt, 1);
    text(50, 60, QStringLiteral("Length = ") + Lt, 4);
    ellipse(0, 250, 125, rr, 8, 180, 1, 0.5);
    ellipse(0, 250, 125 - ll, rr, 8, 0, 0, 0.5);
    line(250 - rr, 125, 0, -ll, 8);
    line(250 + rr, 125, 0, -ll, 8);
    ellipse(2, 250, 125, rr, 8, 1, 180, 0.5);
    lineAtAngle(250, whole(125 - ll), whole(quotient(rr - 5, drawing::YScale)), 30, 1, true);
    text(whole(penX() + 10), whole(penY() - 10), QStringLiteral("Radius"), 9);
    verticalDimension(250 + rr + 10, 125, ll / 2 - 5, 4, false, QStringLiteral("Length"), true, true);
    const QString answer = a.answer("Volume.", V, QStringLiteral("Volume"));
    text(20, 170, QStringLiteral("End area =  pi  ") + times() + QStringLiteral(" R") + squared());
    text(20, 190, QStringLiteral("Volume = End Area ") + times() + QStringLiteral(" length."));
    a.ask(QStringLiteral("A cylinder has a radius of ") + rt + QStringLiteral(" and a length of ") + Lt +
          QStringLiteral(". Calculate its volume."));
    a.beginSolution();
    text(10, 25,
         QStringLiteral("End Area = pi") + by() + N(r) + squared() + QStringLiteral(" = ") + values::AreaText(Ae));
    // The end area to four decimals (its two-decimal rounding puts the volume hundredths off), or more where four
    // still give another volume than the answer (1974.5064 x 36.05 is 71180.96, the volume 71180.95).
    QString area = QString::number(Ae, 'f', 4);
    for (int decimals = 5; decimals <= 9 && values::VolumeText(area.toDouble() * L) != answer; ++decimals)
        area = QString::number(Ae, 'f', decimals);
    text(10, 50, QStringLiteral("Volume = ") + area + by() + N(L) + QStringLiteral(" = ") + answer);
}

void AskPyramidVolume(Asking& a) {
    a.title(QStringLiteral("Pyramid Volume."));
    double H = 25, B = 20;
    a.vary("Length.", H);
    a.vary("Length.", B);
    const QString Bt = values::LengthText(B), Ht = values::LengthText(H);
    const double Ab = B * B;
    const double V = H / 3 * Ab;
    // A tall pyramid is kept to 130 high on the screen, so that the base's dimension stays above the formula; the
    // height is given unstretched by the picture's YScale, so that it stands in proportion to the base.
    const double k = std::min(quotient(200, std::fabs(B) + std::fabs(H)), quotient(130, std::fabs(H), 200));
    const double bb = B * k, hh = quotient(H * k, drawing::YScale);
    text(20, 20, QStringLiteral("Base = ") + Bt, 1);
    text(20, 40, QStringLiteral("Perpendicular Height = ") + Ht, 12);
    // The apex stands right of and below the legend's end, and the height's dimension beside the base's far
    // corner, its label short enough to stay clear of the edges and inside the picture.
    constexpr double apex = 240, top = 45;
    line(apex, top, -0.66 * bb, hh);
    const int p1x = whole(penX()), p1y = whole(penYUnscaled());
    penLine(-2, bb, 0, 0);
    const double x2 = double(penX());
    penLine(-3, apex, top, 0);
    line(double(p1x), double(p1y), 0.33 * bb, -0.2 * bb);
    const double p3x = double(penX()), p3y = penYUnscaled();
    penLine(-2, bb, 0, 0);
    const double x4 = double(penX());
    penLine(-3, x2, double(p1y), 0);
    lineTo(apex, top, p3x, p3y);
    lineTo(apex, top, x4, p3y);
    // A narrow base leaves no room for its label between the arrows: the label then stands beside them.
    const QString baseLabel = QStringLiteral("Base");
    const bool roomy = bb / 2 - 2 >= textWidthOf(baseLabel) / 2 + 10;
    horizontalDimension(double(p1x), top + hh + 10, whole(bb / 2 - 2), 1, roomy ? baseLabel : QString(), true, true);
    if (!roomy) text(whole(p1x + bb + 6), whole(top + hh + 10 - 6), baseLabel, 1);
    verticalDimension(x4 + 25, top + hh, hh / 2.2, 12, true, QStringLiteral("Height."), true, true);
    const QString answer = a.answer("Volume.", V, QStringLiteral("Volume"));
    fraction(20, 185, QStringLiteral("Volume"), true, QStringLiteral("1"), QStringLiteral("3"));
    text(after(10), 185, times() + QStringLiteral(" Base area ") + times() + QStringLiteral(" Perpendicular height."));
    a.ask(QStringLiteral("A pyramid has a base which measures ") + Bt + QStringLiteral(" ") + times() +
          QStringLiteral(" ") + Bt + QStringLiteral(" and a perpendicular height of ") + Ht +
          QStringLiteral(". Calculate the volume occupied by the object."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Volume"), true, QStringLiteral("1"), QStringLiteral("3"));
    // The base area in full (a side of two decimals squares to four): 764.52 for 764.5225 would put the volume
    // off its last figures.
    const QString area = QString::number(Ab, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    text(after(10), 25, times() + QStringLiteral(" ") + area + by() + N(H) + QStringLiteral(" = ") + answer);
}

}  // namespace assessment::questions
