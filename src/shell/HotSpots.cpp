// The three hot-spot tests the pages' mouse-down handlers call.
#include "shell/HotSpots.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"

namespace shell {

namespace {

int edge(long long value) {
    return vb::checkedInt16(value);
}
int scaled(int value) {
    return vb::checkedInt16(double(double(value) * drawing::YScale));
}

bool inside(int left, int right, int top, int bottom, double clickX, double clickY) {
    return left < clickX && clickX < right && top < clickY && clickY < bottom;
}

void showHotSpot(const QString& caption, const QString& text) {
    SubTextWindow* sub = subTextWindow();
    if (!sub) return;
    sub->setCaption(caption);
    sub->setLabelText(text);
    showAndActivate(*sub);
}

}  // namespace

void ShowSpotInfo(drawing::Int16 x, drawing::Int16 y, drawing::Int16 width, drawing::Int16 height, const QString& title,
                  const QString& text1, const QString& text2, double clickX, double clickY) {
    const int left = edge(static_cast<long long>(x) + drawing::XOffset);
    const int right = edge(static_cast<long long>(x) + width + drawing::XOffset);
    const int top = scaled(y);
    const int bottom = edge(static_cast<long long>(top) + scaled(height));
    if (!inside(left, right, top, bottom, clickX, clickY)) return;
    ParagraphBreak = QStringLiteral("\n\n");
    showHotSpot(CurrentForm ? CurrentForm->Caption() : QString(),
                title.toUpper() + QStringLiteral("  ") + text1 + ParagraphBreak + text2);
}

void ShowBoxInfo(drawing::Int16 left, drawing::Int16 top, drawing::Int16 right, drawing::Int16 bottom,
                 const QString& caption, const QString& text1, const QString& text2, double clickX, double clickY) {
    const int l = edge(static_cast<long long>(left) + drawing::XOffset);
    const int r = edge(static_cast<long long>(right) + drawing::XOffset);
    const int t = scaled(top);
    const int b = scaled(bottom);
    if (!inside(l, r, t, b, clickX, clickY)) return;
    ParagraphBreak = QStringLiteral("\n\n");
    showHotSpot(caption, text1 + ParagraphBreak + text2);
}

void ShowLineInfo(drawing::Int16 x, drawing::Int16 y, const QString& caption, const QString& text1,
                  const QString& text2, double clickX, double clickY) {
    const int left = edge(static_cast<long long>(x) + drawing::XOffset);
    const int right = edge(static_cast<long long>(left) + 350 + drawing::XOffset);
    const int top = scaled(y);
    const int bottom = vb::checkedInt16(double(double(top) + 14.0 * drawing::YScale));
    if (!inside(left, right, top, bottom, clickX, clickY)) return;
    ParagraphBreak = QStringLiteral("\n\n");
    showHotSpot(caption, text1 + ParagraphBreak + text2);
}

}  // namespace shell
