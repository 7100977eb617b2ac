// The PIC16C71 window's press: the hot-spot rows of its block diagrams, register pages and code listing, and the
// register cells of its data memory page.
#include "topics/pic/PICa_d.h"

#include "drawing/Context.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/HotSpots.h"
#include "topics/kit/Statements.h"
#include "topics/pic/PicPress.h"
#include "topics/pic/RegisterPanel.h"

#include <array>
#include <cmath>

namespace topics::pic {

namespace {

// Literals are read as UTF-8, so signs given by an ANSI code, such as the micro sign, are added
// with vb::Chr beside a u() call and not written as a raw byte inside the literal. A null pointer
// yields an empty string.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Joins the parts with line feeds between them and none after the last, so the number of text
// lines equals the number of parts. An empty list gives an empty string.
QString lines(std::initializer_list<const char*> parts) {
    QStringList list;
    for (const char* p : parts) list << u(p);
    return list.join(u'\n');
}

// Both channel bits show the whole table, because neither selects a channel on its own. With CHS1
// = 1 and CHS0 = 0 the row 1 : 0 applies, which is channel 2 on RA2. The text serves the
// converter's block diagram and the ADCON0 page, so an edit here changes both.
QString channelSelectText() {
    return lines({"Bit 4 : 3", "       0 : 0 channel 0, (RA0/AN0)", "       0 : 1 channel 1, (RA1/AN1)",
                  "       1 : 0 channel 2, (RA2/AN2)", "       1 : 1 channel 3, (RA3/AN3)"});
}

// The table of the two clock bits for the ADCON0 page. The block diagram shows clockTimeText() for
// the same bits, so a change to the clock options concerns both texts.
QString conversionClockText() {
    return lines({"ADCS1:ADCS0", "          0   :   0 = Fosc/2", "          0   :   1 = Fosc/8",
                  "          1   :   0 = Fosc/32", "          1   :   1 = FRC (clock derived from an RC oscillator)"});
}

// Builds a table of six lines whose columns are lined up with counted blanks only. Changing the
// length of an entry therefore means adjusting the gap beside it.
QString portConfigurationText() {
    // Returns a run of n blanks, used for the header, the rows and the legend alike.
    const auto sp = [](int n) { return QString(n, u' '); };
    const auto row = [&](const char* bits, const char* a, const char* b, const char* c, int gap, const char* d,
                         int gap2) {
        // The gap before c makes up for the length of c. "Vref" has four characters and takes 7
        // blanks, "A" or "D" has one and takes 10, so c ends 11 characters after b in both cases.
        return sp(10) + u(bits) + sp(21) + u(a) + sp(18) + u(b) + sp(gap) + u(c) + sp(gap2) + u(d);
    };
    // The order of the rows is the binary value of PCFG1:PCFG0, from 0 to 3. Only row 0 : 1 takes
    // its reference from RA3, and there RA3 is listed as Vref instead of as an analogue or digital
    // pin.
    return QStringList{u("PCFG1:PCFG0  RA1 & RA0") + sp(5) + u("RA2") + sp(5) + u("RA3") + sp(5) + u("Vref"),
                       row("0   :   0", "A", "A", "A", 10, "VDD", 8),
                       row("0   :   1", "A", "A", "Vref", 7, "RA3", 7),
                       row("1   :   0", "A", "D", "D", 10, "VDD", 8),
                       row("1   :   1", "D", "D", "D", 10, "VDD", 8),
                       sp(40) + u("A Analog,  D Digital")}
        .join(u'\n');
}

// The limit can be worked out from the clock. At 4 MHz, 2Tosc is 0.5 microseconds and too short,
// while 8Tosc is exactly the minimum of 2.0, and a conversion of 9.5 TAD then takes 19
// microseconds. The micro sign is inserted by its ANSI code 181 between two UTF-8 literals.
QString clockTimeText() {
    return u("The A/D conversion time per bit is called TAD. An 8-bit conversion takes 9.5 TAD. The conversion "
             "clock is chosen by software from four options: 2Tosc, 8Tosc, 32Tosc or the internal RC "
             "oscillator.\n\nFor a correct conversion TAD must be chosen to give a minimum of 2.0") +
           vb::Chr(181) + u("s on the PIC16C71.");
}

// The shared text of the pins RA0 to RA3 on the converter's block diagram. adBlockRows() adds a
// sentence to it for RA3, so the wording must stay true of all four pins.
QString porta() {
    return u(
        "A multiplexed digital/analogue input. The pin's direction is set by its bit in the TRISA register, "
        "which must stay set (input) while the pin is used as an analogue input.");
}

// A box's press area is the box as drawn, and that of the two multiplexers and the ALU their outline's bounds.
std::vector<SpotRow> blockDiagramRows() {
    // The registered sign, ANSI code 174, follows "PIC" in the second texts of the program memory
    // and watchdog rows.
    const QString x = vb::Chr(215), reg = vb::Chr(174);
    // Each row holds left, top, right, bottom, caption and two texts. The position of a row
    // matters: blockCaption() supplies the captions of rows 0 and 10, counted from 0, which are
    // left empty here. A row inserted before the register file would move it from 10 to 11 and
    // must be matched there.
    return {
        {15, 5, 143, 75, "",
         u("1024 (1K) 14-bit locations hold the downloaded program. The program counter gives the address of the "
           "instruction that is copied into the instruction register. The contents change only during programming "
           "and then stay permanently. The PIC16C71 can be re-programmed only after its EPROM has been erased by "
           "ultraviolet light, unlike the PIC16C84 and PIC16F84, which are simply overwritten by re-programming."),
         u("Programming is done by PC software, in which the code is debugged and simulated before it is "
           "transferred to the PIC") +
             reg + u(" via the serial Port.")},
        {40, 120, 156, 145, "Instruction reg.",
         u("During the execution cycle the fetched instruction is latched in this register which is then made "
           "available for decoding."),
         ""},
        {40, 160, 129, 230, "Instruction Decode & Control",
         u("Decodes the latched instruction and enables the registers it names through control paths (not shown)."),
         ""},
        {40, 240, 132, 275, "Timing Generation",
         u("The clock input from OSC1 is divided by four to produce four non-overlapping quadrature clock pulses "
           "Q1,Q2,Q3 and Q4."),
         ""},
        {173, 160, 253, 195, "Power-up Timer",
         u("Gives a 72 ms delay at power-up, keeping the registers reset until VDD is established. A configuration "
           "fuse can disable it when the device is programmed."),
         ""},
        {150, 195, 262, 230, "Oscillator Start-up Timer",
         u("Provides a further delay of 1024 clock cycles to ensure the oscillator is stabilised."), ""},
        {172, 230, 252, 265, "Power-on Reset", u("Re-sets the device on power up."), ""},
        {169, 265, 254, 300, "Watchdog Timer",
         u("A free-running on-chip RC oscillator that needs no external parts. It is separate from the OSC1/CLKIN "
           "clock and keeps running even in SLEEP. In normal operation its time-out resets the device."),
         u("In SLEEP a time-out wakes the PIC") + reg +
             u(" so that it continues with normal operation. The watchdog can be disabled at programming; its "
               "nominal time-out of 18 ms can be lengthened through the prescaler.")},
        {146, 5, 273, 30, "Program Counter",
         u("Incremented on every Q1 pulse, it holds the address of the next instruction. Its low byte can be read "
           "and written as PCL to choose the next instruction, at any of the 1K addresses."),
         ""},
        {153, 65, 258, 100, "8 Level Stack (13-bit)",
         u("Eight extra registers keep the program counter + 1 during a CALL or an interrupt and give it back on a "
           "RETURN. More than eight pushes overwrite the earlier contents."),
         ""},
        {278, 25, 382, 95, "",
         u("The general purpose register file (GPR) or data memory, addressed directly or indirectly through the "
           "FSR."),
         u("The 'f' (file) operands of the instructions address these registers. They share the register file map "
           "with the special function registers (SFR), each found by its hex address.")},
        {420, 30, 470, 120, "Port A",
         u("Five pins: analogue or digital inputs as set in ADCON1, or digital outputs. The analogue inputs are "
           "referenced to VDD or to a separate reference voltage on pin 2 (RA3/AN3/VREF). TRISA sets the direction "
           "of each pin."),
         ""},
        {420, 140, 470, 230, "Port B",
         u("A bi-directional port. Eight digital input/output pins configured by TRISB data direction register "
           "settings."),
         ""},
        {494, 37, 509, 52, "RA0/AN0", u("Digital input/output or analog input."), ""},
        {494, 52, 509, 67, "RA1/AN1", u("Digital input/output or analog input."), ""},
        {494, 67, 509, 82, "RA2/AN2", u("Digital input/output or analog input."), ""},
        {494, 82, 509, 97, "RA3/AN3/VREF", u("Digital input/output or analog input/conversion reference voltage."), ""},
        {494, 97, 509, 112, "RA4/T0CKI",
         u("Digital input/output or external clock input for Timer0. Output is open drain type."), ""},
        {494, 165, 509, 180, "RB0/INT",
         u("Digital input/output which can also be selected as an external interrupt pin."), ""},
        {494, 185, 509, 200, "RB7:RB1", u("Seven digital input/output pins."), ""},
        {490, 225, 565, 250, "A/D", u("Analog-to digital converter module with four analog inputs."),
         u("It converts an analogue input to an 8-bit number through a sample and hold, referenced to VDD or to the "
           "voltage on the VREF pin.")},
        {490, 285, 565, 310, "Timer0", u("8-bit timer/counter with 8-bit prescaler."), ""},
        {290, 135, 365, 160, "FSR reg.",
         u("The file select register: a pointer to the address of a file register, used for indirect "
           "addressing."),
         ""},
        {290, 165, 380, 190, "Status reg.",
         u("Bits 7:0 are flags of the ALU, of the reset and of the selected memory bank. It is writable as part of "
           "the register file map, and must be changed with care."),
         ""},
        {285, 105, 360, 120, "Addr Mux",
         u("Combining circuitry that applies direct or indirect addressing to the general purpose registers."), ""},
        {295, 210, 380, 225, "MUX",
         u("Depending on the addressing mode, passes either the instruction register or the data bus to the ALU."), ""},
        {280, 240, 370, 260, "ALU",
         u("The arithmetic and logic unit. The instruction decoder chooses its function (AND, OR, ADD, shifts); its "
           "arithmetic is two's complement."),
         u("The values in the Status register will alter depending on the results of the instruction executed in "
           "the ALU.")},
        {303, 280, 378, 305, "W reg.  ",
         u("The working register of the ALU operations. It is not addressable, and acts like an accumulator."), ""},
        {5, 250, 20, 265, "OSC2/CLKOUT OSC1/CLKIN",
         u("OSC1 is the clock input. In RC mode OSC2 is a clock output at a quarter of its frequency; with a "
           "crystal or ceramic resonator, connected between OSC1 and OSC2, OSC2 drives it. The clock comes from an "
           "RC network or from a crystal or ceramic resonator; the configuration fuses choose the oscillator "
           "mode."),
         ""},
        {115, 280, 130, 295, "MCLR",
         u("The master clear (active-low reset) input, which is also the programming voltage input.\n\nRaising the "
           "pin to 12 V with VDD at 4.5 V to 5.5 V enters programming mode, in which the code is loaded serially "
           "into the EPROM program memory."),
         ""},
        {115, 300, 130, 315, "VDD,VSS",
         u("A supply between 2.5 V and 6 V. CMOS gives low power and high speed, well suited to battery operation: "
           "typically 2 mA at 5 V with a 4 MHz clock, falling to about 15") +
             vb::Chr(181) + u("A at 3 V with a 32 kHz clock."),
         ""},
    };
}

// The two captions built around the multiplication sign.
QString blockCaption(int row, const char* caption) {
    // A row's caption is a plain character pointer, so a caption that needs a sign made at run
    // time can't be stored in the row and is put together here instead.
    const QString x = vb::Chr(215);
    // The row number is the index in blockDiagramRows(): 0 is the program memory and 10 the
    // register file. Every other row keeps the caption it was given.
    if (row == 0) return u("EPROM/ROM Program Memory 1K ") + x + u(" 14");
    if (row == 10) return u("RAM File Registers 36 ") + x + u(" 8");
    return u(caption);
}

// The pins', the port's, the converter's and ADRES's areas are their drawn boxes, and the register bits' their
// cells, 42 wide from -50 (ADCON0) and from 300 (ADCON1).
std::vector<SpotRow> adBlockRows() {
    // RA3 can also carry the reference voltage, so its text is the common one of the analogue pins
    // with this addition. The leading blank separates the two sentences.
    const QString ra3 = porta() + u(" In addition this pin is multiplexed with the Vref input. Action is determined "
                                    "by the PCFG1:PCFG0 bits in the ADCON1 register.");
    // The left edge of an ADCON0 bit is -50 + 42 * (7 - bit), so GO/DONE, bit 2, starts at -50 +
    // 210 = 160. In ADCON1 the six unimplemented bits share one area of 6 * 42 = 252, from 300 to
    // 552, and PCFG1 and PCFG0 follow it.
    return {
        {494, 65, 509, 80, "RA0/AN0", porta(), ""},
        {494, 85, 509, 100, "RA1/AN1", porta(), ""},
        {494, 105, 509, 120, "RA2/AN2", porta(), ""},
        {494, 125, 509, 140, "RA3/AN3/VREF", ra3, ""},
        {494, 145, 509, 160, "RA4/T0CKI",
         u("This is a multiplexed input between the TMR0 clock input and RA4. This pin has an open drain output with "
           "a Schmitt Trigger input."),
         ""},
        {380, 52, 450, 172, "PORTA",
         u("Some pins of the port are multiplexed with alternate functions. A pin whose peripheral is enabled may "
           "not be used as a general purpose I/O pin."),
         u("PORTA is a 5-bit latch. A set TRISA bit puts the pin's output driver in high impedance; a cleared one "
           "puts the contents of the latch on the pin.\n Reading the PORTA register reads the status of the pins "
           "whereas writing to it will write to the port latch.")},
        {220, 52, 290, 172, "A/D Converter",
         u("Converts an analogue input to an 8-bit number. The sample and hold feeds the converter, which works by "
           "successive approximation."),
         u("The reference is chosen by software: the supply VDD or the voltage on the RA3/AN3/Vref pin.")},
        {-50, 260, -8, 285, "ADCS1: A/D Conversion Clock Select bit.", clockTimeText(), ""},
        {-8, 260, 34, 285, "ADCS0: A/D Conversion Clock Select bit.", clockTimeText(), ""},
        {34, 260, 76, 285, "Unimplemented.", u("Read as 0"), ""},
        {76, 260, 118, 285, "CHS1: Analog Channel Select bit.", channelSelectText(), ""},
        {118, 260, 160, 285, "CHS0: Analog Channel Select bit.", channelSelectText(), ""},
        {160, 260, 202, 285, "GO/DONE: A/D Conversion Status bit.",
         u("Setting this bit starts the A/D conversion which is automatically cleared by the hardware when the "
           "conversion is complete."),
         ""},
        {202, 260, 244, 285, "ADIF: A/D Conversion Complete Interrupt Flag bit.",
         u("Indicates state of A/D conversion."), ""},
        {244, 260, 286, 285, "ADON: A/D ON bit.",
         u("Indicates A/D converter module is operating or shut-off and not consuming operating current."), ""},
        {300, 260, 552, 285, "Unimplemented:", u("Read as 0"), ""},
        {552, 260, 594, 285, "PCFG1: A/D Port Configuration Control bits.", portConfigurationText(), ""},
        {594, 260, 636, 285, "PCFG0: A/D Port Configuration Control bits.", portConfigurationText(), ""},
        {5, 55, 166, 80, "ADRES:", u("Contains 8-bit binary result of A/D conversion."), ""},
    };
}

// A register bit's area is its drawn cell: bit 7 from 92, 50 wide, from 30 to 60 high.
std::vector<SpotRow> adcon0Rows() {
    // The rows run from bit 0 up to bit 7, the reverse of the drawing. The left edge is 92 + 50 *
    // (7 - bit): bit 0 starts at 442 and GO/DONE, bit 2, at 342. Neighbouring areas share an edge,
    // so moving one cell means moving the next one too.
    return {
        {442, 30, 492, 60, "ADON: A/D On bit.",
         lines({"1 = A/D converter module is operating.",
                "0 = A/D converter module is shut-off and consumes no operating current."}),
         ""},
        {392, 30, 442, 60, "ADIF: A/D Conversion Complete Interrupt Flag bit.",
         lines({"1 = conversion is complete (must be cleared in software)", "0 = conversion is not complete."}), ""},
        {342, 30, 392, 60, "GO/DONE: A/D Conversion Status bit.",
         lines({"If ADON = 1", "1 = A/D conversion in progress (setting this bit starts the A/D conversion)",
                "0 = A/D conversion not in progress (This bit is automatically cleared by hardware when the A/D "
                "conversion is complete)"}),
         ""},
        {292, 30, 342, 60, "CHS0: Analog Channel Select bits.", channelSelectText(), ""},
        {242, 30, 292, 60, "CHS1: Analog Channel Select bits.", channelSelectText(), ""},
        {192, 30, 242, 60, "Unimplemented:", u("Read as 0"), ""},
        {142, 30, 192, 60, "ADCS0: A/D Conversion Clock Select bit.", conversionClockText(), ""},
        {92, 30, 142, 60, "ADCS1: A/D Conversion Clock Select bit.", conversionClockText(), ""},
    };
}

// Uses the same cell grid as the ADCON0 page. Bits 7 to 2 are unimplemented and form a single area
// of 6 * 50 = 300, from 92 to 392, which leaves one cell each for PCFG1 and PCFG0.
std::vector<SpotRow> adcon1Rows() {
    return {
        {442, 30, 492, 60, "PCFG0: A/D Port Configuration Control bits.", portConfigurationText(), ""},
        {392, 30, 442, 60, "PCFG1: A/D Port Configuration Control bits.", portConfigurationText(), ""},
        {92, 30, 392, 60, "Unimplemented:", u("Read as 0."), ""},
    };
}

// Each row stands for one line of the code listing and has only a left and a top. The right and
// bottom are 0 because the press on this page passes neither of them on.
std::vector<SpotRow> procedureRows() {
    // Tops are multiples of 15, one step per listing line; steps without a row, such as 135 and
    // 165, have no text. The value B'11010001' in the row at 90 can be read with the tables above:
    // ADCS 1 : 1 is the RC clock, CHS 1 : 0 is channel 2, GO/DONE is still 0 and ADON is 1. The
    // conversion starts only with the bsf at 150.
    return {
        {-37, 15, 0, 0, "InitialiseAD",
         u("A label that marks the start of the program, normally placed after the header settings, which must "
           "include the equates that give the register names their values."),
         ""},
        {-37, 30, 0, 0, "bsf", u("Sets bit 5 (RP0) of the STATUS register, so that bank 1 is selected."), ""},
        {-37, 45, 0, 0, "movlw",
         u("Moves a literal to W. B'00000000' is the value in binary; it could also be written 00H (hex) or .00 "
           "(decimal). Binary makes register bit operations easier to read."),
         ""},
        {-37, 60, 0, 0, "movwf",
         u("Moves the value in W into ADCON1. Registers pass values to each other only through W."),
         u("ADCON1's two active bits, PCFG0 and PCFG1, decide which port A pins are analogue or digital and where "
           "the reference comes from. Here A0 : A3 are all analogue, with VDD as the reference.")},
        {-37, 75, 0, 0, "bcf", u("Clears bit-5 (RP0) in the STATUS register. This returns control back to bank 0."),
         ""},
        {-37, 90, 0, 0, "movlw", u("Moves a binary value B'11010001' to the W register."), ""},
        {-37, 105, 0, 0, "movwf", u("Moves value in W to the ADCON0 register."),
         u("ADCON0 selects the analogue channel, the conversion clock and the start and stop of a conversion. This "
           "setting turns the A/D on for port A with the internal R/C oscillator.")},
        {-37, 120, 0, 0, "call",
         u("Call to a subroutine which provides a suitable delay period before the conversion process begins."), ""},
        {-37, 150, 0, 0, "bsf", u("Sets bit-2 (GO/DONE) in ADCON0 to logic 1 to start A/D conversion."), ""},
        {-37, 180, 0, 0, "btfsc", u(" This bit switches automatically to logic 0 on completion of A/D."),
         u("btfsc (bit test ADCON0,2) skips the next loop instruction  when cleared.")},
        {-37, 195, 0, 0, "goto", u("Forces a jump back to the loop label."), ""},
        {-37, 225, 0, 0, "movf",
         u("Moves the result from ADRES to W. The name w was given the value 0 by an EQU statement in the header: "
           "a destination d of 0 places the result in W."),
         ""},
        {-37, 240, 0, 0, "movwf",
         u("Moves W, the A/D result, to port B, which drives the LED display. Port B resets as inputs: the set-up "
           "must first clear TRISB (in bank 1) to make its pins outputs, as on the port configuration example."),
         ""},
    };
}

// The cells the two banks share, as bank 0 draws them.
const RegisterCell kIndf = {
    30,
    10,
    1,
    11,
    "INDF",
    {"Uses contents of FSR to address data memory."},
    {"Addressing location 00h addresses the register whose", "address is contained in the FSR register."}};
// The eight names run from bit 7 to bit 0, so Z, the sixth, is bit 2. TO and PD are active low and
// carry the prefix NOT in the bit names, while the explaining lines name them without it.
const RegisterCell kStatus = {
    30,
    55,
    5,
    13,
    "STATUS",
    {"IRP", "RP1", "RP0", "NOT TO", "NOT PD", "Z", "DC", "C"},
    {"IRP: Register Bank Select bit (used for indirect addressing).",
     "RP1:RP0: Register Bank Select bits (used for direct addressing).", "TO: Time-out bit.", "PD: Power-down bit.",
     "Z: Zero bit.", "DC: Digit carry/borrow bit.", "C: Carry/borrow bit."}};
// A register without separate bit names puts one description in the first bit slot and leaves the
// other seven null. drawSelectedRegister() turns those into empty strings.
const RegisterCell kFsr = {
    30,
    70,
    6,
    14,
    "FSR",
    {"Indirect data memory address pointer 0."},
    {"Used in conjunction with INDF file location.", "Can be incremented or decremented in program code."}};
const RegisterCell kAdres = {30,
                             145,
                             9,
                             15,
                             "ADRES",
                             {"Result of A/D conversion."},
                             {"Eight bit register holds the digital", "result of the conversion."}};
// Three empty slots stand for bits 7 to 5, so the description starts at bit 4, the highest of the
// five bits the register holds. TRISA in the table below is laid out in the same way.
const RegisterCell kPclath = {
    30,
    160,
    10,
    5,
    "PCLATH",
    {"", "", "", "Write buffer for upper 5 bits of (PC)."},
    {"Refers to 'PC latch high'. Enables writing to PC upper 5 bits.",
     "13-bit PC or Program memory address made up of PCLATH ", "(high 5 bits) concatenated with PCL (lower 8 bits).",
     "Contents can be transferred to PC (high) during CALL,", "GOTO or PCL write."}};
// The first five names are the enable bits 7 to 3 and the last three the flags, bits 2 to 0. The
// explaining lines keep the same order.
const RegisterCell kIntcon = {30,
                              175,
                              11,
                              0,
                              "INTCON",
                              {"GIE", "ADIE", "T0IE", "INTE", "RBIE", "T0IF", "INTF", "RBIF"},
                              {"GIE: Global Interrupt Enable bit.", "ADIE: A/D Converter Interrupt Enable bit.",
                               "T0IE: TMR0 Overflow Interrupt Enable bit.", "INTE: RB0/INT Interrupt Enable bit.",
                               "RBIE: RB Port Change Interrupt Enable bit.", "T0IF: TMR0 Overflow Interrupt Flag bit.",
                               "INTF: RB0/INT Interrupt Flag bit.", "RBIF: RB Port Change Interrupt Flag bit."}};

// Takes the cell by value, so the shared constant keeps its bank 0 position. Only x changes: 150
// is the left edge of bank 0, 30, plus the cell width of 120 used by registerCellAt(), so the two
// columns touch. Row, colours and texts stay the same, and an edit to a shared cell shows in both
// banks.
constexpr RegisterCell inBank1(RegisterCell c) {
    c.x = 150;
    return c;
}

// The index in this table is the identity of a register: registerCellAt() returns it and
// SelectedRegister stores it. Entries 0 to 11 are bank 0 and 12 to 23 bank 1, in the same order
// from top to bottom, so a register and its opposite are 12 apart. Only the two GPR entries give a
// height, 100; the others use the default of the member.
const RegisterCell kCells[] = {
    kIndf,
    {30,
     25,
     2,
     10,
     "TMR0",
     {"8-bit real-time clock counter."},
     {"Can be preloaded (to specify time before interrupt) or read.",
      "Generates an interrupt for overflows from FFh to 00h.", "Can be linked to external clock RA4/T0CKI.",
      "Shut off during SLEEP mode."}},
    {30,
     40,
     4,
     14,
     "PCL",
     {"Low order 8 bits of the Program Counter (PC)."},
     {"Readable and writeable register.", "Concatenated to high byte of PC for program memory address."}},
    kStatus,
    kFsr,
    {30,
     85,
     7,
     12,
     "PORTA",
     {},
     {"Only lower 5 bits used.", "Digital input/outputs or,", "mixed analog inputs and digital inputs/outputs.",
      "Controlled by TRISA register.", "RA0/AN0 - RA2/AN2 digital Inputs/outputs or analog inputs.",
      "RA3/AN3/VREF input/output or analog input/voltage reference.",
      "RA4/T0CKI input/output or external clock input for Timer0."}},
    {30,
     100,
     14,
     2,
     "PORTB",
     {"RB7", "RB6", "RB5", "RB4", "RB3", "RB2", "RB1", "RB0/INT"},
     {"8-bit wide bi-directional port.", "Input output selection controlled by TRISB.",
      "Weak internal input pull-up, turned off for output configuration.",
      "Pull-ups can be turned on by Option register bit.", "Pull-ups disabled by Power-on reset.",
      "RB4-RB7 include interrupt on change feature. Enables", "wake-up from SLEEP mode."}},
    {30,
     130,
     8,
     9,
     "ADCON0",
     {},
     {"Allows conversion to 8-bit digital No.", "Channel selection.", "Conversion status, i.e. GO/DONE.",
      "Conversion complete flag.", "Set conversion clock rate."}},
    kAdres,
    kPclath,
    kIntcon,
    {30,
     190,
     13,
     0,
     "GPR",
     {"36 General Purpose Registers."},
     {"RAM file registers in Static RAM.", "Addressed directly using an absolute address or indirectly",
      "through the FSR.", "Addresses in bank 1 are mapped to addresses in bank 0.",
      "Addressing location 0Ch or 8Ch will access the same GPR."},
     100},
    inBank1(kIndf),
    {150,
     25,
     12,
     14,
     "OPTION",
     {"NOT RBPU", "INTEDG", "T0CS", "T0SE", "PSA", "PS2", "PS1", "PS0"},
     {"RBPU: PORTB Pull-up Enable bit.", "INTEDG: Interrupt Edge Select bit.", "T0CS: TMR0 Clock Source Select bit.",
      "T0SE: TMR0 Source Edge Select bit.", "PSA: Prescaler Assignment bit.", "PS0-PS2: Prescaler Rate Select bits."}},
    {150,
     40,
     4,
     14,
     "PCL",
     {"Low order 8 bits of the Program Counter (PC)."},
     {"Readable and writeable register.", "Concatenated to high byte of PC for program memory address."}},
    inBank1(kStatus),
    inBank1(kFsr),
    {150,
     85,
     7,
     12,
     "TRISA",
     {"", "", "", "PORTA data direction register."},
     {"A five bit wide register with bits 0 to 4 implemented", "Setting an individual bit to 1 makes PORTA",
      "corresponding bit an input, or set to 0 an output."}},
    {150,
     100,
     14,
     2,
     "TRISB",
     {"PORTB data direction register."},
     {"Corresponds to PORTB input/outputs.", "Setting an individual or group of bits to 1 or 0",
      "forces same pattern on PORTB to inputs or outputs."}},
    {150,
     130,
     8,
     9,
     "ADCON1",
     {},
     {"Set-up register for analog inputs and/or", "digital inputs/outputs.", "Analog reference source selection."}},
    inBank1(kAdres),
    inBank1(kPclath),
    inBank1(kIntcon),
    {150,
     190,
     13,
     0,
     "GPR",
     {"Mapped addresses in Bank 0."},
     {"RAM file registers in Static RAM.", "Addressed directly using an absolute address or indirectly",
      "through the FSR.", "Addresses in bank 1 are mapped to addresses in bank 0.",
      "Addressing location 0Ch or 8Ch will access the same GPR."},
     100},
};

// Positions in kCells, counted from 0. ADCON1 stands opposite ADCON0, hence 7 + 12 = 19.
// bitLabelsAt() and drawSelectedRegister() both rely on them, so they must be changed together
// with any insertion, removal or reordering in the table.
constexpr int kPortaCell = 5, kAdcon0Cell = 7, kAdcon1Cell = 19;

// The bit names of PORTA, ADCON0 and ADCON1, bit 7 first, one to three lines each: each is centred in its own
// bit cell of the panel (cells 50 wide from x 302), so no name strays into its neighbour's cell or off the picture.
struct BitLabel {
    // Lines are filled from the front, and the first null ends the label. A label left empty draws
    // nothing, which is how unimplemented bits are given.
    const char* lines[3] = {};
    bool barredLast = false;  // the last line is active low (GO/DONE: the conversion is done when the bit reads 0)
};
using BitLabels = std::array<BitLabel, 8>;

// The position in the array is the cell from the left, that is 7 minus the bit number. RA4, bit 4,
// is therefore at position 3, after three empty labels for bits 7 to 5.
constexpr BitLabels kPortaLabels = {{{}, {}, {}, {{"RA4/", "T0CKI"}}, {{"RA3/", "AN3/", "VREF"}}, {{"RA2/", "AN2"}},
                                     {{"RA1/", "AN1"}}, {{"RA0/", "AN0"}}}};
// The empty label at position 2 is the unimplemented bit 5. The flag on GO/DONE puts the bar over
// DONE alone, since only the last line is barred.
constexpr BitLabels kAdcon0Labels = {{{{"ADCS1"}}, {{"ADCS0"}}, {}, {{"CHS1"}}, {{"CHS0"}}, {{"GO/", "DONE"}, true},
                                      {{"ADIF"}}, {{"ADON"}}}};
constexpr BitLabels kAdcon1Labels = {{{}, {}, {}, {}, {}, {}, {{"PCFG1"}}, {{"PCFG0"}}}};

// The eight cells reach from 302 to 302 + 8 * 50 = 702. These figures must agree with the bit row
// that drawRegisterPanel() draws, because the labels are printed over it.
constexpr int kFirstBitCellX = 302, kBitCellWidth = 50;

// Prints up to three centred lines into each of the eight bit cells. It draws the text only, so
// the panel has to be on the picture already.
void drawBitLabels(const BitLabels& labels, int colour) {
    for (int k = 0; k < 8; ++k) {
        const BitLabel& label = labels[size_t(k)];
        int count = 0;
        while (count < 3 && label.lines[count]) ++count;
        // One line on the bit row's baseline, two a line apart, three spread over the cell.
        const int top = count == 3 ? 82 : 88;
        // Three lines stand at 82, 93 and 104. One line stands at 88 and two at 88 and 98, so the
        // first line of a short label stays on the row's baseline.
        const int step = count == 3 ? 11 : 10;
        // The middle of cell k: for RA3, at position 4, it is 302 + 200 + 25 = 527.
        const int centre = kFirstBitCellX + kBitCellWidth * k + kBitCellWidth / 2;
        for (int n = 0; n < count; ++n) {
            // For GO/DONE, with two lines, n = 1 is barred and n = 0 is not, so "GO/" is printed
            // plain and "DONE" with a bar above it.
            const bool barred = label.barredLast && n == count - 1;
            kit::draw([&] {
                drawing::PrintTextCentred(vb::checkedInt16(static_cast<long long>(centre)),
                                          vb::checkedInt16(static_cast<long long>(top + step * n)),
                                          u(label.lines[n]), colour, 8, 0,
                                          barred ? drawing::Overbar : drawing::PlainText);
            });
        }
    }
}

}  // namespace

// The index of the table is the page number, so its order must follow the pages. The rows are
// built once, on the first call, and the returned reference stays valid afterwards, which lets the
// caller loop over it without a copy. Pages 1, 5 and 6 have no rows.
const std::vector<SpotRow>& hotSpotRows(int page) {
    // Static, so that a page number outside 0 to 7 can also be answered with a reference that
    // outlives the call.
    static const std::vector<SpotRow> none;
    static const std::vector<SpotRow> rows[8] = {
        blockDiagramRows(), {}, adBlockRows(), adcon0Rows(), adcon1Rows(), {}, {}, procedureRows()};
    return page >= 0 && page < 8 ? rows[page] : none;
}

// The span views the constant table itself, so its indices are those of registerCellAt() and
// SelectedRegister, and it doesn't go out of date.
std::span<const RegisterCell> adRegisterCells() {
    return kCells;
}

// Finds the cell under a press and returns its index in kCells, or -1 if there is none. Cell
// positions are unscaled: the offset is added to x, and the scale applies to y only.
int registerCellAt(double x, double y, int xOffset, double yScale) {
    int hit = -1;
    for (int i = 0; i < int(std::size(kCells)); ++i) {
        const RegisterCell& c = kCells[i];
        const double left = c.x + xOffset;
        // Both edges are rounded after scaling, with halves going to the even number. A top of 10
        // at a scale of 1.25 gives 12.5 and becomes 12. The bottom is rounded from the scaled sum
        // of y and height, not from a scaled height added to the rounded top.
        const double top = vb::roundHalfEven(double(double(c.y) * yScale));
        const double bottom = vb::roundHalfEven(double(double(c.y + c.height) * yScale));
        // All four comparisons are strict, so a press exactly on an edge misses. With an offset of
        // 0, x = 150 belongs to neither bank: it is the right edge of one and the left edge of the
        // other. The loop runs on after a hit, so where cells overlap the later entry would win.
        if (left < x && x < left + 120 && top < y && y < bottom) hit = i;
    }
    return hit;
}

// Tells whether the press also lies in the band of the cell that brings up the separate bit
// labels. Just three registers have such a band; for any other index, including -1, the answer is
// false.
bool bitLabelsAt(int cell, double x, double y, int xOffset, double yScale) {
    // These x limits fit the bank 0 column, where PORTA and ADCON0 are; ADCON1 sets its own for
    // the bank 1 column. They are narrower than the cell: at offset 0, x = 32 is within PORTA's 30
    // to 150 but left of 34, so such a press can select the cell without its labels.
    double left = 34, right = 145, top = 0, bottom = 0;
    switch (cell) {
        case kPortaCell:
            top = 85, bottom = 97;
            break;
        case kAdcon0Cell:
            top = 130, bottom = 141;
            break;
        case kAdcon1Cell:
            left = 151, right = 268, top = 130, bottom = 141;
            break;
        default:
            return false;
    }
    // The limits are scaled but not rounded, unlike the edges in registerCellAt(), so close to an
    // edge the two tests can differ by a fraction of a unit. Here too a press exactly on a limit
    // doesn't count.
    return left + xOffset < x && x < right + xOffset && double(top) * yScale < y && y < double(bottom) * yScale;
}

void PICa_d::Picture1_MouseDown(int, int, double x, double y) {
    const int p = page();
    // Comes before the page test, so it runs for every press, even on pages 5 and 6, where nothing
    // else happens. The page's own offset is handed over before any hit test is made.
    beginPicturePress(*this, currentPage().xOffset);
    if (p < 0 || p > 7 || p == 5 || p == 6) return;
    const double clickX = double(x), clickY = double(y);
    // The data memory page has no hot-spot rows. Its press selects a register cell and leaves the
    // choice in the window's members, from which the panel is drawn.
    if (p == 1) {
        const int cell = registerCellAt(x, y, drawing::XOffset, drawing::YScale);
        // A press beside the cells returns before the members are touched, so the earlier
        // selection and its label state are kept.
        if (cell < 0) return;
        SelectedRegister = cell;
        // Worked out anew on each hit, so labels asked for by an earlier press don't carry over to
        // another register. It has to be set before drawSelectedRegister(), which reads it.
        SelectedLabels = bitLabelsAt(cell, x, y, drawing::XOffset, drawing::YScale);
        drawSelectedRegister();
        return;
    }
    int row = 0;
    // Every row is handed over together with the press position, and the loop doesn't stop at a
    // match. The two shell functions therefore receive the click as well as the area.
    for (const SpotRow& s : hotSpotRows(p)) {
        // Page 0 alone takes its captions through blockCaption(), which needs the row number and
        // not just the stored text.
        const QString caption = p == 0 ? blockCaption(row, s.caption) : u(s.caption);
        // Counted outside the wrapped call, so the number stays in step with the table whatever
        // happens inside that call. Otherwise the register file's caption could end up on another
        // row.
        ++row;
        vb::skip([&] {
            // The code listing passes only the left and top of a line. Its rows have 0 for right
            // and bottom, which would make no usable box for the other call.
            if (p == 7)
                shell::ShowLineInfo(vb::checkedInt16(static_cast<long long>(s.left)),
                                    vb::checkedInt16(static_cast<long long>(s.top)), caption, s.text1, s.text2, clickX,
                                    clickY);
            else
                shell::ShowBoxInfo(
                    vb::checkedInt16(static_cast<long long>(s.left)), vb::checkedInt16(static_cast<long long>(s.top)),
                    vb::checkedInt16(static_cast<long long>(s.right)),
                    vb::checkedInt16(static_cast<long long>(s.bottom)), caption, s.text1, s.text2, clickX, clickY);
        });
    }
}

// The panel of the selected register is the shared selected-register panel; the PORTA, ADCON0 and ADCON1 cells
// have no bit names of their own there, so this window prints their labels into the bit row after it.
void PICa_d::drawSelectedRegister() {
    // Draws nothing unless the index lies within kCells, so the method can be called with no
    // register selected, for instance with -1.
    if (SelectedRegister < 0 || SelectedRegister >= int(std::size(kCells))) return;
    const RegisterCell& cell = kCells[SelectedRegister];
    RegisterPanelData panel;
    panel.name = QString::fromUtf8(cell.name);
    panel.fillColour = cell.fill;
    panel.textColour = cell.textColour;
    // The panel gets eight strings in any case, bit 7 first. A cell may list fewer texts or none,
    // as PORTA does; its null entries become empty strings here.
    for (size_t i = 0; i < 8; ++i) panel.bits[i] = QString::fromUtf8(cell.bits[i] ? cell.bits[i] : "");
    // Null and empty lines are left out instead of being passed on as blanks, so the panel holds
    // just the lines that have text, in the order of the table.
    for (const char* line : cell.lines)
        if (line && *line) panel.lines.push_back(QString::fromUtf8(line));
    // The panel comes first because the labels go into its bit row; drawn the other way round, the
    // panel would be painted after them.
    drawRegisterPanel(panel);
    if (!SelectedLabels) return;
    // SelectedLabels is true only after a press in the band of one of these three registers, so
    // the cases match those in bitLabelsAt(). A further register with labels needs a case in both
    // places and a label table.
    switch (SelectedRegister) {
        case kPortaCell:
            // The colour repeats the fourth number of the register's entry in kCells, 12 for PORTA
            // and 9 for ADCON0 and ADCON1. It is written out here, so a change in the table
            // doesn't reach the labels.
            drawBitLabels(kPortaLabels, 12);
            break;
        case kAdcon0Cell:
            drawBitLabels(kAdcon0Labels, 9);
            break;
        case kAdcon1Cell:
            drawBitLabels(kAdcon1Labels, 9);
            break;
        default:
            break;
    }
}

}  // namespace topics::pic
