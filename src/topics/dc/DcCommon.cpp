// The shared parts of the DC topic windows: panel layout, value entry and the skipping drawing statements.
#include "topics/dc/DcCommon.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <algorithm>
#include <cmath>

namespace topics::dc {

namespace {

int px(int twips) {
    return forms::twipsToPixels(twips);
}

QFont panelFont() {
    return QFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
}

}  // namespace

void layOutDcPanel(shell::TopicWindow& window) {
    QFrame* panel = window.Panel3D1;
    if (!panel) return;
    // Value buttons 1440 twips apart, each label under its button; triggers in the lower row from the right.
    for (size_t i = 0; i < window.SelectButton.size(); ++i) {
        const int left = px(120 + 1440 * int(i));
        if (QPushButton* b = window.SelectButton[i]) {
            b->setGeometry(left, px(120), px(1455), px(375));
            b->setFont(panelFont());
        }
        if (i < window.InputLabel.size())
            if (forms::ValueLabel* l = window.InputLabel[i]) {
                l->setGeometry(left, px(600), px(1455), px(375));
                l->setFont(panelFont());
                l->setAutoFillBackground(true);
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, QColor(128, 255, 255));
                l->setPalette(pal);
            }
    }
    static const int triggerLeft[] = {9000, 7560, 6120, 4680};
    for (size_t i = 0; i < window.Trigger.size() && i < std::size(triggerLeft); ++i)
        if (QPushButton* b = window.Trigger[i]) {
            b->setParent(panel);
            b->setGeometry(px(triggerLeft[i]), px(600), px(1455), px(375));
            b->setFont(panelFont());
            b->show();
        }
    if (window.Calcbox) window.Calcbox->setBackColor(QColor(255, 255, 192));
}

QString pageCaption(const QString& heading, const QString& title) {
    return heading + QStringLiteral(":   ") + title;
}

void setLastInputIndex(int index) {
    values::LastInputIndex = index;
}

void openValueEntry(shell::TopicWindow& window, int index, const QString& kind) {
    shell::CurrentForm = &window;
    drawing::CurrentPicture = window.Picture1.data();
    values::InputLatch = true;
    values::CurrentInputLabel =
        index >= 0 && index < int(window.InputLabel.size()) ? window.InputLabel[size_t(index)].data() : nullptr;
    shell::hideWindow(QStringLiteral("CalcForm"));
    if (forms::Form* theory = forms::FormRegistry::instance().existing(QStringLiteral("Theory")))
        if (theory->isVisible()) theory->bringToFront();
    if (!kind.isEmpty()) values::CurrentInputKind = kind;
    values::OpenInputForm(values::CurrentInputKind, index);
    values::InputLatch = false;
}

float enteredValue() {
    return float(values::InputValueNumber());
}

bool divideInto(float& target, float numerator, float denominator) {
    if (denominator == 0) return false;
    const float q = numerator / denominator;
    if (!std::isfinite(q)) return false;
    target = q;
    return true;
}

void setCalcboxHeight(shell::TopicWindow& window, int pixels) {
    if (window.Calcbox) window.Calcbox->setPixelHeight(pixels);
}

void beginCalculation(shell::TopicWindow& window) {
    drawing::CurrentPicture = window.Calcbox.data();
    drawing::XOffset = 0;
    vb::skip([] { shell::SizeCalcbox(); });
    drawing::YScale = 1;
}

void toCalcbox(shell::TopicWindow& window) {
    drawing::CurrentPicture = window.Calcbox.data();
    drawing::XOffset = 0;
    drawing::YScale = 1;
}

void backToPicture(shell::TopicWindow& window, int xOffset, float yScale) {
    drawing::CurrentPicture = window.Picture1.data();
    drawing::XOffset = xOffset;
    drawing::YScale = yScale;
}

void text(int x, int y, const QString& s, int colour, int size, bool bold, int style) {
    vb::skip([&] { drawing::PrintText(x, y, s, colour, size, bold ? 1 : 0, style); });
}

void centredText(int x, int y, const QString& s, int colour, int size, bool bold) {
    vb::skip([&] { drawing::PrintTextCentred(x, y, s, colour, size, bold ? 1 : 0, 0); });
}

void fraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
              int colour, int size, bool bold) {
    vb::skip([&] {
        drawing::PrintFraction(x, y, size, name, colour, equals ? 1 : 0, numerator, denominator, bold ? 1 : 0);
    });
}

void commands(float x, float y, const QString& s) {
    vb::skip([&] { drawing::DrawCommands(x, y, s); });
}

void line(int style, float x1, float y1, float dx, float dy, int colour) {
    vb::skip([&] { drawing::DrawLine(style, x1, y1, drawing::Relative, dx, dy, colour, drawing::kLine); });
}

void lineTo(float x1, float y1, float x2, float y2, int colour) {
    vb::skip([&] { drawing::DrawLine(0, x1, y1, drawing::Absolute, x2, y2, colour, drawing::kLine); });
}

void box(float x, float y, float width, float height, int colour, bool filled) {
    vb::skip([&] {
        drawing::DrawLine(0, x, y, drawing::Relative, width, height, colour,
                          filled ? drawing::kFilledBox : drawing::kBox);
    });
}

void resistorV(int x, int y, const QString& name, int colour, float ohms) {
    vb::skip([&] { drawing::symbols::VerticalResistorSymbol(x, y, name, colour, ohms); });
}

void resistorH(int x, int y, const QString& name, int colour, float ohms) {
    vb::skip([&] { drawing::symbols::HorizontalResistorSymbol(x, y, name, colour, ohms); });
}

void battery(int x, int y, int cells, bool plusOnTop) {
    vb::skip([&] { drawing::symbols::BatterySymbol(x, y, cells, plusOnTop ? -1 : 0); });
}

void smallDot(int x, int y, int colour) {
    vb::skip([&] { drawing::DrawSmallDot(x, y, colour); });
}

void dot(int x, int y, int colour) {
    vb::skip([&] { drawing::DrawDot(x, y, colour); });
}

void circle(float x, float y, float radius, int colour) {
    vb::skip([&] { drawing::DrawCircle(0, x, y, radius, colour, 0, 0, 1.0f); });
}

void arrowLeft(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadLeft(x, y, colour, size); });
}

void arrowRight(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadRight(x, y, colour, size); });
}

void arrowUp(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadUp(x, y, colour, size); });
}

void arrowDown(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadDown(x, y, colour, size); });
}

void horizontalDimension(float x, float y, int half, int colour, const QString& label, bool left, bool right) {
    vb::skip([&] { drawing::DrawHorizontalDimension(x, y, half, colour, label, left ? -1 : 0, right ? -1 : 0); });
}

void verticalDimension(float x, float y, float length, int colour, bool centred, const QString& label, bool down,
                       bool up) {
    vb::skip([&] {
        drawing::DrawVerticalDimension(x, y, length, colour, centred ? -1 : 0, label, down ? -1 : 0, up ? -1 : 0);
    });
}

void calculationFraction(int y, const QString& name, const QString& numerator, const QString& denominator,
                         const QString& tail) {
    fraction(10, y, name, true, numerator, denominator, kCalculationColour);
    text(penX() + 10, y, tail, kCalculationColour);
}

int penX() {
    if (!drawing::CurrentPicture) return 0;
    const double x = vb::roundHalfEven(drawing::CurrentPicture->CurrentX);
    return int(std::clamp(x, -32768.0, 32767.0));
}

QString N(float value) {
    return values::NumberText(value, 0);
}
QString times() {
    return vb::Chr(215);
}
QString micro() {
    return vb::Chr(181);
}
QString bars() {
    return vb::Chr(124) + vb::Chr(124);
}

}  // namespace topics::dc
