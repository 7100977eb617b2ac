// The computer hardware window: its pages, value buttons and limits, set-up, notes, triggers, sliders, keys and
// timers.
#include "topics/computing/ComputerHardware.h"

#include "drawing/Drawing.h"
#include "platform/forms/Form.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace topics::computing {

using namespace topics::kit;

namespace {

constexpr int kTopicNumber = 121;
// The scan steps at the window's designed interval; the track moves every 200 ms.
constexpr int kScanInterval = 300;
constexpr int kTrackInterval = 200;
constexpr int kSliderTops[3] = {308, 340, 372};
constexpr int kSliderStart[3] = {125, 200, 50};

enum HardwarePage {
    kCodesPage = 0,
    kMousePage = 1,
    kMixingPage = 2,
    kFlatPanelPage = 3,
    kAdaptorPage = 4,
    kIntensityPage = 5,
    kMonitorPage = 6,
    kDiskPage = 7,
    kCdRomPage = 8,
    kSerialPage = 9,
    kParallelPage = 10,
};

QString roundedText(double v) {
    return values::DecimalText(v, 1);
}

using CH = ComputerHardware;

// The disk values, and the upper limit of each, in button order.
constexpr double kDiskLimits[6] = {10000, 1, 12, 100, 500, 1000000};

// The set-up shows the rotate triggers on the pages that name no others; their panel is hidden on 2, 9 and 10.
constexpr Triggers kRotateTriggers{"Rotate left", "Rotate right"};

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = {
        {.title = "Character Codes.", .triggers = Triggers{"Clear Screen"}},
        {.title = "Mouse Signals.", .triggers = kRotateTriggers, .yScale = 1},
        {.title = "Additive Colour Mixing.", .triggers = kRotateTriggers, .blackPicture = true},
        {.title = "Flat Panel Display.", .triggers = Triggers{"Start Scan", "Stop Scan"}},
        {.title = "Simple Graphics Adaptor.", .triggers = Triggers{"Refresh"}},
        {.title = "256 Intensity Levels.", .triggers = Triggers{"Refresh", "Next Colour"}},
        {.title = "Colour Monitor.", .triggers = Triggers{"Refresh"}},
        {.title = "Disk Drives.",
         .tools = kCalculationTools,
         .triggers = kNoTriggers,
         .buttons = {{"Rotation r.p.m.", "Positive Integer No.", &CH::RotationSpeed, roundedText},
                     {"Seek time", "Time.", &CH::SeekTime, values::TimeText},
                     {"Surfaces", "Positive Integer No.", &CH::Surfaces, roundedText},
                     {"Sectors", "Positive Integer No.", &CH::Sectors, roundedText},
                     {"Tracks", "Positive Integer No.", &CH::Tracks, roundedText},
                     {"Bytes/Sector", "Bytes.", &CH::BytesPerSector, values::BytesText}},
         .xOffset = 60,
         .calcboxHeight = 148},
        {.title = "CD-ROM/DVD.", .triggers = Triggers{"Start", "Stop"}},
        {.title = "Serial Port Communications.", .triggers = kRotateTriggers},
        {.title = "Serial and Parallel Data Transfer.", .triggers = kRotateTriggers},
    };
    return table;
}

// A start while the timer runs leaves its one chain as it is.
void startOrStop(forms::Timer& timer, bool start) {
    if (timer.Enabled() != start) timer.setEnabled(start);
}

bool panelHidden(int page) {
    return page == kMixingPage || page == kSerialPage || page == kParallelPage;
}

const TheoryNotes kNotes[] = {
    {"Character codes are based on ASCII, the American Standard Code for Information Interchange: a 7-bit set of "
     "128 codes, extended to 8 bits for 256 characters. The keyboard sends each code to the processor through a "
     "serial interface. Upper and lower case letters differ in one bit only: A is 65 and a is 97.",
     "Some codes are special characters that are not displayed but control the text: tab (9), line feed (10), "
     "carriage return (13) and backspace (8).",
     "The keyboard encoder sits under the keys: a matrix of row and column lines with a switch at every crossing. "
     "A pressed key joins its row to its column, and a look-up table turns the pair into the key's code.",
     "The encoder scans the rows and columns continually, so every key is seen within a few milliseconds. In this "
     "example some keys, such as the function keys, are inactive."},
    {"The mouse is an input device that turns the movement of the hand into pulses. The ball turns two rollers set "
     "at right angles, and each roller turns a slotted disk between a light source and a detector.",
     "Each slot passing the light gives a pulse. Two infrared detectors, 'a' and 'b', are set so that their pulses "
     "are out of step: which of them sees the light first gives the direction of turn.",
     "The north-south and east-west outputs together give any direction of movement. The buttons are switches; two "
     "clicks in quick succession make a double click.",
     "Each movement of the mouse raises an interrupt, so the processor reads the pulses as they come and moves the "
     "pointer on the screen."},
    {"A screen mixes light additively from three primaries, red, green and blue. Paint mixes subtractively: each "
     "pigment absorbs part of the light. Mixing primaries of light in different proportions gives every hue.",
     "Red and green light together give yellow; driving red harder than green gives orange. The strength of the "
     "three together sets the brightness.",
     "Black is the absence of light and only shows against a contrasting background. White is all three primaries "
     "fully on.",
     "Equal but reduced intensities of red, green and blue give the greys. Move the sliders to mix a colour of your "
     "own."},
    {"Each pixel of a flat panel is addressed by a column counter and a row counter, starting at the top left and "
     "working along each row in turn.",
     "The resolution is the number of pixels across and down, for example 1024 "
     "\u00d7"
     " 768. The dot pitch is the "
     "distance between pixels. Each pixel is a triad of red, green and blue cells whose light mixes in the eye.",
     "Persistence of vision holds each picture in the eye until the next scan. Below about 50 scans a second the "
     "screen appears to flicker.",
     "TFT flat panels are active-matrix liquid crystal displays: a thin film transistor at every cell holds its "
     "state between scans."},
    {"A graphics adaptor holds the picture in video RAM (VRAM). Each cell of the memory drives one pixel of the "
     "screen.",
     "The example is monochrome with two levels: 150 locations, one bit per pixel. A 1 lights its pixel white and "
     "a 0 leaves it black.",
     "The memory needed grows with the resolution: every extra row or column of pixels needs its own locations.",
     "Compression reduces the VRAM needed and lets the adaptor refresh the screen faster."},
    {"Shades of one display colour come from more bits per pixel in VRAM.",
     "Eight planes of VRAM give every pixel eight bits, a value from 0 to 255 that sets its brightness.",
     "The top left pixel is worked as an example. Press Refresh to see new values, and Next Colour to show the "
     "shades in another colour.",
     "256 shades (eight bits) take eight times the memory of the monochrome screen."},
    {"A colour monitor needs three VRAM matrices, one each for red, green and blue, with eight planes in each.",
     "The eye integrates the light of each triad: red and green give yellow, all three full give white, and all "
     "three off leave the screen blank.",
     "Graphics cards carry their own dedicated memory, from a few megabytes to several gigabytes, for high "
     "resolutions and many colours.",
     "Full-screen anti-aliasing (FSAA) smooths the jagged edges of lines by blending the colours of neighbouring "
     "pixels, at the cost of more memory and processing."},
    {"Magnetic disks store data on coated surfaces that turn under read/write heads. The default values explain "
     "the principles only; real drives are far faster and larger.",
     "Each surface holds tracks, concentric circles divided into sectors. One sector of a track is the smallest "
     "unit that can be read or written.",
     "The tracks under all the heads at once form a cylinder, and sectors are grouped into clusters, both to "
     "shorten the time to reach the data.",
     "The file allocation table (FAT) records which clusters hold each file. Files spread over many clusters become "
     "fragmented, slowing access; the table also helps to recover data."},
    {"A CD-ROM holds about 650 Mbytes and a DVD several gigabytes. Writeable disks use a dye layer that the laser "
     "changes.",
     "The data lie on one spiral track of pits and land. The laser is focused on the track: light falling on the "
     "land is reflected back in focus, light on a pit is dispersed.",
     "The output follows the transitions between pit and land, not the levels themselves: a change gives a 1, no "
     "change a 0.",
     "The explanation is simplified; the real encoding of the data on the track is more elaborate."},
    {"The serial port sends data one bit at a time. Its UART (universal asynchronous receiver transmitter) turns "
     "the bytes of the processor into a stream of bits and back.",
     "Each character is framed by a start bit and a stop bit. A parity bit is added; with odd parity the nine bits "
     "always hold an odd number of ones.",
     "The RS232 driver inverts the logic levels and raises them to about "
     "\u00b1"
     "12V, so the signal travels further "
     "along the cable.",
     "The receiver finds each character from the fall of its start bit, decodes it and checks the parity to detect "
     "an error."},
    {"Data can be sent serially, one bit after another on one line, or in parallel, all eight bits at once on "
     "eight lines. Serial transfer takes ten bits per character.",
     "RS232 serial framing: a start bit, eight data bits, least significant first, and a stop bit.",
     "Parallel cabling needs eight or more lines, with one clock pulse per character; it serves short distances "
     "only.",
     "Parallel lines carry 5V and 0V levels. Over long distances serial data travel as tones, radio or light."},
};

}  // namespace

ComputerHardware::ComputerHardware()
    : KitWindow({.name = "ComputerHardware",
                 .topicNumber = kTopicNumber,
                 .heading = "COMPUTER HARDWARE",
                 .triggers = 3,
                 .inputs = 6}) {}

std::span<const Page> ComputerHardware::pages() const {
    return pageTable();
}

DiskValues ComputerHardware::diskValues() const {
    return {RotationSpeed, SeekTime, Surfaces, Sectors, Tracks, BytesPerSector};
}

void ComputerHardware::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
    Timer1 = addTimer(QStringLiteral("Timer1"), kScanInterval, [this] { Timer1_Timer(); });
    Timer2 = addTimer(QStringLiteral("Timer2"), kTrackInterval, [this] { Timer2_Timer(); });
    for (int i = 0; i < 3; ++i) {
        SliderEvents events;
        events.change = [this, i] { Slider1_Change(i); };
        QSlider* s = addSlider(*this, nullptr, forms::arrayName(QStringLiteral("Slider1"), i), Qt::Horizontal, 0, 255,
                               std::move(events));
        Slider1[size_t(i)] = s;
        if (!s) continue;
        s->setTickInterval(16);
        s->hide();
        placeInPicture(s, 104, kSliderTops[i], 200, 25);
    }
    enablePictureKeys();
}

void ComputerHardware::presetDefaults(int page) {
    ScanColumn = kScanStart.column;
    ScanRow = kScanStart.row;
    VduResetPending = true;
    WheelDirection = 1;
    const DiskValues d;
    RotationSpeed = d.rotationSpeed;
    SeekTime = d.seekTime;
    Surfaces = d.surfaces;
    Sectors = d.sectors;
    Tracks = d.tracks;
    BytesPerSector = d.bytesPerSector;
    if (page == kIntensityPage) ShadeColour = 7;
}

void ComputerHardware::setUpPage(int page) {
    // Choosing the page again stops its animation too; only the page's own start runs it.
    stopTimers();
    wheelTurned_ = false;
    keysShown_ = false;
    vduText_.clear();
    SerialKey = 65;
    if (Picture1) {
        Picture1->setToolTipText(QString());
        Picture1->setPixelHeight(409);
    }
    const bool hidden = panelHidden(page);
    if (Panel3D1) Panel3D1->setVisible(!hidden);
    if (hidden && Picture1) Picture1->setPixelHeight(489);
    for (int i = 0; i < 3; ++i) {
        QSlider* s = Slider1[size_t(i)];
        if (!s) continue;
        s->setVisible(page == kMixingPage);
        if (page != kMixingPage) continue;
        // The set-up's own drawing follows; setting the sliders redraws nothing.
        const QSignalBlocker quiet(s);
        s->setValue(kSliderStart[i]);
    }
    if (page == kCodesPage || page == kSerialPage || page == kParallelPage)
        if (Picture1) Picture1->setFocus();
    if (page == kFlatPanelPage && Timer1) {
        Timer1->setInterval(kScanInterval);
        Timer1->setEnabled(true);
    }
    if (page == kCdRomPage && Timer2) {
        Timer2->setInterval(kTrackInterval);
        Timer2->setEnabled(true);
    }
}

void ComputerHardware::valueEntered(int page, int index) {
    if (page != kDiskPage || index < 0 || index >= 6) return;
    const ValueButton& b = currentPage().buttons[size_t(index)];
    double& v = this->*b.value;
    // The disk values are magnitudes.
    if (v < 0) {
        v = -v;
        relabel(*this, index, b.format(v));
    }
    limitEntered(v, kDiskLimits[index], -1);
}

void ComputerHardware::TheoryButton() {
    showPageTheory(kNotes);
}

void ComputerHardware::Trigger_Click(int index) {
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    switch (page()) {
        case kCodesPage:
            if (index != 0) return;
            VduResetPending = true;
            for (size_t i = 1; i < KeyHistory.size(); ++i) KeyHistory[i] = 0;
            keysShown_ = false;
            vduText_.clear();
            results();
            break;
        case kMousePage:
            if (index > 1) return;
            WheelDirection = int16_t(index);
            wheelTurned_ = true;
            results();
            break;
        case kFlatPanelPage:
            if (Timer1 && index <= 1) startOrStop(*Timer1, index == 0);
            break;
        case kAdaptorPage:
        case kMonitorPage:
            results();
            break;
        case kIntensityPage:
            if (index == 1 && ++ShadeColour > 7) ShadeColour = 1;
            if (index <= 1) results();
            break;
        case kCdRomPage:
            if (Timer2 && index <= 1) startOrStop(*Timer2, index == 0);
            break;
        default:
            break;
    }
}

void ComputerHardware::Slider1_Change(int) {
    results();
}

void ComputerHardware::Picture1_KeyPress(int keyAscii) {
    if (Picture1) Picture1->setFocus();
    // The key's character code as the program knows it, 0 to 255 (Windows-1252).
    const int k = keyAscii >= 0 && keyAscii < 128 ? keyAscii : vb::Asc(QString(QChar(char16_t(keyAscii))));
    if (k < 0) return;
    switch (page()) {
        case kCodesPage: {
            if (VduResetPending) {
                VduRow = 0;
                VduColumn = 0;
                VduResetPending = false;
            }
            KeyHistory[8] = int16_t(k);
            for (size_t i = 0; i + 1 < KeyHistory.size(); ++i) KeyHistory[i] = KeyHistory[i + 1];
            const VduCursor c = nextVduCursor(VduColumn, VduRow);
            if (c.cleared) vduText_.clear();
            VduColumn = int16_t(c.column);
            VduRow = int16_t(c.row);
            vduText_.push_back({VduColumn, VduRow, int16_t(k)});
            lastKey_ = k;
            keysShown_ = true;
            results();
            break;
        }
        case kSerialPage:
        case kParallelPage:
            SerialKey = k;
            results();
            break;
        default:
            break;
    }
}

void ComputerHardware::Timer1_Timer() {
    drawing::XOffset = 0;
    drawing::YScale = 1.28;
    const ScanPosition p = nextScan({ScanColumn, ScanRow});
    ScanColumn = int16_t(p.column);
    ScanRow = int16_t(p.row);
    drawScanCounters(p);
    drawScanPixel(p);
    // The last pixel blanks the screen for the next pass.
    if (p == kLastPixel) box(80, 50, 300, 200, 0, true);
}

void ComputerHardware::Timer2_Timer() {
    shiftTrack(TrackLevels, int(vb::roundHalfEven(vb::Rnd())));
    if (Picture1) Picture1->Cls();
    drawing::XOffset = 0;
    drawing::YScale = 1.28;
    drawCdRomFrame();
}

void ComputerHardware::drawPage(int page) {
    switch (page) {
        case kCodesPage:
            DrawCharacterCodesPage();
            break;
        case kMousePage:
            DrawMouseSignalsPage();
            break;
        case kMixingPage:
            DrawColourMixingPage();
            break;
        case kFlatPanelPage:
            DrawFlatPanelPage();
            break;
        case kAdaptorPage:
            DrawGraphicsAdaptorPage();
            break;
        case kIntensityPage:
            DrawIntensityLevelsPage();
            break;
        case kMonitorPage:
            DrawColourMonitorPage();
            break;
        case kDiskPage:
            DrawDiskDrivePage();
            break;
        case kCdRomPage:
            DrawCdRomPage();
            break;
        case kSerialPage:
            DrawSerialPortPage();
            break;
        case kParallelPage:
            DrawSerialParallelPage();
            break;
        default:
            break;
    }
}

}  // namespace topics::computing
