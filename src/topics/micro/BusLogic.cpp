// The pure calculations of the micro-computer, bus and addressing pages, on the shared binary and hexadecimal texts.
#include "topics/micro/BusLogic.h"

#include "platform/vb/Vb.h"
#include "values/Conversions.h"

namespace topics::micro {

QString bitsOf(int64_t value, int digits) {
    return values::BinaryText(QString::number(value), digits).trimmed();
}

QChar bitAt(const QString& bits, int i) {
    const qsizetype k = bits.size() - 1 - i;
    return i >= 0 && k >= 0 ? bits.at(k) : QLatin1Char('0');
}

QString hexDigits(int64_t value) {
    return QString::number(value < 0 ? -value : value, 16).toUpper();
}

int enabledLatch(bool a0, bool a1) {
    return 3 - ((a1 ? 2 : 0) + (a0 ? 1 : 0));
}

ControlLines controlDecode(bool readWrite, bool chipEnable) {
    return {.write = !readWrite && !chipEnable, .read = readWrite && !chipEnable};
}

QString cappedAddress(const QString& hex) {
    // A text too long for 32 bits is beyond 12 bits as well.
    int32_t value = 4096;
    vb::skip([&] { value = values::HexValue(hex); });
    return value > 4095 || value < 0 ? QStringLiteral("FFF") : hex;
}

int selectedDevice(int32_t address) {
    return (address >> 10) & 3;
}

namespace {

RegisterResult result(int64_t v, bool carry) {
    return {bitsOf(v, 8), carry, v == 0};
}

}  // namespace

RegisterResult loadBits(const QString& bits, bool carry) {
    return result(int64_t(values::BinaryValue(bits)) & 0xFF, carry);
}

RegisterResult addWithCarry(const QString& acc, const QString& operand, bool carryIn) {
    const int64_t sum = (int64_t(values::BinaryValue(acc)) & 0xFF) + (int64_t(values::BinaryValue(operand)) & 0xFF) +
                        (carryIn ? 1 : 0);
    return result(sum & 0xFF, sum > 0xFF);
}

RegisterResult andBits(const QString& acc, const QString& operand, bool carry) {
    return result(int64_t(values::BinaryValue(acc)) & values::BinaryValue(operand) & 0xFF, carry);
}

QString incremented(const QString& bits) {
    return bitsOf((int64_t(values::BinaryValue(bits)) + 1) & 0xFF, 8);
}

QString nextCounter(const QString& hex) {
    const int64_t next = (int64_t(values::HexValue(hex)) + 1) & 0xFFFF;
    return hexDigits(next).rightJustified(4, QLatin1Char('0'));
}

QString lowNibble(int sum) {
    return bitsOf(sum & 0xF, 4);
}

}  // namespace topics::micro
