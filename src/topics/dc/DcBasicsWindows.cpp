// Registers the current-flow, basic-electronics, switch, variable-voltage and colour-code windows, and holds the
// panel layout, value-entry steps and skipping drawing statements they share.
#include "topics/dc/DcBasicsWindows.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/dc/BasicElectronics.h"
#include "topics/dc/Conductor.h"
#include "topics/dc/DcWindows.h"
#include "topics/dc/ResistorValueTest.h"
#include "topics/dc/SwitchTypes.h"
#include "topics/dc/VariableVoltages.h"
#include "values/ValueEntry.h"

#include <QFont>

namespace topics::dc {

void registerDcBasicsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Conductor"), [] { return std::make_unique<Conductor>(); });
    registry.registerForm(QStringLiteral("BasicElectronics"), [] { return std::make_unique<BasicElectronics>(); });
    registry.registerForm(QStringLiteral("ResistorValueTest"), [] { return std::make_unique<ResistorValueTest>(); });
    registry.registerForm(QStringLiteral("SwitchTypes"), [] { return std::make_unique<SwitchTypes>(); });
    registry.registerForm(QStringLiteral("VariableVoltages"), [] { return std::make_unique<VariableVoltages>(); });
}

namespace basics {

namespace {

// Designed positions in the value panel, in pixels (15 twips each).
constexpr int kButtonLeft = 8, kButtonPitch = 96, kButtonTop = 8, kLabelTop = 40;
constexpr int kButtonWidth = 97, kButtonHeight = 25;
constexpr int kTriggerLeft[4] = {600, 504, 408, 312};

}  // namespace

void layOutDcPanel(shell::TopicWindow& w) {
    if (!w.Panel3D1) return;
    const QFont arial(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
    for (size_t i = 0; i < w.SelectButton.size(); ++i) {
        if (QPushButton* b = w.SelectButton[i]) {
            b->setGeometry(kButtonLeft + kButtonPitch * int(i), kButtonTop, kButtonWidth, kButtonHeight);
            b->setFont(arial);
        }
        if (forms::ValueLabel* l = w.InputLabel[i]) {
            l->setGeometry(kButtonLeft + kButtonPitch * int(i), kLabelTop, kButtonWidth, kButtonHeight);
            l->setFont(arial);
            l->setAutoFillBackground(true);
            l->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255);"));
        }
    }
    for (size_t i = 0; i < w.Trigger.size() && i < 4; ++i) {
        QPushButton* b = w.Trigger[i];
        if (!b) continue;
        const bool shown = !b->isHidden();
        b->setParent(w.Panel3D1);
        b->setGeometry(kTriggerLeft[i], kLabelTop, kButtonWidth, kButtonHeight);
        b->setFont(arial);
        b->setVisible(shown);
    }
}

void openValueEntry(shell::TopicWindow& w, int index, const QString& kind) {
    shell::CurrentForm = &w;
    drawing::CurrentPicture = w.Picture1.data();
    values::InputLatch = true;
    if (index < 0 || index >= int(w.InputLabel.size())) return;
    values::CurrentInputLabel = w.InputLabel[size_t(index)];
    shell::hideWindow(QStringLiteral("CalcForm"));
    if (forms::Form* theory = forms::FormRegistry::instance().existing(QStringLiteral("Theory")))
        if (theory->isVisible()) theory->bringToFront();
    if (!kind.isEmpty()) values::CurrentInputKind = kind;
    values::OpenInputForm(values::CurrentInputKind, index);
    values::InputLatch = false;
}

float enteredValue() { return float(values::InputValueNumber()); }

void limitEntered(float& value, double limit, int mode) { values::LimitInput(value, limit, mode); }

int text(int x, int y, const QString& s, int colour, int size, bool bold, int style) {
    int width = bold ? 1 : 0;
    if (!vb::skip([&] { drawing::PrintText(x, y, s, colour, size, width, style); })) return 0;
    return width;
}

void centredText(int x, int y, const QString& s, int colour, int size, bool bold) {
    vb::skip([&] { drawing::PrintTextCentred(x, y, s, colour, size, bold ? 1 : 0, 0); });
}

void line(int style, float x, float y, float dx, float dy, int colour) {
    vb::skip([&] { drawing::DrawLine(style, x, y, drawing::Relative, dx, dy, colour, drawing::kLine); });
}

void lineFromPen(float dx, float dy, int colour) {
    vb::skip([&] { drawing::DrawLine(-2, 0, 0, drawing::Relative, dx, dy, colour, drawing::kLine); });
}

void lineTo(int style, float x1, float y1, float x2, float y2, int colour) {
    vb::skip([&] { drawing::DrawLine(style, x1, y1, drawing::Absolute, x2, y2, colour, drawing::kLine); });
}

void box(int style, float x, float y, float w, float h, int colour, const QString& kind) {
    vb::skip([&] { drawing::DrawLine(style, x, y, drawing::Relative, w, h, colour, kind); });
}

void circle(float style, float x, float y, float radius, int colour, float aspect, float start, float end) {
    vb::skip([&] { drawing::DrawCircle(style, x, y, radius, colour, start, end, aspect); });
}

void commands(float x, float y, const QString& s) {
    vb::skip([&] { drawing::DrawCommands(x, y, s); });
}

int fraction(int x, int y, int size, const QString& name, int colour, const QString& numerator,
             const QString& denominator, bool bold) {
    int end = bold ? 1 : 0;
    if (!vb::skip([&] { drawing::PrintFraction(x, y, size, name, colour, -1, numerator, denominator, end); }))
        return x;
    return end;
}

void draw(const std::function<void()>& statement) { vb::skip(statement); }

}  // namespace basics

}  // namespace topics::dc
