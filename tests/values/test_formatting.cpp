// Number texts and unit texts: exact output for each formatter family, both output modes and every prefix step.
#include <QtTest>

#include "platform/vb/Vb.h"
#include "support/TestCore.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <clocale>
#include <functional>
#include <limits>
#include <map>

using namespace values;

namespace {
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

// Every formatter under test as (value, flag): the flag is fullForm, rounded or celsius where one is taken.
const std::map<QString, std::function<QString(double, int)>>& formatters() {
    static const std::map<QString, std::function<QString(double, int)>> table = {
        {"NumberText", [](double v, int f) { return NumberText(v, f); }},
        {"DecimalText", [](double v, int f) { return DecimalText(v, f); }},
        {"WorkedText", [](double v, int) { return WorkedText(v); }},
        {"AngleText", [](double v, int) { return AngleText(v); }},
        {"ScientificText", [](double v, int) { return ScientificText(v); }},
        {"CurrentText", [](double v, int) { return CurrentText(v); }},
        {"AmpsPerVoltText", [](double v, int) { return AmpsPerVoltText(v); }},
        {"AmpsPerVoltAnswerText", [](double v, int) { return AmpsPerVoltAnswerText(v); }},
        {"AmpHourText", [](double v, int) { return AmpHourText(v); }},
        {"ChargeText", [](double v, int) { return ChargeText(v); }},
        {"EnergyText", [](double v, int) { return EnergyText(v); }},
        {"ConductanceText", [](double v, int) { return ConductanceText(v); }},
        {"FluxText", [](double v, int) { return FluxText(v); }},
        {"InductanceText", [](double v, int) { return InductanceText(v); }},
        {"VoltageText", [](double v, int) { return VoltageText(v); }},
        {"PowerText", [](double v, int) { return PowerText(v); }},
        {"ApparentPowerText", [](double v, int) { return ApparentPowerText(v); }},
        {"ReactivePowerText", [](double v, int) { return ReactivePowerText(v); }},
        {"TimeText", [](double v, int) { return TimeText(v); }},
        {"CapacitanceText", [](double v, int) { return CapacitanceText(v); }},
        {"ResistanceText", [](double v, int) { return ResistanceText(v); }},
        {"FrequencyText", [](double v, int f) { return FrequencyText(v, f); }},
        {"BytesText", [](double v, int) { return BytesText(v); }},
        {"LengthText", [](double v, int) { return LengthText(v); }},
        {"VelocityText", [](double v, int) { return VelocityText(v); }},
        {"AreaText", [](double v, int) { return AreaText(v); }},
        {"MassText", [](double v, int) { return MassText(v); }},
        {"ForceText", [](double v, int) { return ForceText(v); }},
        {"VolumeText", [](double v, int) { return VolumeText(v); }},
        {"DensityText", [](double v, int) { return DensityText(v); }},
        {"SpeedText", [](double v, int) { return SpeedText(v); }},
        {"DistanceText", [](double v, int) { return DistanceText(v); }},
        {"KilowattHourText", [](double v, int) { return KilowattHourText(v); }},
        {"MetresPerSecondText", [](double v, int) { return MetresPerSecondText(v); }},
        {"TorqueText", [](double v, int) { return TorqueText(v); }},
        {"MoneyText", [](double v, int) { return MoneyText(v); }},
        {"TemperatureText", [](double v, int f) { return TemperatureText(v, f); }},
    };
    return table;
}
}  // namespace

class TestFormatting : public QObject {
    Q_OBJECT
private slots:
    void init() {
        testsupport::resetCore();
        FullPrecision = false;
    }
    void cleanup() { FullPrecision = false; }

    void generalText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("general");
        QTest::newRow("zero") << 0.0 << true << " 0" << "0";
        QTest::newRow("4.7") << 4.7 << true << " 4.7" << "4.7";
        QTest::newRow("below one") << 0.5 << true << " .5" << "0.5";
        QTest::newRow("negative below one") << -0.25 << true << "-.25" << "-0.25";
        QTest::newRow("0.0001 positional") << 0.0001 << true << " .0001" << "0.0001";
        QTest::newRow("below 0.0001 scientific") << 0.00004 << true << " 4E-05" << "4E-05";
        QTest::newRow("0.00009999") << 0.00009999 << true << " 9.999E-05" << "9.999E-05";
        QTest::newRow("seven digits") << 9999999.0 << true << " 9999999" << "9999999";
        QTest::newRow("10^7 scientific") << 1e7 << true << " 1E+07" << "1E+07";
        QTest::newRow("rounded to 7 digits") << 12345678.0 << true << " 1.234568E+07" << "1.234568E+07";
        QTest::newRow("single 0.1") << 0.1 << true << " .1" << "0.1";
        QTest::newRow("negative large") << -1e20 << true << "-1E+20" << "-1E+20";
        QTest::newRow("double 0.1 of a single") << double(0.1f) << false << " .100000001490116" << "0.100000001490116";
        QTest::newRow("double 15 digits") << 123456789012345.0 << false << " 123456789012345" << "123456789012345";
        QTest::newRow("double 10^15") << 1e15 << false << " 1E+15" << "1E+15";
        QTest::newRow("three exponent digits") << -1.5e-300 << false << "-1.5E-300" << "-1.5E-300";
    }
    void generalText() {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, plain);
        QFETCH(QString, general);
        QCOMPARE(single ? GeneralText(float(value)) : GeneralText(value), general);
        QCOMPARE(single ? PlainText(float(value)) : PlainText(value), plain);
    }

    void integerAndCurrency() {
        QCOMPARE(GeneralText(int16_t(-250)), QStringLiteral("-250"));
        QCOMPARE(PlainText(17), QStringLiteral(" 17"));
        QCOMPARE(GeneralText(Currency::fromDouble(1.23456)), QStringLiteral("1.2346"));
        QCOMPARE(GeneralText(Currency::fromDouble(0.00001)), QStringLiteral("0"));
        QCOMPARE(GeneralText(Currency::fromDouble(-2.5)), QStringLiteral("-2.5"));
        QCOMPARE(GeneralText(Currency::fromDouble(123456789.0)), QStringLiteral("123456789"));
        QVERIFY_THROWS_EXCEPTION(vb::VbError, Currency::fromDouble(1e15));
    }

    void format_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.00 pads") << 4.7f << "0.00" << "4.70";
        QTest::newRow("0.00 rounds up to 0.10") << 0.097f << "0.00" << "0.10";
        QTest::newRow("0.00 half away on the decimal") << 2.675f << "0.00" << "2.68";
        QTest::newRow("0.00 four digits") << 1234.5678f << "0.00" << "1234.57";
        QTest::newRow("0.00 zero") << 0.0f << "0.00" << "0.00";
        QTest::newRow("0.00 large") << 1e20f << "0.00" << "100000000000000000000.00";
        QTest::newRow("#0.00 negative") << -3.0f << "#0.00" << "-3.00";
        QTest::newRow("#0.00 below one") << 0.5f << "#0.00" << "0.50";
        QTest::newRow("#.00 whole") << 10000.0f << "#.00" << "10000.00";
        QTest::newRow("#.00 below one") << 0.5f << "#.00" << ".50";
        QTest::newRow("#.00 zero") << 0.0f << "#.00" << ".00";
        QTest::newRow("#.00 rounds up to one") << 0.996f << "#.00" << "1.00";
        QTest::newRow("#.00 negative below one") << -0.25f << "#.00" << "-.25";
        QTest::newRow("0.0# 2.5") << 2.5f << "0.0#######" << "2.5";
        QTest::newRow("0.0# 0.125") << 0.125f << "0.0#######" << "0.125";
        QTest::newRow("0.0# whole") << 3.0f << "0.0#######" << "3.0";
        QTest::newRow("0.0# the float's own digits") << 3.0000002f << "0.0#######" << "3.0000002";
        QTest::newRow("0.0# eight places") << 5e-9f << "0.0#######" << "0.00000001";
        QTest::newRow("0.0# beyond eight places") << 4e-9f << "0.0#######" << "0.0";
        QTest::newRow("0.## two places") << 219.5f << "0.##" << "219.5";
        QTest::newRow("0.## rounds half away") << 2333.905f << "0.##" << "2333.91";
        QTest::newRow("0.## whole") << 125.0f << "0.##" << "125";
        QTest::newRow("0.0 pads") << 219.0f << "0.0" << "219.0";
        QTest::newRow("0.0 rounds") << 2333.95f << "0.0" << "2334.0";
        QTest::newRow("scientific") << 12345.0f << "Scientific" << "1.23E+04";
        QTest::newRow("scientific small") << 0.000123f << "Scientific" << "1.23E-04";
        QTest::newRow("scientific zero") << 0.0f << "Scientific" << "0.00E+00";
        QTest::newRow("scientific carries") << 9.995f << "Scientific" << "1.00E+01";
        QTest::newRow("scientific negative") << -12345.0f << "Scientific" << "-1.23E+04";
        // One rounding, on the float's shortest decimal: never first cut to seven digits and rounded again.
        QTest::newRow("0.00 rounds once: pi x 33 squared") << float(3.14159265 * 33 * 33) << "0.00" << "3421.19";
        QTest::newRow("0.00 rounds once: eight digits") << 220893.23f << "0.00" << "220893.23";
        QTest::newRow("0.00 rounds once: 113097.34") << 113097.34f << "0.00" << "113097.34";
        QTest::newRow("0.0 rounds once") << 3421.1943f << "0.0" << "3421.2";
        QTest::newRow("0.00 a float just below 3421.195") << 3421.19482f << "0.00" << "3421.19";
        // A half the float holds exactly, missed by the last bit of single-precision arithmetic, is that half.
        QTest::newRow("0.00 one bit short of 1.375") << (2.3f - 1.2f) * 1.25f << "0.00" << "1.38";
        QTest::newRow("0.00 one bit short of 1157.625")
            << std::nextafter(1157.625f, 0.0f) << "0.00" << "1157.63";
        QTest::newRow("0.00 two bits short of 1.375")
            << std::nextafter(std::nextafter(1.375f, 0.0f), 0.0f) << "0.00" << "1.37";
        QTest::newRow("0.00 negative one bit short") << -std::nextafter(1.375f, 0.0f) << "0.00" << "-1.38";
        // A value that rounds to zero carries no sign.
        QTest::newRow("0.00 negative zero") << -0.001f << "0.00" << "0.00";
        QTest::newRow("0.00 minus zero") << -0.0f << "0.00" << "0.00";
        QTest::newRow("0.0 negative zero") << -0.04f << "0.0" << "0.0";
        QTest::newRow("#.00 negative zero") << -0.004f << "#.00" << ".00";
        QTest::newRow("scientific minus zero") << -0.0f << "Scientific" << "0.00E+00";
    }
    // The double-precision form rounds once too: a typed 2.675 reads 2.68 in either precision.
    void formatDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("typed 2.675") << 2.675 << "0.00" << "2.68";
        QTest::newRow("pi x 33 squared") << 3.14159265358979 * 33 * 33 << "0.00" << "3421.19";
        QTest::newRow("1234.5678") << 1234.5678 << "0.00" << "1234.57";
        QTest::newRow("negative zero") << -0.0004 << "0.0" << "0.0";
        // No digit past the sixteenth, the last a double holds: the seventeenth is the last bit's noise.
        QTest::newRow("99999999 / (0.0001 / 3600): 3599999964000000, once written 3599999963999999.50")
            << 99999999 / (0.0001 / 3600) << "0.00" << "3599999964000000.00";
        QTest::newRow("#.00 past sixteen digits") << 99999999 / (0.0001 / 3600) << "#.00" << "3599999964000000.00";
        QTest::newRow("sixteen digits kept: 123456789012345 x 0.15") << 123456789012345 * 0.15 << "0.00"
                                                                     << "18518518351851.75";
        QTest::newRow("1E+20 whole") << 1e20 << "0.00" << "100000000000000000000.00";
    }
    void formatDouble() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(Format(value, pattern), text);
    }
    void format() {
        QFETCH(float, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(Format(value, pattern), text);
    }

    void unknownPatternRaises() { QVERIFY_THROWS_EXCEPTION(vb::VbError, Format(1.0f, QStringLiteral("0.000"))); }

    // One table for every formatter: its name, the value, the flag it takes, FullPrecision, and the exact text.
    void formatters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("text");
        auto row = [](const char* tag, const char* name, double value, int flag, bool full, const QString& text) {
            QTest::newRow(tag) << QString::fromLatin1(name) << value << flag << full << text;
        };
        const QString mu = QStringLiteral("µ");

        row("num 0", "NumberText", 0.0, 0, false, "0");
        row("num 5", "NumberText", 5.0, 0, false, "5");
        row("num 2.999", "NumberText", 2.999, 0, false, "3");
        row("num 4.7", "NumberText", 4.7, 0, false, "4.70");
        row("num 1234.5678", "NumberText", 1234.5678, 0, false, "1234.57");
        row("num 0.5", "NumberText", 0.5, 0, false, "0.50");
        row("num past sixteen digits: 3599999963999999.5 is 3.599999964E+15, a whole number's form", "NumberText",
            99999999 / (0.0001 / 3600), 0, false, "3.599999964E+15");
        row("num 0.1", "NumberText", 0.1, 0, false, "0.10");
        row("num 0.097", "NumberText", 0.097, 0, false, "0.10");
        row("num 0.095", "NumberText", 0.095, 0, false, "0.10");
        row("num 0.0949", "NumberText", 0.0949, 0, false, "0.095");
        row("num 0.05", "NumberText", 0.05, 0, false, "0.05");
        row("num 0.0123", "NumberText", 0.0123, 0, false, "0.012");
        row("num 0.003", "NumberText", 0.003, 0, false, "0.003");
        row("num 0.0005 rounds up", "NumberText", 0.0005, 0, false, "0.001");
        row("num 0.00049, with its leading zero (was .00049)", "NumberText", 0.00049, 0, false, "0.00049");
        row("num 0.0004", "NumberText", 0.0004, 0, false, "0.0004");
        row("num 0.00004", "NumberText", 0.00004, 0, false, "4E-05");
        row("num -3.3", "NumberText", -3.3, 0, false, "(-3.30)");
        // Worked in double precision: every digit a result shows is the value's own.
        row("num past seven digits", "NumberText", 99.0 * 99 * 99 * 99, 0, false, "96059601");
        row("num 0.0625 half away", "NumberText", 0.0625, 0, false, "0.063");
        row("num product of tenths", "NumberText", 0.7 * 0.7, 0, false, "0.49");
        row("V near-equal difference", "VoltageText", 230 - 229.977, 0, false, "23mV");
        row("money simple interest", "MoneyText", 123456.78 + 123456.78 * 0.0525 * 7, 0, false, "£168827.15");
        row("money beyond seven digits", "MoneyText", 987654.32 + 987654.32 * 0.065 * 25, 0, false, "£2592592.59");
        row("num -0.0004", "NumberText", -0.0004, 0, false, "(-0.0004)");
        row("num 1", "NumberText", 1.0, 0, false, "1");
        row("num whole -360", "NumberText", -360.0, 0, false, "(-360)");
        row("num whole fifteen digits", "NumberText", 999999999999999.0, 0, false, "999999999999999");
        row("num 1E+15", "NumberText", 1e15, 0, false, "1E+15");
        row("num full 4.7", "NumberText", 4.7, -1, false, "4.7");
        row("num full 0.25", "NumberText", 0.25, -1, false, ".25");
        row("num full 12345678", "NumberText", 12345678.0, -1, false, "12345678");
        row("num full -2.5", "NumberText", -2.5, -1, false, "(-2.5)");
        row("num ignores FullPrecision", "NumberText", 4.7, 0, true, "4.70");

        row("dec 2.5", "DecimalText", 2.5, 0, false, "2.5");
        row("dec 2.5 rounded", "DecimalText", 2.5, -1, false, "2.50");
        row("dec -7", "DecimalText", -7.0, 0, false, "(-7)");
        row("dec 0.0625", "DecimalText", 0.0625, 0, false, "0.0625");
        row("dec 3.0000002", "DecimalText", 3.0000002, 0, false, "3.0000002");
        row("dec 1E-09: past eight decimals it once read 0.0", "DecimalText", 1e-9, 0, false, "1E-09");
        row("dec -2E-10: past eight decimals it once read (-0.0)", "DecimalText", -2e-10, 0, false, "(-2E-10)");
        row("dec 0.00000001 keeps its eight places", "DecimalText", 1e-8, 0, false, "0.00000001");
        row("dec -0.25 rounded", "DecimalText", -0.25, -1, false, "(-0.25)");
        row("dec full 0.25", "DecimalText", 0.25, 0, true, "0.25");
        row("dec full -0.25", "DecimalText", -0.25, -1, true, "(-0.25)");

        row("angle 45", "AngleText", 45.0, 0, false, " 45°");
        row("angle 0", "AngleText", 0.0, 0, false, " 0°");
        row("angle -45", "AngleText", -45.0, 0, false, "-45°");
        row("angle 45.5", "AngleText", 45.5, 0, false, "45.50°");
        row("angle -12.25", "AngleText", -12.25, 0, false, "-12.25°");
        row("angle 3.0000002", "AngleText", 3.0000002, 0, false, "3.00°");
        row("angle full 45.5", "AngleText", 45.5, 0, true, "45.5°");
        row("angle full -30", "AngleText", -30.0, 0, true, "-30°");
        row("sci 12345", "ScientificText", 12345.0, 0, true, "1.23E+04");

        row("I 4.7mA", "CurrentText", 0.0047, 0, false, "4.70mA");
        row("I -12uA", "CurrentText", -0.000012, 0, false, "-12" + mu + "A");
        row("I -12.5uA", "CurrentText", -0.0000125, 0, false, "-12.50" + mu + "A");
        row("I 1mA at 0.001", "CurrentText", 0.001, 0, false, "1mA");
        row("I just below 0.001", "CurrentText", 0.000999, 0, false, "999" + mu + "A");
        row("I 1A at 1", "CurrentText", 1.0, 0, false, "1A");
        row("I just below 1", "CurrentText", 0.99999, 0, false, "999.99mA");
        row("I zero", "CurrentText", 0.0, 0, false, "0A");
        // Below a microamp the ladder goes on to nano and pico (it wrote ".0001000001µA"); from 1000 A to kA, MA.
        row("I nano", "CurrentText", 3.3e-8, 0, false, "33nA");
        row("I pico", "CurrentText", 1.000001e-10, 0, false, "100pA");
        // Below a picoamp the exponent is the amps' own: 5E-19A, not a mixed 5E-07pA.
        row("I below pico in amps, not 5E-07pA", "CurrentText", 5e-19, 0, false, "5E-19A");
        row("J below pico in joules, not 5E-07pJ", "EnergyText", 5e-19, 0, false, "5E-19J");
        row("I just below 1uA", "CurrentText", 9.99999e-7, 0, false, "1" + mu + "A");
        row("I kilo", "CurrentText", -2500.0, 0, false, "-2.50kA");
        row("I just below 1kA", "CurrentText", 999.999, 0, false, "1kA");
        row("I mega", "CurrentText", 999999000.0, 0, false, "1000MA");
        row("I beyond MA in amps, rounded", "CurrentText", -1234567890.125, 0, false, "-1234567890.13A");
        row("V nano", "VoltageText", 4.7e-9, 0, false, "4.70nV");
        row("s nano", "TimeText", 2.1e-8, 0, false, "21ns");
        row("s zero", "TimeText", 0.0, 0, false, "0s");
        row("I full", "CurrentText", -0.0047, 0, true, "-0.0047A");
        row("A/V", "AmpsPerVoltText", 0.002, 0, false, "2mA/V");
        row("A/V answer", "AmpsPerVoltAnswerText", -0.0000015, 0, false, "-1.50" + mu + "A/V");
        row("A/V full", "AmpsPerVoltText", 0.002, 0, true, "0.002A/V");
        row("Ah", "AmpHourText", 2.5, 0, false, "2.50Ah");
        row("Ah full", "AmpHourText", -2.5, 0, true, "-2.5Ah");
        row("C drops sign", "ChargeText", -0.002, 0, false, "2mC");
        row("C full", "ChargeText", -0.002, 0, true, "0.002Coulombs.");
        row("J nano", "EnergyText", 5e-7, 0, false, "500nJ");
        row("J full", "EnergyText", 5e-7, 0, true, "5E-07Joules.");
        row("S", "ConductanceText", 0.5, 0, false, "500mS");
        row("S full", "ConductanceText", 0.5, 0, true, "0.5Siemen.");
        row("Wb", "FluxText", 2.0, 0, false, "2Wb");
        row("Wb full", "FluxText", 2.0, 0, true, "2weber.");
        row("H milli", "InductanceText", 0.01, 0, false, "10mH");
        row("H negative steps by its size, not (-5000)uH", "InductanceText", -0.005, 0, false, "(-5)mH");
        row("H full keeps sign", "InductanceText", -0.005, 0, true, "-0.005H");

        row("V 1.5kV", "VoltageText", 1500.0, 0, false, "1.50kV");
        row("V kV at 1000", "VoltageText", 1000.0, 0, false, "1kV");
        row("V below 1000", "VoltageText", 999.99, 0, false, "999.99V");
        row("V 500mV", "VoltageText", 0.5, 0, false, "500mV");
        row("V mV at 0.001", "VoltageText", 0.001, 0, false, "1mV");
        row("V micro", "VoltageText", 0.0009, 0, false, "900" + mu + "V");
        row("V -12", "VoltageText", -12.0, 0, false, "-12V");
        row("V full", "VoltageText", -1500.0, 0, true, "-1500V");
        row("W kW", "PowerText", 2500.0, 0, false, "2.50kW");
        row("W drops sign", "PowerText", -2500.0, 0, false, "2.50kW");
        row("W 5MW reads MW, not 5000kW", "PowerText", 5e6, 0, false, "5MW");
        row("W mW", "PowerText", 0.5, 0, false, "500mW");
        row("W micro", "PowerText", 0.0005, 0, false, "500" + mu + "W");
        row("W full", "PowerText", -2500.0, 0, true, "2500W");
        row("VA mVA at 0.001, not 1000uVA", "ApparentPowerText", 0.001, 0, false, "1mVA");
        row("VA zero without a prefix, was 0µVA", "ApparentPowerText", 0.0, 0, false, "0VA");
        row("VA mVA above 0.001", "ApparentPowerText", 0.0011, 0, false, "1.10mVA");
        row("VA 2.5MVA", "ApparentPowerText", 2500000.0, 0, false, "2.50MVA");
        row("VA MVA at 10^6", "ApparentPowerText", 1e6, 0, false, "1MVA");
        row("VA rounds to 1MVA, not 1000kVA", "ApparentPowerText", 999999.0, 0, false, "1MVA");
        row("VA kVA at 1000", "ApparentPowerText", 1000.0, 0, false, "1kVA");
        row("VA a power station's 99.80GVA, was 99799.10MVA", "ApparentPowerText", 99799101999.0, 0, false, "99.80GVA");
        row("var gigavars, was 2000Mvar", "ReactivePowerText", 2e9, 0, false, "2Gvar");
        row("VA negative", "ApparentPowerText", -500.0, 0, false, "-500VA");
        row("VA full", "ApparentPowerText", -500.0, 0, true, "-500VA");
        row("t 1s reads 1s, not 1000ms", "TimeText", 1.0, 0, false, "1s");
        row("t 1.5s", "TimeText", 1.5, 0, false, "1.50s");
        row("t mins at 60", "TimeText", 60.0, 0, false, "1mins");
        row("t 90s", "TimeText", 90.0, 0, false, "1.50mins");
        row("t hours at 3600", "TimeText", 3600.0, 0, false, "1hours");
        row("t 7200s", "TimeText", 7200.0, 0, false, "2hours");
        row("t micro", "TimeText", 0.0005, 0, false, "500" + mu + "s");
        row("t drops sign", "TimeText", -1.5, 0, false, "1.50s");
        row("t full keeps 10us, not 0s", "TimeText", 0.00001, 0, true, "1E-05s");
        row("t full every digit, not 1.2346s", "TimeText", 1.23456, 0, true, "1.23456s");
        row("F 2.2uF", "CapacitanceText", 2.2e-6, 0, false, "2.20" + mu + "F");
        row("F uF at 10^-6", "CapacitanceText", 1e-6, 0, false, "1" + mu + "F");
        row("F nF", "CapacitanceText", 1e-7, 0, false, "100nF");
        row("F nF at 10^-9", "CapacitanceText", 1e-9, 0, false, "1nF");
        row("F pF", "CapacitanceText", 4.7e-10, 0, false, "470pF");
        row("F farads from 1F, not 5000000uF", "CapacitanceText", 5.0, 0, false, "5F");
        row("F negative steps by its size, not (-1000000)pF", "CapacitanceText", -1e-6, 0, false, "(-1)" + mu + "F");
        row("F full general form, not two decimals", "CapacitanceText", 1e-7, 0, true, "0.1" + mu + "F");
        row("R k", "ResistanceText", 4700.0, 0, false, "4.70k");
        row("R below k", "ResistanceText", 999.0, 0, false, "999R");
        row("R k at 1000", "ResistanceText", 1000.0, 0, false, "1k");
        row("R M at 10^6", "ResistanceText", 1e6, 0, false, "1M");
        row("R G at 10^9", "ResistanceText", 1e9, 0, false, "1G");
        row("R T at 10^12", "ResistanceText", 1e12, 0, false, "1T");
        row("R beyond T", "ResistanceText", 2.2e15, 0, false, "2200T");
        row("R drops sign", "ResistanceText", -4700.0, 0, false, "4.70k");
        row("R full", "ResistanceText", -4700.0, 0, true, "4700ohms");
        row("Hz kHz", "FrequencyText", 1500.0, 0, false, "1.50kHz");
        row("Hz kHz full form", "FrequencyText", 1500.0, -1, false, "1.5kHz");
        row("Hz full", "FrequencyText", 1500.0, 0, true, "1500Hz");
        row("Hz full every digit, not 1234.57Hz", "FrequencyText", 1234.5678, 0, true, "1234.5678Hz");
        row("Hz MHz", "FrequencyText", 2.5e6, 0, false, "2.50MHz");
        row("Hz GHz at 10^9", "FrequencyText", 1e9, 0, false, "1GHz");
        row("Hz plain", "FrequencyText", 50.0, 0, false, "50Hz");
        // Below 1 Hz the ladder steps down as it does for volts and amps; a plain 0.001Hz kept one figure.
        row("Hz 0.000901 keeps its figures, not 0.001Hz", "FrequencyText", 0.000901, 0, false, "901" + mu + "Hz");
        row("Hz 0.5 in millihertz", "FrequencyText", 0.5, 0, false, "500mHz");
        row("Hz 0.0123456 to two decimals of millihertz", "FrequencyText", 0.0123456, 0, false, "12.35mHz");
        row("Hz 0.9999996 rounds up to 1Hz, not 1000mHz", "FrequencyText", 0.9999996, 0, false, "1Hz");
        row("Hz full form keeps every digit in hertz", "FrequencyText", 0.000901, 0, true, "0.000901Hz");
        row("bytes K", "BytesText", 2048.0, 0, true, "2.05Kbytes");
        row("bytes plain", "BytesText", 999.0, 0, false, "999bytes");
        row("bytes M", "BytesText", 1e6, 0, false, "1Mbytes");
        row("bytes G", "BytesText", 3e9, 0, false, "3Gbytes");

        // A value that rounds to a whole next step reads in that step (0.999997 µF is 1µF, not 1000nF).
        row("F 0.999997uF, not 1000nF", "CapacitanceText", 0.999997e-6, 0, false, "1" + mu + "F");
        row("F rounds to 1nF, not 1000pF", "CapacitanceText", 0.9999999e-9, 0, false, "1nF");
        row("F 4700uF stays uF", "CapacitanceText", 4.7e-3, 0, false, "4700" + mu + "F");
        row("F 0.47F stays uF", "CapacitanceText", 0.47, 0, false, "470000" + mu + "F");
        row("F 1F supercapacitor", "CapacitanceText", 1.0, 0, false, "1F");
        row("F rounds to 1F, not 1000000uF", "CapacitanceText", 0.999999999, 0, false, "1F");
        row("F full 1.5nF keeps its digits, not 0.002uF", "CapacitanceText", 1.5e-9, 0, true, "0.0015" + mu + "F");
        row("F zero in farads", "CapacitanceText", 0.0, 0, false, "0F");
        row("V rounds to 1V, not 1000mV", "VoltageText", 0.999997, 0, false, "1V");
        row("V rounds to 1kV, not 1000V", "VoltageText", -999.997, 0, false, "-1kV");
        row("V megavolts, not 2500kV", "VoltageText", 2.5e6, 0, false, "2.50MV");
        row("V gigavolts, not 1000MV", "VoltageText", 1e9, 0, false, "1GV");
        row("I rounds to -1mA, not -1000uA", "CurrentText", -0.9999997e-3, 0, false, "-1mA");
        row("t rounds to 1s, not 1000ms", "TimeText", 0.999997, 0, false, "1s");
        row("t rounds to 1mins, not 60s", "TimeText", 59.999, 0, false, "1mins");
        row("t rounds to 1hours, not 60mins", "TimeText", 3599.9, 0, false, "1hours");
        row("W rounds to 1kW, not 1000W", "PowerText", 999.999, 0, false, "1kW");
        row("W gigawatts, not 2000000kW", "PowerText", 2e9, 0, false, "2GW");
        row("W terawatts, not 10000000000GW", "PowerText", 1e19, 0, false, "10000000TW");
        row("W 1TW at 10^12, not 1000GW", "PowerText", 1e12, 0, false, "1TW");
        row("J kilojoules, not 1500J", "EnergyText", 1500.0, 0, false, "1.50kJ");
        row("J one kWh is 3.60MJ, not 3600000J", "EnergyText", 3.6e6, 0, false, "3.60MJ");
        row("J rounds to 1mJ, not 1000uJ", "EnergyText", 0.9999999e-3, 0, false, "1mJ");
        row("H rounds to 1mH, not 1000uH", "InductanceText", 0.9999999e-3, 0, false, "1mH");
        row("H negative nano", "InductanceText", -4.7e-8, 0, false, "(-47)nH");
        row("VA rounds to 1kVA, not 1000VA", "ApparentPowerText", 999.999, 0, false, "1kVA");
        row("VA zero in VA, not 0uVA", "ApparentPowerText", 0.0, 0, false, "0VA");
        row("var rounds to 1Mvar", "ReactivePowerText", -999999.0, 0, false, "-1Mvar");
        row("R a twentieth of an ohm", "ResistanceText", 0.05, 0, false, "0.05R");
        row("R a milliohm", "ResistanceText", 0.001, 0, false, "0.001R");
        row("R below an ohm keeps three figures, not 0.003R", "ResistanceText", 0.00314, 0, false, "0.00314R");
        row("R below an ohm keeps three figures, not 0.16R", "ResistanceText", 0.157, 0, false, "0.157R");
        row("R below an ohm keeps two decimals at least", "ResistanceText", 0.5, 0, false, "0.50R");
        row("R just below an ohm rounds up to 1R", "ResistanceText", 0.9996, 0, false, "1R");
        row("R below a milliohm in microhms, not 2.5E-05R", "ResistanceText", 2.5e-5, 0, false, "25" + mu + "Ω");
        row("R rounds to 0.001R, not 1000uOhm", "ResistanceText", 0.99999999e-3, 0, false, "0.001R");
        row("R below a microhm in nanohms, not 0.025uOhm", "ResistanceText", 2.5e-8, 0, false, "25nΩ");
        row("R below a nanohm in picohms, not 0.0003uOhm", "ResistanceText", 3e-10, 0, false, "300pΩ");
        row("Hz rounds to 1kHz, not 1000Hz", "FrequencyText", 999.999, 0, false, "1kHz");
        row("Hz full form never rounds up", "FrequencyText", 999.9999, -1, false, "999.9999Hz");
        row("C rounds to 1C, not 1000mC", "ChargeText", -0.9999999, 0, false, "1C");
        row("area rounds to 1m2, not 10000cm2", "AreaText", 9999.999, 0, false, "1m²");
        row("area negative steps by its size", "AreaText", -20000.0, 0, false, "(-2)m²");
        row("vel negative steps by its size", "VelocityText", -150.0, 0, false, "(-1.50)m/s");
        row("len m", "LengthText", 250.0, 0, true, "2.50m");
        row("len km at 100000", "LengthText", 100000.0, 0, false, "1km");
        row("len below m", "LengthText", 99.5, 0, false, "99.50cm");
        row("len negative steps by its size, not (-500)cm", "LengthText", -500.0, 0, false, "(-5)m");
        row("len a millimetre", "LengthText", 0.1, 0, false, "0.10cm");
        row("len half a hundredth of a millimetre keeps its figure, not 0.001cm", "LengthText", 0.0005, 0, false,
            "0.0005cm");
        row("len below a millimetre keeps three figures, not 0.001cm", "LengthText", 0.000601, 0, false,
            "0.000601cm");
        row("len below a millimetre keeps three figures, not 0.012cm", "LengthText", -0.0123, 0, false,
            "(-0.0123)cm");
        row("vel m/s", "VelocityText", 150.0, 0, false, "1.50m/s");
        row("vel km/s", "VelocityText", 200000.0, 0, false, "2km/s");
        row("area m2", "AreaText", 20000.0, 0, true, "2m²");
        row("area cm2", "AreaText", 9999.0, 0, false, "9999cm²");
        row("mass kg", "MassText", 1500.0, 0, false, "1.50kg");
        row("mass drops sign", "MassText", -500.0, 0, false, "500g");
        row("mass full", "MassText", 1500.0, 0, true, "1500g");
        row("force kN", "ForceText", 2500.0, 0, false, "2.50kN");
        row("force N", "ForceText", 10.0, 0, false, "10N");
        row("volume", "VolumeText", 12.5, 0, false, "12.50cm³");
        row("density", "DensityText", 7.8, 0, false, "7.80g/cm³");
        row("speed negative", "SpeedText", -30.0, 0, false, "(-30)mph");
        row("distance", "DistanceText", 3.5, 0, false, "3.50miles");
        row("kWh", "KilowattHourText", 1500.0, 0, false, "1.50kWh");
        row("kWh drops sign", "KilowattHourText", -1500.0, 0, true, "1.50kWh");
        row("kWh below a unit keeps three figures, was 0.001kWh", "KilowattHourText", 1.46, 0, false, "0.00146kWh");
        row("kWh 0.146, was 0.15kWh", "KilowattHourText", 146.0, 0, false, "0.146kWh");
        row("kWh exact hundredth", "KilowattHourText", 50.0, 0, false, "0.05kWh");
        row("kWh a microwatt-hour", "KilowattHourText", 0.00146, 0, false, "1.46E-06kWh");
        row("kWh none", "KilowattHourText", 0.0, 0, false, "0kWh");
        row("m/s symbol, was Mtrs/sec (M reads as mega)", "MetresPerSecondText", 2.5, 0, false, "2.50m/s");
        row("m/s full, was Mtrs/sec", "MetresPerSecondText", 2.5, 0, true, "2.5m/s");
        row("torque fraction with its leading zero, was .5N m", "TorqueText", 0.5, 0, true, "0.5N m");
        row("torque small fraction with its leading zero, was .00075N m", "TorqueText", 0.00075, 0, false,
            "0.00075N m");
        row("torque 12.25", "TorqueText", 12.25, 0, false, "12.25N m");
        row("torque whole", "TorqueText", 5.0, 0, false, "5N m");
        row("torque negative fraction with its leading zero, was -.5N m", "TorqueText", -0.5, 0, false, "-0.5N m");
        row("money zero", "MoneyText", 0.0, 0, true, "");
        row("money", "MoneyText", 12.5, 0, false, "£12.50");
        row("money negative", "MoneyText", -3.0, 0, false, "£-3.00");
        row("money below one", "MoneyText", 0.5, 0, false, "£0.50");
        row("temp F negative", "TemperatureText", -40.0, 0, false, "(-40)°F");
        row("temp C whole", "TemperatureText", 100.0, -1, false, "100°C");
        row("temp C fraction keeps .x0", "TemperatureText", 36.9, -1, false, "36.90°C");
        row("temp full", "TemperatureText", 36.9, -1, true, "36.9°C");
        row("temp full negative", "TemperatureText", -40.5, 0, true, "(-40.5)°F");

        // The numbers of a worked line: three significant figures where NumberText would round a value away.
        row("worked 0.0496", "WorkedText", 0.0496, 0, false, "0.0496");
        row("worked 0.7071", "WorkedText", 0.70710677, 0, false, "0.707");
        row("worked 0.125", "WorkedText", 0.125, 0, false, "0.125");
        row("worked 0.00164", "WorkedText", 0.0016438, 0, false, "0.00164");
        row("worked 0.700001 keeps its zeros", "WorkedText", 0.700001, 0, false, "0.700");
        row("worked 0.9996 is exact at four places, was 1.00", "WorkedText", 0.9996, 0, false, "0.9996");
        row("worked 0.99962 rounds up", "WorkedText", 0.99962, 0, false, "1.00");
        row("worked negative", "WorkedText", -0.0498, 0, false, "(-0.0498)");
        row("worked exact 0.5", "WorkedText", 0.5, 0, false, "0.50");
        row("worked exact 0.05", "WorkedText", 0.05, 0, false, "0.05");
        row("worked 0.00022 has its leading zero", "WorkedText", 0.00022, 0, false, "0.00022");
        row("worked 9E-05 without the last-place noise", "WorkedText", 0.0009 * 0.1, 0, false, "9E-05");
        row("worked 1.1988E-06 keeps six figures", "WorkedText", 12.0 / 10010000.0, 0, false, "1.1988E-06");
        row("worked small negative", "WorkedText", -0.0001, 0, false, "(-0.0001)");
        row("worked double noise is exact", "WorkedText", 0.02 * 0.02 * 10, 0, false, "0.004");
        row("worked 0.0005", "WorkedText", 0.0005, 0, false, "0.0005");
        row("worked 7.996 is exact at three places, was 8", "WorkedText", 7.996, 0, false, "7.996");
        row("worked above one", "WorkedText", 7.99612, 0, false, "8");
        row("worked 24.7934 is exact at four places, was 24.79", "WorkedText", 24.7934, 0, false, "24.7934");
        row("worked 24.79", "WorkedText", 24.79341, 0, false, "24.79");
        // An exact decimal of at most six figures and four places, or below 0.1 five, keeps them all.
        row("worked entry 1.2345", "WorkedText", 1.2345, 0, false, "1.2345");
        row("worked entry 12.345", "WorkedText", 12.345, 0, false, "12.345");
        row("worked entry -1.2345", "WorkedText", -1.2345, 0, false, "(-1.2345)");
        row("worked entry 9999.12", "WorkedText", 9999.12, 0, false, "9999.12");
        row("worked 702.345 has six figures", "WorkedText", 702.345, 0, false, "702.345");
        row("worked 99999.1234 has nine figures", "WorkedText", 99999.1234, 0, false, "99999.12");
        row("worked 999987.655 has nine figures", "WorkedText", 999987.655, 0, false, "999987.66");
        row("worked a single's 2180.2047 has eight figures", "WorkedText", 2180.2047, 0, false, "2180.20");
        row("worked entry 0.1234", "WorkedText", 0.1234, 0, false, "0.1234");
        row("worked entry 0.07453", "WorkedText", 0.07453, 0, false, "0.07453");
        row("worked 0.12345 has five places", "WorkedText", 0.12345, 0, false, "0.123");
        row("worked computed 0.0123456", "WorkedText", 0.0123456, 0, false, "0.0123");
        row("worked computed 2612.344939", "WorkedText", 2612.344939, 0, false, "2612.34");
        row("worked 150000.12345 has five places", "WorkedText", 150000.12345, 0, false, "150000.12");
        row("worked long value is not whole", "WorkedText", 1833296666.85, 0, false, "1833296666.85");
        row("worked double noise 0.1 + 0.2", "WorkedText", 0.1 + 0.2, 0, false, "0.30");
        row("worked double noise 1.2345 x 10", "WorkedText", 1.2345 * 10.0, 0, false, "12.345");
        row("worked tiny", "WorkedText", 0.00004, 0, false, "4E-05");
        // A value that shows as zero has no sign, in every formatter.
        row("num minus zero", "NumberText", -0.0, 0, false, "0");
        row("angle negative zero", "AngleText", -0.001, 0, false, "0.00°");
        row("temp negative zero", "TemperatureText", -0.001, -1, false, "0.00°C");
        row("I minus zero", "CurrentText", -0.0, 0, false, "0A");
        row("V minus zero", "VoltageText", -0.0, 0, false, "0V");

        row("inf number", "NumberText", kInf, 0, false, "∞");
        row("-inf number", "NumberText", -kInf, 0, false, "-∞");
        row("nan decimal", "DecimalText", kNan, 0, false, "?");
        row("-inf angle", "AngleText", -kInf, 0, true, "-∞");
        row("nan scientific", "ScientificText", kNan, 0, false, "?");
        row("inf current", "CurrentText", kInf, 0, false, "∞");
        row("-inf voltage", "VoltageText", -kInf, 0, false, "-∞");
        row("-inf power drops sign", "PowerText", -kInf, 0, false, "∞");
        row("nan resistance", "ResistanceText", kNan, 0, false, "?");
        row("-inf capacitance", "CapacitanceText", -kInf, 0, false, "-∞");
        row("inf time full", "TimeText", kInf, 0, true, "∞");
        row("nan money", "MoneyText", kNan, 0, false, "?");
        row("-inf temperature", "TemperatureText", -kInf, 0, false, "-∞");
        row("inf length", "LengthText", kInf, 0, false, "∞");
    }
    void formatters() {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(int, flag);
        QFETCH(bool, full);
        QFETCH(QString, text);
        const auto it = ::formatters().find(name);
        QVERIFY2(it != ::formatters().end(), qPrintable(name));
        FullPrecision = full;
        QCOMPARE(it->second(value, flag), text);
    }

    // On every ladder, at every step boundary and for either sign, a value a thousand-millionth below the boundary rounds
    // to it and reads as the boundary itself does: 1µF, never 1000nF.
    void stepBoundaries_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("boundaries");
        auto powers = [](int from, int to, int step = 3) {
            QList<double> list;
            for (int e = from; e <= to; e += step) list << std::pow(10.0, e);
            return list;
        };
        const struct {
            const char* name;
            QList<double> boundaries;
        } ladders[] = {
            {"CurrentText", powers(-12, 6)},        {"AmpsPerVoltText", powers(-12, 0)},
            {"AmpHourText", powers(-12, 0)},        {"ChargeText", powers(-12, 0)},
            {"EnergyText", powers(-12, 9)},         {"ConductanceText", powers(-12, 0)},
            {"FluxText", powers(-12, 0)},           {"InductanceText", powers(-12, 0)},
            {"VoltageText", powers(-12, 9)},        {"PowerText", powers(-12, 9)},
            {"ApparentPowerText", powers(-6, 6)},   {"CapacitanceText", powers(-12, 0)},
            {"ResistanceText", powers(-12, 12)},    {"FrequencyText", powers(-12, 9)},
            {"BytesText", powers(0, 9)},            {"TimeText", powers(-12, 0) << 60.0 << 3600.0},
            {"LengthText", {1.0, 100.0, 1e5}},      {"VelocityText", {1.0, 100.0, 1e5}},
            {"AreaText", {1.0, 1e4}},               {"MassText", {1.0, 1e3}},
            {"ForceText", {1.0, 1e3}},
        };
        for (const auto& l : ladders) QTest::newRow(l.name) << QString::fromLatin1(l.name) << l.boundaries;
    }
    void stepBoundaries() {
        QFETCH(QString, name);
        QFETCH(QList<double>, boundaries);
        const auto& format = ::formatters().at(name);
        for (const double b : boundaries)
            for (const double sign : {1.0, -1.0}) {
                const double below = sign * b * (1 - 1e-9);
                QVERIFY2(format(below, 0) == format(sign * b, 0),
                         qPrintable(QStringLiteral("%1(%2) = %3, %1(%4) = %5")
                                        .arg(name, QString::number(below, 'g', 17), format(below, 0),
                                             QString::number(sign * b, 'g', 17), format(sign * b, 0))));
            }
    }

    // The decimal point stays "." whatever the user's regional settings.
    void ignoresLocale() {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        const QString texts = NumberText(4.7) + GeneralText(1234.5) + VoltageText(1500.0);
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(saved);
        QCOMPARE(texts, QStringLiteral("4.701234.51.50kV"));
    }
};

QTEST_GUILESS_MAIN(TestFormatting)
#include "test_formatting.moc"
