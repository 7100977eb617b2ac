// The PIC16F84 hardware window: its pages, set-up, value buttons, action buttons and theory notes.
#include "topics/pic/PIC16F84Hardware.h"

#include "drawing/Context.h"
#include "platform/forms/Desktop.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "processor/Processor.h"
#include "shell/Framework.h"
#include "values/Conversions.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <array>
#include <cmath>

namespace topics::pic {

namespace {

// Runs the PIC16F84 teaching window, whose pages are chosen by number and share one Registers
// object. A page is prepared by filling Registers and then building its value labels from it;
// drawPage picks the drawing routine. Value buttons lead through SelectButton_Click to an entry,
// and InputLabel_Change stores the result in Registers, while action buttons change Registers
// directly through Trigger_Click; both then call results(). Labels are written by code as well as
// by entries, so values::InputLatch must be set around such writes or they would be taken as new
// input. Page numbers index the tables of titles and theory, so table order and page constants
// have to stay in step.
constexpr int TopicNumber = 106;
// Sizes both pageTable and theory. A new page needs a row at the same position in each, because
// too many rows fail to compile but a missing one is silently filled with empty values.
constexpr int PageCount = 19;

// Used by the pin diagram page, whose theory row holds four empty strings, so its tools are Print
// and Copy.
constexpr int kNoNotes = kit::Print | kit::Copy;

// The action buttons: every set-up captions them "CALL k" and "RETURN" before the page's own captions.
const kit::Page pageTable[PageCount] = {
    {.title = "PIC16F84 Block Diagram.", .triggers = kit::kNoTriggers, .xOffset = 75},
    {.title = "Program Memory Map and Stack.", .triggers = {"CALL k", "RETURN"}, .xOffset = 75},
    {.title = "Data Memory Organisation.", .triggers = kit::kNoTriggers, .xOffset = 0},
    {.title = "Direct and Indirect Addressing.", .triggers = {"Load INDF (f 00h)", "INC FSR (f 04h)"}, .xOffset = 55},
    {.title = "STATUS Register.", .triggers = kit::kNoTriggers, .xOffset = 35},
    {.title = "OPTION Register.", .triggers = kit::kNoTriggers, .xOffset = 35},
    {.title = "INTCON Register.", .triggers = kit::kNoTriggers, .xOffset = 35},
    {.title = "Program Counter.", .triggers = {"PCL"}, .xOffset = 50},
    {.title = "PORTA PINS RA3:RA0.", .triggers = {"CALL k"}, .xOffset = 50},
    {.title = "PORTA PIN RA4/T0CKI.", .triggers = {"CALL k"}, .xOffset = 50},
    {.title = "PORTB Pins RB3:RB0.", .triggers = {"CALL k"}, .xOffset = 0},
    {.title = "PORTB Pins RB7:RB4.", .triggers = {"CALL k"}, .xOffset = 0},
    {.title = "TMR0/WDT Prescaler.", .triggers = kit::kNoTriggers, .xOffset = 50},
    {.title = "Data EEPROM MEMORY.", .triggers = kit::kNoTriggers, .xOffset = 50},
    {.title = "Crystal Oscillator Operation.", .triggers = {"CALL k"}, .xOffset = 50},
    {.title = "RC Oscillator Operation.", .triggers = kit::kNoTriggers, .xOffset = 60},
    {.title = "Configuration Fuses.", .triggers = kit::kNoTriggers, .xOffset = 50},
    {.title = "Other Features of the PIC16F84.", .triggers = kit::kNoTriggers, .xOffset = 70},
    {.title = "PIC16F84 Pin Diagram and Operating Features.",
     .tools = kNoNotes,
     .triggers = kit::kNoTriggers,
     .xOffset = 58},
};

// What a value label shows at set-up.
enum class Label { ProgramCounterText, Register, FileContent, Status, Pclath, Eeadr, Eedata, Eecon1, Rext, Cext };

// Pairs a button's caption with the register its label is read from when the page is set up. The
// choice is an enum rather than a pointer because the sources are formatted differently: hex,
// resistance or capacitance.
struct ValueButton {
    const char* caption;
    Label label;
};

// The array has room for three buttons whatever the page needs. Slots from count onwards are
// zero-filled, with a null caption and the first Label value, so a loop has to stop at count.
struct PageButtons {
    int page;
    std::array<ValueButton, 3> buttons;
    int count;
};

// The position of a button in its row is the index passed to SelectButton_Click and
// InputLabel_Change. Those handlers test positions by number: on the Addressing page 0 is the file
// address, 1 the content and 2 STATUS. Reordering a row therefore means changing the handlers too.
// Pages without a row, such as the ports and the crystal oscillator, have no value buttons.
const PageButtons valueButtons[] = {
    {ProgramMemory, {{{"PC", Label::ProgramCounterText}}}, 1},
    {Addressing, {{{"File Addr", Label::Register}, {"Content", Label::FileContent}, {"Status reg", Label::Status}}}, 3},
    {Status, {{{"Status reg", Label::Register}}}, 1},
    {Option, {{{"OPTION reg.", Label::Register}}}, 1},
    {Intcon, {{{"INTCON reg.", Label::Register}}}, 1},
    {ProgramCounter, {{{"PCL", Label::Register}, {"PCLATH.", Label::Pclath}}}, 2},
    {Prescaler, {{{"OPTION", Label::Register}}}, 1},
    {Eeprom, {{{"EEADR", Label::Eeadr}, {"EEDATA", Label::Eedata}, {"EECON1", Label::Eecon1}}}, 3},
    {RcOscillator, {{{"Rext", Label::Rext}, {"Cext", Label::Cext}}}, 2},
};

// The panel holds both the value buttons and the action buttons, so it is needed if a page has
// either. The five pages excluded here have no row in valueButtons and no triggers in pageTable.
// Giving one of them a button means removing it from this test, or the button stays out of sight
// with the panel.
bool hasValuePanel(int page) {
    return page != BlockDiagram && page != DataMemory && page != Fuses && page != Features && page != Pins;
}

using Theory = std::array<const char*, 4>;

// Each row holds the four paragraphs that TheoryButton shows for the page of the same number.
// Unused paragraphs are empty strings, not nulls.
const Theory theory[PageCount] = {
    {"With only 35 single-word instructions to learn, the PIC\u00ae devices borrow the features of RISC "
     "microprocessors. Unlike a standard microprocessor, which fetches program and data over one shared bus, they "
     "keep the program bus and the data bus apart.",
     "Independent buses can each be sized to fit: the program bus is 14 bits wide, so every instruction is one "
     "word, while the data bus is 8 bits wide. Neither is slowed by an instruction that has to be spread across "
     "several memory locations.",
     "An instruction is fetched in one cycle. A two-stage pipeline overlaps the fetch of the next instruction with "
     "the execution of the current one.",
     "Every instruction except a program branch takes a single cycle, so the execution time of a program follows "
     "directly from the clock speed."},
    {"The PIC16F84 has an 8 deep \u00d7 13-bit wide hardware stack.",
     "The stack lies outside both the program and the data space, and its stack pointer can be neither read nor "
     "written by the program.",
     "The whole 13-bit program counter is pushed onto the stack when a CALL is executed or an interrupt is "
     "acknowledged, and popped by RETURN, RETLW or RETFIE; PCLATH is not affected. The stack is a circular "
     "buffer: the ninth push overwrites the value of the first, the tenth that of the second, and so on.",
     "Care must therefore be exercised when nesting subroutine CALLs."},
    {"The register file map shows the data memory as 'file' locations arranged in two banks, bank 0 and bank 1.",
     "The twelve upper locations of each bank are the Special Function Registers, which control the operation of "
     "the PIC\u00ae; below them lie the 68 General Purpose Registers. Programming the device means switching "
     "between the banks frequently.",
     "Several Special Function Registers can be reached from either bank. STATUS is the same register in both "
     "banks, and its bit RP0 selects the bank (RP1 and IRP, the two bits above it, stay 0 on this device).",
     "The Special Function Registers and the General Purpose Register data memory are reached directly by their "
     "file address, or indirectly through the File Select Register (FSR)."},
    {"The data memory map has room for four banks, of which banks 2 and 3 are not used. RP0 selects bank 0 or "
     "bank 1; RP1 and IRP stay 0. Entering 00h or 20h into STATUS switches between the two banks.",
     "Direct addressing: choose any file address with 'File Addr' and enter a hex value with 'Content'; the value "
     "returns to the data bus whenever that address is chosen. Most addresses are mapped in both banks. Entering "
     "00h into STATUS selects bank 0.",
     "Indirect addressing: INDF (file 00h) is not a physical register; reading it returns the contents of the "
     "address held in FSR. Increment FSR to see the next location appear in INDF.",
     "Locations 35h to 4Fh are preloaded with the values 1Ah to 34h; 50h to 7Fh are not implemented and read "
     "00h. As an exercise set FSR (file 04h) to 35h, "
     "load INDF, then increment FSR and compare the location it points to with INDF (file 00h)."},
    {"The STATUS register holds the arithmetic status of the ALU, the reset status and the bank select bits. It "
     "can be written like any other register, except bits 4 and 3 (TO and PD), which are read-only.",
     "When STATUS is the destination of an instruction that affects the Z, DC or C bits, writes to those three "
     "bits are not allowed: the logic of the device sets them.",
     "The hex value entered is shown as an eight-bit word, each bit in its place in the register.",
     "To convert hex to binary, split the eight bits into two groups of four: each group is one hex digit, read "
     "from the conversion table beside the register."},
    {"The OPTION register is readable and writeable. It configures the TMR0/WDT prescaler, the edge of the "
     "external INT interrupt, TMR0 and the weak pull-ups of PORTB.",
     "", "", ""},
    {"The INTCON register holds the enable and flag bits of the interrupt sources, except the flag of the EE "
     "write complete interrupt: EEIF is bit 4 of EECON1.",
     "A flag bit is set when its interrupt condition occurs, whatever the state of its enable bit or of the "
     "global enable bit GIE (INTCON<7>).",
     "", ""},
    {"The PIC16F84 has 1K of program memory. CALL and GOTO carry an 11-bit address, which allows a branch "
     "anywhere within a 2K page.",
     "The two paging bits come from PCLATH<4:3>, which must be set before a CALL or GOTO into another page. "
     "Because the whole 13-bit program counter is pushed onto the stack, a return needs no change of PCLATH.",
     "The program counter is 13 bits wide. Its low byte is PCL, which is readable and writeable; the upper bits "
     "PC<12:8> can be neither read nor written and are loaded from PCLATH, the holding register for PC<12:8>.",
     "PCLATH goes to the upper program counter bits whenever the program counter is loaded: by a CALL, a GOTO or "
     "a write to PCL. A computed GOTO adds an offset to PCL (ADDWF PCL); a table read this way must not cross a "
     "256-word block."},
    {"RA3:RA0 have TTL input levels and CMOS output drivers. The bits of the TRISA register set the direction of "
     "each pin.",
     "A TRISA bit of 1 makes its pin an input, with the output driver in high impedance; a 0 makes it an output, "
     "putting the contents of the output latch on the pin.",
     "Reading PORTA reads the state of the pins; writing to it writes the port latch. Every write is a "
     "read-modify-write operation.",
     ""},
    {"RA4 is a Schmitt trigger input and an open-drain output, and it is also the clock input of TMR0 "
     "(T0CKI).",
     "Otherwise it forms a 5-bit data latch together with RA0 to RA3.", "", ""},
    {"PORTB is an 8-bit bidirectional port; the direction of each bit is set in the TRISB register.",
     "Every PORTB pin has a weak internal pull-up, switched on by clearing bit 7 (RBPU) of the OPTION register. "
     "The pull-up is switched off for a pin configured as an output and on a power-on reset.",
     "", ""},
    {"Apart from their additional 'interrupt on change' feature, RB7:RB4 are identical to the lower four pins "
     "RB3:RB0.",
     "Only pins configured as inputs can cause the change interrupt: their values are compared with those latched "
     "at the last read of PORTB, and the mismatches are ORed together into the RB port change interrupt, which "
     "can also wake the device from SLEEP.",
     "", ""},
    {"One 8-bit counter serves either as the prescaler of Timer0 or as the postscaler of the watchdog timer, "
     "never both at once; it is called the prescaler throughout.",
     "The PSA bit of the OPTION register assigns it, and the bits PS2:PS0 set its ratio.",
     "When it is assigned to Timer0, any write to Timer0 clears it; when it is assigned to the watchdog timer, "
     "CLRWDT clears it together with the watchdog. The prescaler itself can be neither read nor written.",
     ""},
    {"The data EEPROM can be read and written during normal operation. It is not mapped in the register file but "
     "reached indirectly through the special function registers EECON1, EECON2, EEDATA and EEADR.",
     "EECON2 is not a physical register: it reads as zeros and serves only the write sequence.",
     "The memory is read and written a byte at a time, each write erasing the byte first. It has a high "
     "endurance; the write time is set by an on-chip timer and varies with voltage, temperature and from chip to "
     "chip.",
     "Under code protection the CPU can still read and write the data EEPROM, but the device programmer can no "
     "longer reach it."},
    {"The PIC16F84 has four oscillator modes, chosen by the configuration bits FOSC1 and FOSC0: LP, XT, HS and "
     "RC. In the XT, LP and HS modes a parallel-cut crystal is connected between OSC1/CLKIN and OSC2/CLKOUT.",
     "Two low-value capacitors are needed, chosen from the table. More capacitance gives a more stable "
     "oscillator but a longer start-up time.",
     "An external oscillator may drive pin 16 (OSC1/CLKIN) instead of the crystal.", ""},
    {"The RC option suits applications that are not sensitive to timing. Its frequency depends on the supply "
     "voltage, the values of the external resistor and capacitor, and the operating temperature.",
     "The frequency also varies from unit to unit. With Rext below 2.2 kOhm the oscillator may be unstable or "
     "stop altogether; very high values make it sensitive to noise and leakage. Values from 3 kOhm to 100 kOhm "
     "are recommended.",
     "The oscillator frequency divided by 4 is available on OSC2/CLKOUT, for test purposes or to synchronise "
     "other logic.",
     ""},
    {"Each configuration bit is either programmed (it reads 0) or left unprogrammed (it reads 1), to select the "
     "device configuration.",
     "These bits are mapped in program memory location 2007h.",
     "Address 2007h lies beyond the user program memory, in the test and configuration memory space 2000h to "
     "3FFFh, which can be reached only during programming.",
     ""},
    {"A microcontroller carries special circuits for real-time applications: they make the system more reliable, "
     "reduce the number of external components, offer power-saving operating modes and protect the code.",
     "Details of these additional features can be found by clicking over each box shown in the graphics Window.", "",
     ""},
    {"", "", "", ""},
};

// The registered sign is character 174 and is joined in at run time. The constructor passes a
// plain heading, and setUpPage replaces it with this one.
QString heading() {
    return QStringLiteral("PIC") + vb::Chr(174) + QStringLiteral(" ARCHITECTURE");
}

}  // namespace

PIC16F84Hardware::PIC16F84Hardware()
    : KitWindow({.name = "PIC16F84Hardware",
                 .topicNumber = TopicNumber,
                 .heading = "PIC ARCHITECTURE",
                 .triggers = 3,
                 .inputs = 4,
                 .xOffsetAfter = kit::kKeepXOffset}) {}

// The table has static storage, so the returned view stays valid for the life of the program.
std::span<const kit::Page> PIC16F84Hardware::pages() const {
    return pageTable;
}

// Moves the existing action buttons to a new parent instead of creating others, so the Trigger
// array still refers to the same widgets.
void PIC16F84Hardware::createOwnControls(QWidget*) {
    // The action buttons sit in the value panel's second row.
    for (size_t i = 0; i < Trigger.size(); ++i)
        if (QPushButton* b = Trigger[i]) {
            // Qt hides a widget when its parent changes, so the state is read before setParent and
            // put back after the move. isHidden is used because isVisible is also false while the
            // window itself is not yet on screen.
            const bool shown = !b->isHidden();
            b->setParent(Panel3D1);
            // Buttons are 134 wide at steps of 140, which leaves a gap of 6: the left edges fall
            // at 4, 144 and 284.
            b->setGeometry(4 + 140 * int(i), 38, 134, 30);
            b->setVisible(shown);
        }
}

// ---- Set-up, redraw and theory ----

void PIC16F84Hardware::presetDefaults(int page) {
    presetRegisters(Registers, page);
}

// Builds the value labels from Registers, so the page's values have to be in place before this
// runs. InputLatch is still set on return, and InputLabel_Change ignores label changes for as long
// as it stays set.
void PIC16F84Hardware::setUpPage(int page) {
    TopicHeading = heading();
    shell::hideWindow(QStringLiteral("SubText"));
    // Drops a selection left from an earlier visit, since drawPage draws the selected register's
    // panel on this page as well as the map.
    if (page == DataMemory) SelectedRegister = -1;
    if (Panel3D1) Panel3D1->setVisible(hasValuePanel(page));
    // INC FSR starts disabled. InputLabel_Change disables it again when a value is entered on this
    // page and resets the indirect step with it, so the two stay together.
    if (page == Addressing)
        if (QPushButton* b = trigger(1)) b->setEnabled(false);
    // Stays at -1 on a page without value buttons. Otherwise the loop below sets it to the last
    // button's index, for example 2 for the three buttons of the Addressing page.
    values::LastInputIndex = -1;
    // Two digits, one byte, is the starting width; SelectButton_Click replaces it when the chosen
    // entry has a digit count of its own.
    values::HexDigitCount = 2;
    // The labels change while InputLatch is set, so nothing recomputes.
    values::InputLatch = true;
    for (const PageButtons& p : valueButtons) {
        if (p.page != page) continue;
        // The loop is bounded by SelectButton, yet InputLabel is indexed with the same i, so
        // InputLabel must have at least as many elements. Null widgets in either array are passed
        // over.
        for (int i = 0; i < p.count && i < int(SelectButton.size()); ++i) {
            const ValueButton& v = p.buttons[size_t(i)];
            QString label;
            switch (v.label) {
                // This text is shown as held, with only the h added, so 0123 reads 0123h and no
                // leading digit is touched.
                case Label::ProgramCounterText:
                    label = vb::Trim(Registers.RegisterValue) + u'h';
                    break;
                // RegisterValue is shared by several pages: here it is a file address, STATUS,
                // OPTION, INTCON or PCL, depending on which page was preset.
                case Label::Register:
                    label = values::PaddedHexText(vb::Trim(Registers.RegisterValue));
                    break;
                // The content is looked up at processor::MemoryAddress, not at RegisterValue as
                // the later refreshes do. Both must name the same file at set-up, or the Content
                // label would not belong to the address shown beside it.
                case Label::FileContent:
                    label = values::PaddedHexText(vb::Trim(Registers.fileRegister(processor::MemoryAddress)));
                    break;
                case Label::Status:
                    label = values::PaddedHexText(vb::Trim(Registers.StatusRegister));
                    break;
                case Label::Pclath:
                    label = values::PaddedHexText(vb::Trim(Registers.PclathValue));
                    break;
                case Label::Eeadr:
                    label = values::PaddedHexText(vb::Trim(Registers.EeadrValue));
                    break;
                case Label::Eedata:
                    label = values::PaddedHexText(vb::Trim(Registers.EedataValue));
                    break;
                case Label::Eecon1:
                    label = values::PaddedHexText(vb::Trim(Registers.Eecon1Value));
                    break;
                case Label::Rext:
                    label = values::ResistanceText(Registers.ResistorValue);
                    break;
                case Label::Cext:
                    label = values::CapacitanceText(Registers.CapacitorValue);
                    break;
            }
            if (SelectButton[size_t(i)])
                forms::fitCaption(SelectButton[size_t(i)], QString::fromUtf8(v.caption));
            if (InputLabel[size_t(i)]) InputLabel[size_t(i)]->setCaption(label);
        }
        values::LastInputIndex = p.count - 1;
    }
}

void PIC16F84Hardware::drawPage(int page) {
    switch (page) {
        case BlockDiagram:
            DrawBlockDiagramPage();
            break;
        case ProgramMemory:
            DrawProgramMemoryPage();
            break;
        case DataMemory:
            DrawDataMemoryPage();
            // Comes after the map so that the panel is drawn on top of it.
            DrawSelectedRegisterPanel();
            break;
        case Addressing:
            DrawAddressingPage();
            break;
        case Status:
        case Option:
        case Intcon:
            // The three register pages share one routine, and the subtraction turns the page
            // number into 0 for STATUS, 1 for OPTION and 2 for INTCON. This needs their page
            // constants to be consecutive and in that order.
            DrawBitRegisterPage(page - Status);
            break;
        case ProgramCounter:
            DrawProgramCounterPage();
            break;
        case PortA0:
        case PortA4:
        case PortB0:
        case PortB4:
            // The four port pages share a routine and are told apart by the page number passed on.
            DrawPortPage(page);
            break;
        case Prescaler:
            DrawPrescalerPage();
            break;
        case Eeprom:
            DrawEepromPage();
            break;
        case Crystal:
            DrawCrystalOscillatorPage();
            break;
        case RcOscillator:
            DrawRcOscillatorPage();
            break;
        case Fuses:
            DrawConfigurationFusesPage();
            break;
        case Features:
            sub17();
            break;
        case Pins:
            DrawPinDiagramPage();
            break;
        default:
            break;
    }
}

// A page number outside the table gives four empty paragraphs instead of an index past its end.
void PIC16F84Hardware::TheoryButton() {
    const int p = page();
    showTheory(p >= 0 && p < PageCount ? theory[p] : Theory{"", "", "", ""});
}

// ---- Value buttons and value labels ----

void PIC16F84Hardware::SelectButton_Click(int index) {
    // An index without a label is ignored here, which also protects the indexing below.
    if (index < 0 || index >= int(InputLabel.size())) return;
    // Blanking the label changes its text, and without the latch InputLabel_Change could take the
    // blank as an entry. The latch is left set when the entry is opened.
    values::InputLatch = true;
    if (InputLabel[size_t(index)]) InputLabel[size_t(index)]->blankForEntry();
    QString kind;
    // The kind of entry depends on PageSwitch as well as on page and button, because the first
    // button of the Program Counter page takes either a PCL byte or a branch address. Without a
    // kind the text stays empty, and without a positive digit count HexDigitCount keeps its
    // previous value.
    if (const std::optional<EntryKind> k = entryKind(page(), index, Registers.PageSwitch)) {
        kind = QString::fromUtf8(k->kind);
        if (k->digits > 0) values::HexDigitCount = k->digits;
    }
    kit::openValueEntry(*this, index, kind);
}

// Takes an entry in a fixed order: cut or limit the typed text, store it through enterValue, then
// rewrite the labels that show something other than what was typed. The rewrites read Registers,
// so they must follow enterValue. Each one sets InputLatch around setCaption; otherwise the
// caption change would re-enter this handler and be stored as another entry.
void PIC16F84Hardware::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    const int p = page();
    if (p == Addressing) {
        // An entry by hand ends the indirect addressing sequence, so the step is reset together
        // with the button that would continue it.
        if (QPushButton* b = trigger(1)) b->setEnabled(false);
        Registers.indirect = IndirectStep::None;
    }
    // An oscillator value beyond the entry range is refused: the label goes back to the value in use.
    if (p == RcOscillator && (index == 0 || index == 1) && !std::isfinite(double(values::InputValueNumber()))) {
        values::InputLatch = true;
        if (InputLabel[size_t(index)])
            InputLabel[size_t(index)]->setCaption(index == 0 ? values::ResistanceText(Registers.ResistorValue)
                                                             : values::CapacitanceText(Registers.CapacitorValue));
        values::InputLatch = false;
        return;
    }
    vb::skip([&] {
        // A byte register takes a byte: a longer entry is worked whole and one above FFh is limited to FFh, as in
        // the instruction windows (an address above its range is refused below). A wider register takes the last
        // digits typed, as many as it holds.
        QString entered = values::InputValueText();
        // Holds the message of an entry cut down to a byte, so that the box appears after the text
        // has been settled.
        std::optional<EntryMessage> limited;
        // Addresses are kept out of the byte limit. Cut to FFh, an over-long address would look
        // like a different, deliberate choice, whereas enterValue can refuse it and leave the old
        // one in use.
        const bool address = index == 0 && (p == Addressing || p == Eeprom);
        // A two-digit entry that is not an address goes through enterByte, so 1A5 becomes FF with
        // a message. Other widths keep the rightmost digits: with a width of 3, 1234 becomes 234.
        // An entry with no kind or a width of 0 passes through unchanged, as the oscillator values
        // must if they have no hex width.
        if (const std::optional<EntryKind> k = entryKind(p, index, Registers.PageSwitch); k && k->digits > 0) {
            if (k->digits == 2 && !address) {
                QString byte;
                limited = enterByte(byte, entered);
                entered = byte;
            } else if (k->digits != 2 && p != ProgramMemory) {
                // The program counter's entry keeps its last four digits itself and warns of any it drops.
                entered = vb::Right(entered, k->digits);
            }
        }
        // The limited value is still stored below, so this message does not end the entry. FFh is
        // only a first label: the steps for EECON1 and PCLATH further down replace it with the
        // bits actually held.
        if (limited) {
            forms::MsgBox(limited->prompt, forms::vbOKOnly, limited->title);
            values::InputLatch = true;
            if (InputLabel[size_t(index)]) InputLabel[size_t(index)]->setCaption(QStringLiteral("FFh"));
            values::InputLatch = false;
        }
        // A returned message does not always mean refusal. Program memory entries can be accepted
        // with a warning about dropped digits, so only the two address entries have their old
        // label put back.
        const std::optional<EntryMessage> message =
            enterValue(Registers, p, index, entered, values::InputValueNumber());
        if (message) forms::MsgBox(message->prompt, forms::vbOKOnly, message->title);
        // A refused address leaves the one in use, and its label shows that one again.
        if (message && index == 0 && (p == Addressing || p == Eeprom) && InputLabel[0]) {
            values::InputLatch = true;
            InputLabel[0]->setCaption(
                values::PaddedHexText(vb::Trim(p == Addressing ? Registers.RegisterValue : Registers.EeadrValue)));
            values::InputLatch = false;
        }
        // Read after enterValue, so a newly accepted address is already included, while a refused
        // one still gives the file in use. The value matters only on the Addressing page.
        const int fileAddress = values::HexValue(Registers.RegisterValue);
        // A new file address shows that register's content on the Content button, not the value typed for the last.
        if (p == Addressing && index == 0 && !message && InputLabel.size() > 1 && InputLabel[1]) {
            values::InputLatch = true;
            // On this page a nonzero PageSwitch means bank 1. The same field selects branch mode
            // on the Program Counter page and is toggled by the CALL button on the port pages, so
            // its meaning has to be read together with the page number.
            const QString content = Registers.PageSwitch != 0 ? Registers.bank1Register(fileAddress)
                                                              : Registers.fileRegister(fileAddress);
            InputLabel[1]->setCaption(values::PaddedHexText(vb::Trim(content)));
            values::InputLatch = false;
        }
        // A read (RD set) brings a byte into EEDATA: its button shows the byte EEDATA now holds.
        if (p == Eeprom && (index == 0 || index == 2) && !message && InputLabel.size() > 1 && InputLabel[1]) {
            values::InputLatch = true;
            InputLabel[1]->setCaption(values::PaddedHexText(vb::Trim(Registers.EedataValue)));
            values::InputLatch = false;
        }
        // A content entry at the unimplemented 07h is not held: the label shows the 00h it reads. One at INDF went
        // to the register FSR points to: the label shows what INDF reads now.
        if (p == Addressing && index == 1 && (fileAddress == 0 || fileAddress == 0x07) && InputLabel[1]) {
            values::InputLatch = true;
            InputLabel[1]->setCaption(fileAddress == 0 ? values::PaddedHexText(Registers.fileRegister(0x00))
                                                        : QStringLiteral("00h"));
            values::InputLatch = false;
        }
        // STATUS is both the register at 03h and the bank-select entry: the other label follows an entry in one.
        if (p == Addressing && fileAddress == 0x03 && (index == 1 || index == 2)) {
            // Swaps the two positions: an entry at Content (1) updates the STATUS label (2), and
            // the other way round. This applies only while the file address is 03h, the case in
            // which both labels show the same register.
            const size_t other = index == 1 ? 2 : 1;
            values::InputLatch = true;
            if (InputLabel.size() > other && InputLabel[other])
                InputLabel[other]->setCaption(values::PaddedHexText(vb::Trim(Registers.StatusRegister)));
            values::InputLatch = false;
        }
        // The label shows EECON1, PCLATH and a branch address as they are held, the bits that do not exist 0.
        const bool eecon1 = p == Eeprom && index == 2, pclath = p == ProgramCounter && index == 1;
        // Only branch mode needs its label rewritten here; in direct mode the first button holds a
        // plain PCL byte.
        const bool branch = p == ProgramCounter && index == 0 && Registers.PageSwitch != 0;
        if ((eecon1 || pclath || branch) && InputLabel[size_t(index)]) {
            values::InputLatch = true;
            // At most one of the three flags is true, since they differ in page or index, so the
            // nested choice is unambiguous. PCLATH, for example, has five bits, one for each of
            // PC<12:8>, so an entry of FFh reads back as 1Fh.
            InputLabel[size_t(index)]->setCaption(values::PaddedHexText(
                vb::Trim(eecon1 ? Registers.Eecon1Value : pclath ? Registers.PclathValue : Registers.RegisterValue)));
            values::InputLatch = false;
        }
    });
    // Runs once the registers and labels are settled. It also follows a refused address, but not a
    // refused oscillator value, which has already returned above.
    vb::skip([&] { results(); });
}

// ---- Action buttons ----

// The File Addr and Content buttons name the file the page stands on and what it reads there.
void PIC16F84Hardware::showFileInUse() {
    // The number is parsed back from the text, so the label is rebuilt with two digits however
    // RegisterValue was written: 4 and 04 both show as 04h.
    const int fileAddress = values::HexValue(Registers.RegisterValue);
    const QString content = Registers.PageSwitch != 0 ? Registers.bank1Register(fileAddress)
                                                      : Registers.fileRegister(fileAddress);
    values::InputLatch = true;
    if (!InputLabel.empty() && InputLabel[0]) InputLabel[0]->setCaption(paddedHex(fileAddress, 2) + u'h');
    // Two zeros in front and the last two characters kept make a two-digit byte: 5 becomes 005 and
    // then 05h, and an empty content shows as 00h.
    if (InputLabel.size() > 1 && InputLabel[1])
        InputLabel[1]->setCaption(vb::Right(QStringLiteral("00") + vb::Trim(content), 2) + u'h');
    values::InputLatch = false;
}

// Changes Registers for the clicked action and redraws through results(). A return inside the
// cases leaves the lambda, so a click that does not belong to the page changes nothing and skips
// the redraw.
void PIC16F84Hardware::Trigger_Click(int index) {
    // The shared form and picture are pointed at this window before any action runs, because calls
    // such as ShowTriggers name no window themselves.
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    const int p = page();
    vb::skip([&] {
        switch (p) {
            case ProgramMemory:
                // The indexes follow the caption order in pageTable: 0 is CALL k and 1 is RETURN.
                if (index == 0) callSubroutine(Registers);
                if (index == 1) returnFromSubroutine(Registers);
                break;
            case Addressing:
                if (index == 0) {
                    loadIndf(Registers);
                    // In Visual Basic convention -1 is True, so the first two buttons are switched
                    // on and the third off, matching the two captions this page has.
                    shell::ShowTriggers(-1, -1, 0);
                }
                if (index == 1) incrementFsr(Registers);
                // The tables now stand on INDF: the value buttons name that file and what it reads.
                if (index == 0 || index == 1) showFileInUse();
                break;
            case ProgramCounter:
                if (index != 0) return;
                // The caption names the mode the next click selects.
                Registers.PageSwitch = Registers.PageSwitch != 0 ? 0 : -1;
                // PCL holds one byte: a branch address of up to 7FFh leaves its low byte there, and the PCL button
                // shows the byte the page then uses.
                if (Registers.PageSwitch == 0) {
                    // Keeps the low byte of the branch address: 3A5h leaves A5h and 7FFh leaves
                    // FFh. PageSwitch has to be 0 by now, because enterValue receives it within
                    // Registers and the value is meant as a PCL byte, no longer as a branch
                    // address.
                    enterValue(Registers, p, 0, paddedHex(values::HexValue(Registers.RegisterValue) & 0xFF, 2), 0);
                    values::InputLatch = true;
                    // Brings the entry width back to one byte along with the mode, since a branch
                    // address may have set a wider one.
                    values::HexDigitCount = 2;
                    if (!InputLabel.empty() && InputLabel[0])
                        InputLabel[0]->setCaption(values::PaddedHexText(vb::Trim(Registers.RegisterValue)));
                    values::InputLatch = false;
                }
                if (QPushButton* b = trigger(0))
                    b->setText(Registers.PageSwitch != 0 ? QStringLiteral("Direct to PCL")
                                                         : QStringLiteral("Branch Instr"));
                break;
            case PortA0:
            case PortA4:
            case PortB0:
            case PortB4:
                if (index != 0) return;
                // Toggles between 0 and 1, where the Program Counter page uses 0 and -1. Tests in
                // this code compare with 0, so either nonzero value works, but a test for exactly
                // 1 would not suit both.
                Registers.PageSwitch = Registers.PageSwitch != 0 ? 0 : 1;
                break;
            case Crystal:
                if (index != 0) return;
                // Steps through rows 0 to 6 and wraps: 5 goes to 6, and 6 goes back to 0. The >=
                // also returns a larger value to the first row.
                Registers.CrystalRow = Registers.CrystalRow >= 6 ? 0 : Registers.CrystalRow + 1;
                break;
            default:
                // Pages without action buttons end here, without a redraw.
                return;
        }
        // Reached by every case that ends in break, after Registers has its new state, so the page
        // is worked out from the values just changed.
        results();
    });
}

}  // namespace topics::pic
