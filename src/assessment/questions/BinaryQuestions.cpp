// Binary number questions: decimal to binary and back, sign and magnitude, two's complement, binary addition.
#include "assessment/questions/Kit.h"
#include "assessment/questions/Questions.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "values/Conversions.h"
#include "values/Formatting.h"

#include <cmath>

namespace assessment::questions {

namespace {

// The button-face colour, the background of the worked-solution picture.
constexpr int kSolutionBackground = int(0x8000000Fu);

// The eight binary digits of a number's whole magnitude.
QString eightDigits(double v) {
    return values::BinaryText(values::GeneralText(v), 8);
}

// A number from 1 to 255 drawn around 125; a source that never gives one leaves the start value.
double drawNumber(Asking& a, QString& text) {
    for (int pass = 0; pass < kMaxDraws; ++pass) {
        double v = 125;
        text = a.vary("Integer No.", v);
        if (v != 0 && v <= 255) return v;
    }
    text = QStringLiteral("125");
    a.settle({125});
    return 125;
}

// The digits of a whole number, most significant first, padded to four digits when above 0.
QString binaryDigits(double n) {
    QString digits;
    for (int guard = 0; n >= 1 && guard < 64; ++guard) {
        digits.prepend(QString::number(int(std::fmod(vb::roundHalfEven(n), 2.0))));
        n = std::floor(n / 2);
    }
    if (vb::Val(digits) > 0) digits = digits.rightJustified(4, u'0');
    return digits;
}

// Digit columns 9 units wide ending at x: the last character at x - 8, each earlier one 9 further left.
void PrintDigitColumnsPlain(int x, int y, const QString& digits, int colour) {
    for (int i = int(digits.size()) - 1, at = x - 8; i >= 0; --i, at -= 9) text(at, y, digits.mid(i, 1), colour);
}

}  // namespace

void AskDecimalToBinary(Asking& a) {
    a.title(QStringLiteral("Decimal To Binary Conversion."));
    QString Nt;
    const double v = drawNumber(a, Nt);
    rule(40, 9);
    rule(160, 9);
    text(100, 55, QStringLiteral("Decimal Number = ") + Nt, 1, 10, true);
    a.beginSolution();
    // The repeated division by 2: each line halves the number, down to 0. The lines below the sixth, beside which
    // "etc." stands, would fall off the foot of the worked solution and are left out.
    double n = v;
    for (int y = 30; n >= 1 && y <= 175; y += 29) {
        const double r = double(std::fmod(vb::roundHalfEven(n), 2.0));
        vb::skip([&] {
            int end = 0;
            drawing::PrintFraction(1200, y, 8, QString(), 0, 0, N(n), QStringLiteral("2"), end);
            const double width = penX() - 1200;
            drawing::PrintFraction(vb::checkedInt16(vb::roundHalfEven(70 - width)), y, 8, QString(), 0, 0, N(n),
                                   QStringLiteral("2"), end);
        });
        text(90, y, QStringLiteral(" = "));
        textEndingAt(145, y, N(std::floor(n / 2)));
        text(160, y, QStringLiteral(" Remainder ") + N(r));
        n = std::floor(n / 2);
    }
    text(275, 30, QStringLiteral("LSB"));
    text(275, 175, QStringLiteral("etc."));
    a.backToPicture();
    a.answer("Binary No.", v, QStringLiteral("Binary No."));
    a.ask(QStringLiteral("Calculate the equivalent binary number for decimal value of ") + Nt + QStringLiteral("."));
}

void AskBinaryToDecimal(Asking& a) {
    a.title(QStringLiteral("Binary to Decimal Conversion."));
    QString Nt;
    const double v = drawNumber(a, Nt);
    const QString B8 = eightDigits(v);
    rule(40, 2);
    rule(160, 2);
    a.question.options.twoOptions = false;
    const QString S = values::EightBitText(int32_t(vb::Val(B8))).left(8);
    text(90, 50, QStringLiteral("Binary Number = ") + S, 4, 10, true);
    a.beginSolution();
    for (int k = 0; k < 8 && k < S.size(); ++k) {
        const int y = 20 + 20 * k;
        const QString d = S.mid(S.size() - 1 - k, 1);
        const double p = double(1 << k);
        text(50, y, d);
        text(100, y, d + by() + N(p) + QStringLiteral(" = ") + N(double(vb::Val(d)) * p));
    }
    text(10, 20, QStringLiteral("LSB"));
    text(10, 160, QStringLiteral("MSB"));
    text(190, 180, QStringLiteral("Add decimal values"));
    a.backToPicture();
    a.answer("Integer No.", v, QStringLiteral("Decimal Equiv."));
    a.ask(QStringLiteral("Select the equivalent decimal value for the eight bit binary number '") + B8 +
          QStringLiteral("'."));
}

void AskSignAndMagnitude(Asking& a) {
    a.title(QStringLiteral("Sign and Magnitude."));
    QString Nt;
    double v = drawNumber(a, Nt);
    rule(40, 6);
    rule(160, 6);
    if (RandomBit(a.random) == QLatin1String("1")) v = -v;
    const QString D = N(v);
    text(100, 55, QStringLiteral("Decimal No. = ") + D, 2, 10, true);
    v = std::floor(v);
    const QString G = v < 0 ? QStringLiteral("1") : QStringLiteral("0");
    a.answer("Magnitude.", v, QStringLiteral("Sign && Magnitude."));
    const QString M = eightDigits(v);
    a.ask(QStringLiteral("Determine the binary equivalent of decimal ") + D + QStringLiteral(" and attach a sign bit."));
    a.beginSolution();
    text(10, 25, QStringLiteral("Magnitude = ") + M);
    text(10, 50, QStringLiteral("Sign bit (0) = positive : (1) = negative"));
    text(10, 75, QStringLiteral("Binary Equivalent = "));
    text(after(10), 75, QStringLiteral("(") + G + QStringLiteral(")"));
    text(after(10), 75, M);
}

void AskTwosComplement(Asking& a) {
    a.title(QStringLiteral("Twos Complement Numbers."));
    QString Nt;
    const double v = -drawNumber(a, Nt);
    const QString D = N(v);
    rule(40, 5);
    rule(160, 5);
    text(50, 55, QStringLiteral("Negative Integer Number = ") + D, 1, 10, true);
    a.question.options.twoOptions = false;
    a.answer("Twos Compliment.", v, QStringLiteral("Twos Complement"));
    a.ask(QStringLiteral("Find the equivalent Twos Complement binary number for decimal ") + D + QStringLiteral("."));
    a.beginSolution();
    additionRules(30, 20, 15);
    textLines(30, 100, 20,
              {"Twos Complement method.", "Write the magnitude with a (0) sign bit.", "Invert every bit and ADD 1"});
}

void AskBinaryAddition(Asking& a) {
    a.title(QStringLiteral("Binary Addition."));
    // Both numbers from 1 to 125, so that the sum keeps to eight digits; a source that never gives such a pair
    // leaves the start values.
    double na = 63, nb = 63;
    const bool drawn = varyUntil(a, {{"Integer No.", 63, &na}, {"Integer No.", 63, &nb}},
                                 [&] { return na <= 125 && na >= 1 && nb <= 125 && nb >= 1; });
    if (!drawn) {
        na = nb = 63;
        a.settle({na, nb});
    }
    QString TL = N(na), TS = N(nb);
    double L = na, S = nb;
    if (nb > na) {
        std::swap(TL, TS);
        std::swap(L, S);
    }
    rule(40, 13);
    rule(160, 13);
    text(50, 55, QStringLiteral("Decimal Addition   ") + TL + QStringLiteral(" + ") + TS, 12, 10, true);
    const QString BL = binaryDigits(L);
    a.beginSolution();
    textLines(160, 100, 15,
              {"Binary Addition Rules.", "0 + 0 = 0", "0 + 1 = 1", "1 + 0 = 1", "1 + 1 = 0 carry 1",
               "1 + 1 + 1 = 1 carry 1"});
    const QString BS = binaryDigits(S).rightJustified(BL.size(), u'0');
    PrintDigitColumnsPlain(100, 25, BL, 0);
    PrintDigitColumnsPlain(100, 40, BS, 0);
    line(100, 60, -80, 0);
    QString sum, carries;
    int carry = 0;
    for (int i = int(BL.size()) - 1; i >= 0; --i) {
        const int total = (BL[i] == u'1') + (BS.size() > i && BS[i] == u'1') + carry;
        sum.prepend(QString::number(total % 2));
        carry = total / 2;
        carries.prepend(QString::number(carry));
    }
    if (carry == 1) sum.prepend(u'1');
    PrintDigitColumnsPlain(100, 70, sum, 0);
    // Each carry stands one column left of the column that made it; a carry of 0 is written in the background.
    for (int i = int(carries.size()) - 1, x = 83; i >= 0; --i, x -= 9) {
        const bool one = carries[i] == u'1';
        text(x, 85, carries.mid(i, 1), one ? 0 : kSolutionBackground);
    }
    a.backToPicture();
    a.answer("Binary No.", double(na) + double(nb), QStringLiteral("Binary Addition"));
    a.ask(QStringLiteral("Two decimal values of ") + N(na) + QStringLiteral(" and ") + N(nb) +
          QStringLiteral(" convert to binary '") + eightDigits(na) + QStringLiteral("' and '") + eightDigits(nb) +
          QStringLiteral("' respectively. You are required to perform a binary addition sum to find the result."));
}

}  // namespace assessment::questions
