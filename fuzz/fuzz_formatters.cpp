// Fuzz target: every number and unit formatter and the base conversions on any value, finite or not.
#include "FuzzSupport.h"
#include "platform/vb/Vb.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/Units.h"

namespace {

using FloatFormatter = QString (*)(double);

QString frequency(double v) { return values::FrequencyText(v, -1); }
QString celsius(double v) { return values::TemperatureText(v, 1); }
QString decimal(double v) { return values::DecimalText(v, 0); }
QString fullNumber(double v) { return values::NumberText(v, 1); }
QString generalFloat(double v) { return values::GeneralText(v); }
QString plainFloat(double v) { return values::PlainText(v); }

constexpr FloatFormatter kFloat[] = {
    values::CurrentText, values::AmpsPerVoltText, values::AmpsPerVoltAnswerText, values::AmpHourText,
    values::ChargeText, values::EnergyText, values::ConductanceText, values::FluxText, values::InductanceText,
    values::VoltageText, values::PowerText, values::ApparentPowerText, values::TimeText, values::CapacitanceText,
    values::ResistanceText, values::BytesText, values::LengthText, values::VelocityText, values::AreaText,
    values::MassText, values::ForceText, values::VolumeText, values::DensityText, values::SpeedText,
    values::DistanceText, values::KilowattHourText, values::MetresPerSecondText, values::TorqueText,
    values::MoneyText, values::AngleText, values::ScientificText, values::DecimalToHex, values::OctalText,
    frequency, celsius, decimal, fullNumber, generalFloat, plainFloat,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const double f = in.take<double>();
    const double d = in.take<double>();
    const QString text = in.rest();
    for (FloatFormatter format : kFloat) vb::skip([&] { (void)format(f); });
    vb::skip([&] { (void)values::NumberText(f); });
    vb::skip([&] { (void)values::GeneralText(d); });
    vb::skip([&] { (void)values::PlainText(d); });
    vb::skip([&] { (void)values::Format(d, text.left(40)); });
    vb::skip([&] { (void)values::Format(f, QStringLiteral("0.00")); });
    vb::skip([&] { (void)values::HexValue(text.left(16)); });
    vb::skip([&] { (void)values::BinaryValue(text.left(40)); });
    vb::skip([&] { (void)values::BinaryText(text.left(20), 16); });
    vb::skip([&] { (void)values::BcdText(text.left(20)); });
    vb::skip([&] { (void)values::DecimalToOctal(text.left(20)); });
    vb::skip([&] { (void)values::HexText(text.left(8)); });
    vb::skip([&] { (void)values::MixedBinaryText(text.left(40)); });
    return 0;
}
