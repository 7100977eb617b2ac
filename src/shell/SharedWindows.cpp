// The shell's shared windows: their controls, their sizing on activation and the copy kind each one sets.
#include "shell/SharedWindows.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Clipboard.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "values/Formatting.h"

#include <QChart>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <vector>

namespace shell {

namespace {

constexpr int kNarrowLabelTwips = 7935, kWideLabelTwips = 10000;
constexpr int kNarrowLabelPoints = 10, kWideLabelPoints = 14;

int px(int twips) {
    return forms::twipsToPixels(twips);
}

QFont noteFont(double points) {
    QFont f(picture::mappedFontFamily(QStringLiteral("Verdana")));
    f.setPointSizeF(points);
    return f;
}

QLabel* makeNoteLabel(QWidget* parent, const QString& name, int widthTwips) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFont(noteFont(9.75));
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Text));
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    label->setGeometry(px(120), px(120), px(widthTwips), px(240));
    return label;
}

picture::PictureBox* makeWhitePicture(QWidget* parent, const QString& name, int leftTwips, int topTwips, int widthTwips,
                                      int heightTwips) {
    auto* pic = new picture::PictureBox(parent, name);
    pic->setBackColor(Qt::white);
    pic->setPixelGeometry(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
    return pic;
}

// Wraps the label's text at the zoom step's width, lets it grow downwards, and sizes the picture and window around
// it with the fixed margins.
void sizeAroundNoteLabel(forms::Form& form, picture::PictureBox* pic, QLabel* label) {
    if (!label || !pic) return;
    const int labelWidth = noteLabelWidthTwips();
    label->setFont(noteFont(noteLabelFontPoints()));
    const int labelPx = px(labelWidth);
    const int labelHeightPx = std::max(label->heightForWidth(labelPx), label->fontMetrics().height());
    label->setGeometry(label->x(), label->y(), labelPx, labelHeightPx);
    const int pictureWidth = labelWidth + 250;
    const int pictureHeight = forms::pixelsToTwips(labelHeightPx) + 400;
    pic->setPixelWidth(px(pictureWidth));
    pic->setPixelHeight(px(pictureHeight));
    form.setSize(pictureWidth + 300, pictureHeight + 700);
}

// The splash picture, painted straight onto the window whenever it is shown: a window that is up for five seconds
// keeps no image of its own.
class SplashPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintSplash(p, size(), splashFonts(size(), this));
    }
};

// Runs an action whenever the watched window moves or changes size. While a window is being placed it reports the
// same place and size several times over; the action runs once for each.
class FollowWindow : public QObject {
public:
    FollowWindow(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            const QRect now = watched->isWidgetType() ? static_cast<QWidget*>(watched)->geometry() : QRect();
            if (!watched->isWidgetType() || now != last_) {
                last_ = now;
                vb::guarded(action_);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
    QRect last_;
};

}  // namespace

void CountedForm::Form_Load() {
    ++NonTopicFormCount;
}
void CountedForm::Form_Unload() {
    --NonTopicFormCount;
}

void CountedForm::setOwnCopyKind(int kind) {
    ownCopyKind_ = kind;
    CurrentCopyKind = kind;
}

void CountedForm::windowHidden() {
    if (ownCopyKind_ >= 0 && CurrentCopyKind == ownCopyKind_) CurrentCopyKind = CopyPicture;
}

Qt::WindowFlags CountedForm::windowFlags() const {
    // Naming the close button is what makes the toolkit list the window's functions for the window manager; with no
    // function listed it would offer them all, minimise and maximise included.
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

int noteLabelWidthTwips() {
    return drawing::ZoomStep >= 1 ? kWideLabelTwips : kNarrowLabelTwips;
}
int noteLabelFontPoints() {
    return drawing::ZoomStep >= 1 ? kWideLabelPoints : kNarrowLabelPoints;
}

void centreOnMainWindow(forms::Form& form) {
    forms::Form* main = forms::FormRegistry::instance().mainForm();
    if (!main) return;
    QPoint origin;
    if (QWidget* w = main->window()) origin = w->pos();
    const int left = int(vb::roundHalfEven((main->Width() - form.Width()) / 2.0));
    const int top = int(vb::roundHalfEven((main->Height() - form.Height()) / 2.0));
    form.move(forms::pixelsToTwips(origin.x()) + left, forms::pixelsToTwips(origin.y()) + top);
}

void showAndActivate(forms::Form& form) {
    const bool wasActive = form.isLoaded() && forms::FormRegistry::instance().activeForm() == &form;
    form.show();
    if (wasActive && form.isLoaded()) form.Form_Activate();
}

TheoryWindow* theoryWindow() {
    return forms::FormRegistry::instance().get<TheoryWindow>(QStringLiteral("Theory"));
}
CalcWindow* calcWindow() {
    return forms::FormRegistry::instance().get<CalcWindow>(QStringLiteral("CalcForm"));
}
PlotWindow* plotWindow() {
    return forms::FormRegistry::instance().get<PlotWindow>(QStringLiteral("Plotform"));
}
SubTextWindow* subTextWindow() {
    return forms::FormRegistry::instance().get<SubTextWindow>(QStringLiteral("SubText"));
}
PrintingWindow* printingWindow() {
    return forms::FormRegistry::instance().get<PrintingWindow>(QStringLiteral("Printing"));
}

void registerPrintingWindow(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Printing"), [] { return std::make_unique<PrintingWindow>(); });
}

// ---------------------------------------------------------------------------------------------------------------
TheoryWindow::TheoryWindow() : CountedForm(QStringLiteral("Theory"), forms::FormKind::Tool, 8475, 5430) {
    setCaption(QStringLiteral("Topic Theory."));
}

QString TheoryWindow::joinedText() {
    return TheoryText1 + ParagraphBreak + TheoryText2 + ParagraphBreak + TheoryText3 + ParagraphBreak + TheoryText4;
}

void TheoryWindow::createControls(QWidget* client) {
    client->setFont(QFont(picture::mappedFontFamily(QStringLiteral("MS Sans Serif")), 8, QFont::Bold));
    Picture1 = makeWhitePicture(client, QStringLiteral("Picture1"), 120, 120, 8295, 5175);
    Theorylabel = makeNoteLabel(Picture1, QStringLiteral("Theorylabel"), 8055);
    Theorylabel->setText(labelText_);
}

void TheoryWindow::Form_Activate() {
    setOwnCopyKind(CopyTheory);
    labelText_ = joinedText();
    if (Theorylabel) Theorylabel->setText(labelText_);
    sizeAroundNoteLabel(*this, Picture1, Theorylabel);
    centreOnMainWindow(*this);
}

// ---------------------------------------------------------------------------------------------------------------
CalcWindow::CalcWindow() : CountedForm(QStringLiteral("CalcForm"), forms::FormKind::Tool, 6045, 4500) {
    setCaption(QStringLiteral("Calculations."));
}

void CalcWindow::createControls(QWidget* client) {
    client->setFont(QFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9, QFont::Bold));
    CalcPicture = new QLabel(client);
    CalcPicture->setObjectName(QStringLiteral("CalcPicture"));
    CalcPicture->setFrameShape(QFrame::Box);
    CalcPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CalcPicture->setGeometry(px(120), px(120), px(5775), px(4215));
}

void CalcWindow::Form_Activate() {
    setOwnCopyKind(CopyCalculations);
    values::FullPrecision = false;
    picture::PictureBox* box = nullptr;
    vb::skip([&] { box = &calcboxOf(CurrentForm); });
    if (!box) return;
    const QImage image = box->image();
    if (CalcPicture) {
        CalcPicture->setPixmap(QPixmap::fromImage(image));
        // The frame adds a pixel each side around the picture at its own size.
        CalcPicture->resize(image.deviceIndependentSize().toSize() + QSize(2, 2));
    }
    setSize(350 + forms::pixelsToTwips(box->pixelWidth()), 750 + forms::pixelsToTwips(box->pixelHeight()));
    centreOnMainWindow(*this);
}

// ---------------------------------------------------------------------------------------------------------------
PlotWindow::PlotWindow() : CountedForm(QStringLiteral("Plotform"), forms::FormKind::Tool, 7950, 5925) {
    setCaption(QString());
    chart_.onFilled = [this] { refreshChart(); };
}

void PlotWindow::createControls(QWidget* client) {
    client->setFont(QFont(picture::mappedFontFamily(QStringLiteral("Comic Sans MS")), 9, QFont::Bold));
    Picture2 = makeWhitePicture(client, QStringLiteral("Picture2"), 120, 120, 7695, 5655);
    MSChart1 = new QChartView(Picture2);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setGeometry(px(-240), px(-120), px(7905), px(5115));
    MSChart1->setFrameShape(QFrame::NoFrame);
    Picture1 = new picture::PictureBox(Picture2, QStringLiteral("Picture1"));
    Picture1->setBackColor(QApplication::palette().color(QPalette::Window));
    Picture1->setPixelGeometry(0, px(4920), px(9500), px(615));
    refreshChart();
}

void PlotWindow::Form_Load() {
    CountedForm::Form_Load();
    if (Picture1) Picture1->raise();
}

void PlotWindow::Form_Unload() {
    CountedForm::Form_Unload();
    // The chart control goes back to its design state: every series solid.
    chart_.seriesPenStyles.clear();
}

void PlotWindow::refreshChart() {
    if (!MSChart1) return;
    if (!isVisible()) {
        chartStale_ = true;
        return;
    }
    chartStale_ = false;
    QChart* old = MSChart1->chart();
    MSChart1->setChart(buildChart(chart_));
    delete old;
}

QImage PlotWindow::chartPicture() {
    const QSize size = MSChart1 ? MSChart1->size() : QSize(px(7905), px(5115));
    return renderChart(chart_, size);
}

void PlotWindow::Form_Activate() {
    setOwnCopyKind(CopyGraph);
    if (CurrentForm && CurrentForm != this) setCaption(CurrentForm->Caption());
    if (drawing::ZoomStep != 0)
        setSize(11835, 9310);
    else
        setSize(7990, 6450);
    if (Picture1) Picture1->show();
    if (MSChart1 && Picture2 && Picture1) {
        MSChart1->resize(MSChart1->width(), px(Height() - 615 - 700));
        MSChart1->resize(px(Width() - 100), MSChart1->height());
        Picture2->setPixelWidth(ScaleWidth() - 15);
        Picture2->setPixelHeight(ScaleHeight() - 15);
        Picture1->move(Picture1->x(), MSChart1->y() + MSChart1->height() + 1);
        // The key strip reaches down to the frame, so no empty band is left below it.
        Picture1->setPixelHeight(std::max(Picture1->pixelHeight(), Picture2->pixelHeight() - Picture1->y()));
    }
    centreOnMainWindow(*this);
    if (chartStale_) refreshChart();
}

// ---------------------------------------------------------------------------------------------------------------
SubTextWindow::SubTextWindow() : CountedForm(QStringLiteral("SubText"), forms::FormKind::Tool, 8475, 5430) {
    setCaption(QStringLiteral("SubText"));
    // Where it first comes up: near the top left of the main window's client area, clear of the toolbar.
    move(1200, 1800);
}

void SubTextWindow::createControls(QWidget* client) {
    client->setFont(QFont(picture::mappedFontFamily(QStringLiteral("Comic Sans MS")), 8, QFont::Bold));
    Picture1 = makeWhitePicture(client, QStringLiteral("Picture1"), 120, 120, 8295, 5175);
    SubTextLabel = makeNoteLabel(Picture1, QStringLiteral("SubTextLabel"), 7935);
    SubTextLabel->setText(labelText_);
}

void SubTextWindow::setLabelText(const QString& text) {
    labelText_ = text;
    if (SubTextLabel) SubTextLabel->setText(text);
}

void SubTextWindow::Form_Activate() {
    setOwnCopyKind(CopyHotSpot);
    sizeAroundNoteLabel(*this, Picture1, SubTextLabel);
}

// ---------------------------------------------------------------------------------------------------------------
PrintingWindow::PrintingWindow() : CountedForm(QStringLiteral("Printing"), forms::FormKind::Tool, 8115, 5100) {
    setCaption(QStringLiteral("Form1"));
}

void PrintingWindow::createControls(QWidget* client) {
    Picture1 = makeWhitePicture(client, QStringLiteral("Picture1"), 120, 120, 7935, 4875);
}

// ---------------------------------------------------------------------------------------------------------------
SplashWindow::SplashWindow()
    : CountedForm(QStringLiteral("Copy_right"), forms::FormKind::TopLevel, 9060 + 120, 5730 + 450) {
    setCaption(QStringLiteral("Voltarune"));
}

Qt::WindowFlags SplashWindow::windowFlags() const {
    // Owned by the main window, which keeps it above; not above every other program on the desktop.
    return Qt::Tool | Qt::FramelessWindowHint;
}

void SplashWindow::createControls(QWidget* client) {
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(0, 0, px(9060), px(5730));
    auto* picture = new SplashPicture(panel);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(px(50), px(50), px(9000) - 7, px(5655) - 7);
    Timer1 = new forms::Timer(client, QStringLiteral("Timer1"), 5000);
    Timer1->onTimer = [this] {
        if (Timer1) Timer1->setEnabled(false);
        unload();
    };
}

void SplashWindow::Form_Load() {
    if (Timer1) Timer1->setEnabled(true);
    CountedForm::Form_Load();
    forms::Form* main = forms::FormRegistry::instance().mainForm();
    QWidget* mainWindow = main && main != this ? main->window() : nullptr;
    if (mainWindow && (mainWindow->windowState() & Qt::WindowMaximized) && mainWindow->screen()) {
        // The main window fills the screen's available area, or is about to once the window manager has placed
        // it: the splash goes to that area's centre at once and stays there.
        const QRect area = mainWindow->screen()->availableGeometry();
        const int width = Width() / forms::kTwipsPerPixel, height = Height() / forms::kTwipsPerPixel;
        move(forms::pixelsToTwips(area.x() + (area.width() - width) / 2),
             forms::pixelsToTwips(area.y() + (area.height() - height) / 2));
        return;
    }
    centreOnMainWindow(*this);
    // A main window the window manager is still placing: stay centred on it while it settles.
    if (mainWindow && client()) followWindow(mainWindow, client(), [this] { centreOnMainWindow(*this); });
}

void followWindow(QWidget* watched, QObject* owner, std::function<void()> action) {
    watched->installEventFilter(new FollowWindow(owner, std::move(action)));
}

int fittedPointSize(const QFont& font, const QString& text, const QRect& box, const QPaintDevice* device) {
    const auto fits = [&](int points) {
        QFont f(font);
        f.setPointSize(points);
        return box.contains(QFontMetrics(f, device).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text));
    };
    // A larger size never fits where a smaller one does not: a search finds the largest that fits in a few layouts.
    int fitting = 6, tooLarge = font.pointSize();
    if (tooLarge <= fitting || fits(tooLarge)) return tooLarge;
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

namespace {

const QString& splashSubtitle() {
    static const QString subtitle =
        QStringLiteral("Electronics, electrical and mechanical engineering, computing and mathematics.");
    return subtitle;
}

QString splashTitle() {
    return ProgramTitle.isEmpty() ? QStringLiteral("Voltarune V10") : ProgramTitle;
}

// The title's half of the picture and the subtitle's.
std::pair<QRect, QRect> splashAreas(QSize size) {
    const QRect inner = QRect(QPoint(0, 0), size).adjusted(24, 0, -24, 0);
    return {QRect(inner.left(), 0, inner.width(), size.height() / 2 - 4),
            QRect(inner.left(), size.height() / 2 + 12, inner.width(), size.height() / 2 - 36)};
}

}  // namespace

std::pair<QFont, QFont> splashFonts(QSize size, const QPaintDevice* device) {
    // The fonts depend on nothing but the fixed texts, the picture's size and the screen's resolution: they are
    // found once for each and kept, for every later showing of the splash (the Help menu's About too).
    struct Fitted {
        QString title;
        QSize size;
        int dpiX, dpiY;
        std::pair<QFont, QFont> fonts;
    };
    static std::vector<Fitted> found;
    const QString title = splashTitle();
    const int dpiX = device ? device->logicalDpiX() : 0, dpiY = device ? device->logicalDpiY() : 0;
    for (const Fitted& f : found)
        if (f.title == title && f.size == size && f.dpiX == dpiX && f.dpiY == dpiY) return f.fonts;
    // Each text shrinks until it fits its half of the picture, so nothing is ever cut off.
    const auto fitted = [&](const QString& text, int points, bool bold, const QRect& box) {
        QFont f(picture::mappedFontFamily(QStringLiteral("Verdana")), points, bold ? QFont::Bold : QFont::Normal);
        f.setPointSize(fittedPointSize(f, text, box, device));
        return f;
    };
    const auto [top, bottom] = splashAreas(size);
    const std::pair<QFont, QFont> fonts = {fitted(title, 36, true, top), fitted(splashSubtitle(), 13, false, bottom)};
    found.push_back({title, size, dpiX, dpiY, fonts});
    return fonts;
}

void paintSplash(QPainter& p, QSize size, const std::pair<QFont, QFont>& fonts) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0, 0, 128));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    const auto [top, bottom] = splashAreas(size);
    p.setFont(fonts.first);
    p.drawText(top, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, splashTitle());
    p.setFont(fonts.second);
    p.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, splashSubtitle());
}

}  // namespace shell
