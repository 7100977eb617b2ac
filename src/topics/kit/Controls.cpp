// The shared controls of topic windows and the hot-spot and chart helpers.
#include "topics/kit/Controls.h"

#include "platform/forms/Desktop.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/HotSpots.h"
#include "shell/SharedWindows.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace topics::kit {

namespace {

void connectSlider(KitWindow& window, QAbstractSlider* slider, SliderEvents events) {
    // Change comes when the value settles; while the thumb is dragged only scroll runs.
    slider->setTracking(false);
    if (events.change)
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                         [&window, f = events.change] { window.userHandler(f); });
    if (events.scroll)
        QObject::connect(slider, &QAbstractSlider::sliderMoved, slider,
                         [&window, f = events.scroll] { window.userHandler(f); });
    if (events.click)
        QObject::connect(slider, &QAbstractSlider::sliderPressed, slider,
                         [&window, f = events.click] { window.userHandler(f); });
}

QWidget* parentOr(KitWindow& window, QWidget* parent) {
    return parent ? parent : static_cast<QWidget*>(window.Picture1.data());
}

}  // namespace

QSlider* addSlider(KitWindow& window, QWidget* parent, const QString& name, Qt::Orientation orientation, int minimum,
                   int maximum, SliderEvents events) {
    auto* slider = new QSlider(orientation, parentOr(window, parent));
    slider->setObjectName(name);
    slider->setRange(minimum, maximum);
    slider->setTickPosition(QSlider::TicksBelow);
    connectSlider(window, slider, std::move(events));
    return slider;
}

QScrollBar* addScrollBar(KitWindow& window, QWidget* parent, const QString& name, Qt::Orientation orientation,
                         int minimum, int maximum, SliderEvents events) {
    auto* bar = new QScrollBar(orientation, parentOr(window, parent));
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    connectSlider(window, bar, std::move(events));
    return bar;
}

UpDown::UpDown(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    QObject::connect(up_, &QToolButton::clicked, this, [this] { clickUp(); });
    QObject::connect(down_, &QToolButton::clicked, this, [this] { clickDown(); });
}

void UpDown::clickUp() {
    if (isEnabled() && onUp) onUp();
}

void UpDown::clickDown() {
    if (isEnabled() && onDown) onDown();
}

UpDown* addUpDown(KitWindow& window, QWidget* parent, const QString& name, std::function<void()> up,
                  std::function<void()> down) {
    auto* u = new UpDown(parentOr(window, parent), name);
    u->onUp = [&window, f = std::move(up)] { window.userHandler(f); };
    u->onDown = [&window, f = std::move(down)] { window.userHandler(f); };
    return u;
}

RotateControls addRotateControls(KitWindow& window, const std::function<void(int)>& up,
                                 const std::function<void(int)>& down) {
    RotateControls r;
    QWidget* panel = window.Panel3D1;
    if (!panel) return r;
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(forms::twipsToPixels(left), forms::twipsToPixels(top), forms::twipsToPixels(width),
                       forms::twipsToPixels(height));
    };
    const int lefts[2] = {8880, 10080};
    for (int i = 0; i < 2; ++i) {
        r.UpDown1[size_t(i)] = addUpDown(
            window, panel, forms::arrayName(QStringLiteral("UpDown1"), i), [up, i] { up(i); }, [down, i] { down(i); });
        place(r.UpDown1[size_t(i)], lefts[i], 240, 240, 615);
    }
    r.Label1 = new QLabel(QStringLiteral("Rotate"), panel);
    r.Label1->setObjectName(QStringLiteral("Label1"));
    r.Label1->setAlignment(Qt::AlignCenter);
    place(r.Label1, 9240, 240, 735, 255);
    r.Label2 = new QLabel(panel);
    r.Label2->setObjectName(QStringLiteral("Label2"));
    r.Label2->setAlignment(Qt::AlignCenter);
    r.Label2->setFrameShape(QFrame::Box);
    place(r.Label2, 9240, 600, 735, 375);
    return r;
}

void RotateControls::setVisible(bool shown) const {
    for (QWidget* w : {static_cast<QWidget*>(UpDown1[0]), static_cast<QWidget*>(UpDown1[1]),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        if (w) w->setVisible(shown);
}

QPushButton* addRibbonSwitch(KitWindow& window, QWidget* parent, const QString& name, const QString& caption,
                             std::function<void(bool on)> changed) {
    auto* b = new QPushButton(caption, parentOr(window, parent));
    b->setObjectName(name);
    b->setCheckable(true);
    QObject::connect(b, &QPushButton::toggled, b,
                     [&window, f = std::move(changed)](bool on) { window.userHandler([&] { f(on); }); });
    return b;
}

TextBox::TextBox(KitWindow& window, QWidget* parent, const QString& name, TextBoxEvents events)
    : QLineEdit(parent), window_(window), events_(std::move(events)) {
    setObjectName(name);
    if (events_.change)
        QObject::connect(this, &QLineEdit::textChanged, this, [this] { window_.userHandler(events_.change); });
}

void TextBox::pressKey(int keyAscii) {
    int code = keyAscii;
    if (events_.keyPress) window_.userHandler([&] { events_.keyPress(code); });
    if (code != 0) typeCode(code);
}

void TextBox::typeCode(int keyAscii) {
    if (keyAscii == 8) {
        backspace();
        return;
    }
    // Enter and the other control codes type nothing into a one-line box.
    if (keyAscii < 32) return;
    insert(vb::Chr(keyAscii));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    int code = 0;
    const QString typed = event->text();
    if (event->key() == Qt::Key_Backspace)
        code = 8;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (vb::isOneCharacter(typed) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        code = vb::Asc(typed);
    if (code <= 0 || (code < 32 && code != 8 && code != 13)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    pressKey(code);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The focus leaves the box, not the window: another window or a pop-up taking it leaves the box's focus as it was.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (events_.lostFocus) window_.userHandler(events_.lostFocus);
}

TextBox* addTextBox(KitWindow& window, QWidget* parent, const QString& name, int maxLength, TextBoxEvents events) {
    auto* box = new TextBox(window, parentOr(window, parent), name, std::move(events));
    box->setMaxLength(maxLength);
    return box;
}

picture::PictureBox* addSmallPicture(KitWindow& window, QWidget* parent, const QString& name, const QRect& pixels,
                                     std::function<void()> click) {
    auto* p = new picture::PictureBox(parentOr(window, parent), name);
    p->setPixelGeometry(pixels.x(), pixels.y(), pixels.width(), pixels.height());
    if (click) p->onClick = [&window, f = std::move(click)] { window.userHandler(f); };
    return p;
}

void showSpots(std::span<const SpotInfo> spots, double clickX, double clickY, OpenSpotText open) {
    if (open == OpenSpotText::Hide) shell::hideWindow(QStringLiteral("SubText"));
    for (const SpotInfo& s : spots)
        vb::skip([&] {
            shell::ShowSpotInfo(
                vb::checkedInt16(static_cast<long long>(s.x)), vb::checkedInt16(static_cast<long long>(s.y)),
                vb::checkedInt16(static_cast<long long>(s.width)), vb::checkedInt16(static_cast<long long>(s.height)),
                QString::fromUtf8(s.title), QString::fromUtf8(s.text1), QString::fromUtf8(s.text2), clickX, clickY);
        });
}

void showBoxes(std::span<const BoxInfo> boxes, double clickX, double clickY) {
    shell::hideWindow(QStringLiteral("SubText"));
    for (const BoxInfo& b : boxes)
        vb::skip([&] {
            shell::ShowBoxInfo(
                vb::checkedInt16(static_cast<long long>(b.left)), vb::checkedInt16(static_cast<long long>(b.top)),
                vb::checkedInt16(static_cast<long long>(b.right)), vb::checkedInt16(static_cast<long long>(b.bottom)),
                QString::fromUtf8(b.caption), QString::fromUtf8(b.text1), QString::fromUtf8(b.text2), clickX, clickY);
        });
}

drawing::ChartData chartRows(const QStringList& categories, const std::vector<std::vector<double>>& series) {
    drawing::ChartData rows;
    for (qsizetype r = 0; r < categories.size(); ++r) {
        std::vector<QVariant> row{QVariant(categories[r])};
        for (const auto& s : series) row.emplace_back(size_t(r) < s.size() ? QVariant(s[size_t(r)]) : QVariant(0.0));
        rows.push_back(std::move(row));
    }
    return rows;
}

void setSeriesPenStyle(int series, int style) {
    drawing::ChartModel* chart = drawing::CurrentChart ? drawing::CurrentChart() : nullptr;
    if (!chart) vb::raise(vb::ErrorCode::ObjectRequired);
    chart->seriesPenStyles[series] = style;
}

void fillGraphChart(const QStringList& categories, const std::vector<std::vector<double>>& series,
                    const std::vector<int>& colours, const QString& xTitle, const QString& yTitle,
                    std::initializer_list<int> dotted, int labelSpacing) {
    shell::CurrentForm = shell::plotWindow();
    for (int s : dotted) setSeriesPenStyle(s, kDottedPen);
    // FillChart reads the colour of series i at index i.
    std::vector<int> pens{0};
    pens.insert(pens.end(), colours.begin(), colours.end());
    pens.resize(std::max(pens.size(), series.size() + 1), 0);
    drawing::FillChart(chartRows(categories, series), pens, vb::checkedInt16((long long)categories.size()),
                       vb::checkedInt16((long long)series.size()), xTitle, yTitle, labelSpacing);
}

shell::PlotWindow* loadedGraphWindow() {
    shell::PlotWindow* plot = shell::plotWindow();
    if (!plot) return nullptr;
    if (!plot->isLoaded()) vb::skip([&] { plot->load(); });
    return plot->Picture1 ? plot : nullptr;
}

void writeGraphHeading(shell::PlotWindow& plot, const std::function<void()>& texts, bool clearFirst) {
    if (!plot.Picture1) return;
    drawing::CurrentPicture = plot.Picture1.data();
    drawing::YScale = 1;
    drawing::XOffset = 0;
    if (clearFirst) vb::skip([&] { plot.Picture1->Cls(); });
    struct KeptZoom {
        double zoom = drawing::ZoomStep;
        ~KeptZoom() { drawing::ZoomStep = zoom; }
    } kept;
    drawing::ZoomStep = 0;
    texts();
}

void fillGraphWindow(const std::function<void()>& fill) {
    shell::CurrentForm = shell::plotWindow();
    vb::skip(fill);
}

void layOutValuePanel(shell::TopicWindow& window, const ValuePanelLayout& layout) {
    QFrame* panel = window.Panel3D1;
    if (!panel) return;
    auto px = [](int twips) { return forms::twipsToPixels(twips); };
    const QFont font(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
    const PanelPlace& first = layout.firstButton;
    for (size_t i = 0; i < window.SelectButton.size(); ++i) {
        const int left = px(first.left + layout.pitch * int(i));
        if (QPushButton* b = window.SelectButton[i]) {
            b->setGeometry(left, px(first.top), px(first.width), px(first.height));
            forms::setDesignFont(b, font);
            forms::fitCaption(b, b->text());
        }
        if (i < window.InputLabel.size())
            if (forms::ValueLabel* l = window.InputLabel[i]) {
                l->setGeometry(left, px(layout.labelTop), px(first.width), px(first.height));
                l->setFont(font);
                if (layout.labelColour) {
                    l->setAutoFillBackground(true);
                    QPalette pal = l->palette();
                    pal.setColor(QPalette::Window, *layout.labelColour);
                    l->setPalette(pal);
                }
            }
    }
    for (size_t i = 0; i < window.Trigger.size() && i < layout.triggers.size(); ++i)
        if (QPushButton* b = window.Trigger[i]) {
            const bool shown = !b->isHidden();
            const PanelPlace& p = layout.triggers[i];
            b->setParent(panel);
            b->setGeometry(px(p.left), px(p.top), px(p.width), px(p.height));
            forms::setDesignFont(b, font);
            forms::fitCaption(b, b->text());
            b->setVisible(shown);
        }
    if (window.Calcbox && layout.calcboxColour) window.Calcbox->setBackColor(*layout.calcboxColour);
}

void layOutRowPanel(shell::TopicWindow& window) {
    static const PanelPlace kTriggers[] = {
        {9000, 600, 1455, 375}, {7560, 600, 1455, 375}, {6120, 600, 1455, 375}, {4680, 600, 1455, 375}};
    layOutValuePanel(window, {.triggers = kTriggers});
}

}  // namespace topics::kit
