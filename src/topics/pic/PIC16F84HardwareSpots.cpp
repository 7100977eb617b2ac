// The press on the PIC16F84 hardware window's picture: the hot-spot rows of the block diagram, register, EEPROM,
// fuse and feature pages, and the register cells of the data-memory page with their selected-register panel.
#include "topics/pic/PIC16F84Hardware.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/kit/Controls.h"
#include "topics/pic/PicPress.h"
#include "topics/pic/RegisterPanel.h"

#include <span>

namespace topics::pic {

namespace {

enum SpotPage : int {
    BlockDiagramPage = 0,
    DataMemoryPage = 2,
    StatusPage = 4,
    OptionPage = 5,
    IntconPage = 6,
    EepromPage = 13,
    FusesPage = 16,
    FeaturesPage = 17,
};

// Rows: left, top, right, bottom in page units, the caption, the first and the second paragraph. Tested in order.
// Each press area is its drawn box: a register box, a panel or a pin square, and the multiplexers and the ALU
// their outline's bounds.
const kit::BoxInfo blockDiagramSpots[] = {
    {15, 5, 143, 75, "Flash Program Memory 1K × 14",
     "The program memory holds 1024 (1K) 14-bit locations for the downloaded program. The program counter selects "
     "the instruction to be executed, which is copied into the instruction register. The contents change only when the "
     "device is programmed.",
     "The device is electrically erasable and re-programmed during development from PC software, through the serial "
     "port."},
    {40, 120, 156, 145, "Instruction reg.",
     "During the execution cycle the fetched instruction is latched in this register which is then made available for "
     "decoding.",
     ""},
    {40, 160, 129, 230, "Instruction Decode & Control",
     "Decodes the latched instruction and enables the registers it names through control paths that are not drawn.",
     ""},
    {40, 240, 132, 275, "Timing Generation",
     "The clock input from OSC1 is divided by four to produce four non-overlapping quadrature clock pulses Q1, Q2, Q3 "
     "and Q4.",
     ""},
    {173, 160, 253, 195, "Power-up Timer",
     "A 72 ms delay at power-up that holds the registers reset until the VDD supply is established. It can be switched "
     "off by a configuration fuse.",
     ""},
    {150, 195, 262, 230, "Oscillator Start-up Timer",
     "Provides a further delay of 1024 clock cycles to ensure the oscillator is stabilised.", ""},
    {172, 230, 252, 265, "Power-on Reset", "Re-sets the device on power up.", ""},
    {169, 265, 254, 300, "Watchdog Timer",
     "A free-running on-chip RC oscillator, separate from OSC1/CLKIN, that keeps running during SLEEP.",
     "A time-out resets the device, or wakes it from SLEEP. It can be disabled when programming. Nominal period 18 ms, "
     "varied through the prescaler."},
    {146, 5, 273, 30, "Program Counter",
     "The program counter holds the address of the next instruction and is incremented on every Q1 clock pulse. Its "
     "low byte can be read and written as the register PCL. It reaches all 1K program memory addresses.",
     ""},
    {153, 65, 258, 100, "8 Level Stack (13 bit)",
     "Eight extra registers that keep the program counter + 1 during a CALL or an interrupt and give it back on "
     "RETURN.",
     "More than eight pushes to the stack overwrites previous register contents."},
    {278, 25, 382, 95, "RAM File Registers 68 × 8",
     "The general-purpose register file (data memory), addressed directly or through FSR. These are the 'f' locations "
     "of the instructions.",
     "The general-purpose and special-function registers together form the register file map, each at its hexadecimal "
     "address."},
    {410, 44, 485, 69, "EEDATA",
     "The register at 08h that holds the byte read from or written to the data EEPROM at the address in EEADR.", ""},
    {488, 35, 594, 105, "EEPROM Data Memory 64 × 8",
     "64 bytes of electrically erasable data memory that keep their contents without power, addressed through EEADR, "
     "data through EEDATA.",
     "EEPROM Data Memory has 1,000,000 ERASE/WRITE cycles. Data retention > 40 years."},
    {505, 120, 580, 145, "EEADR",
     "EEADR is itself a special function register. It addresses any one of the 64 data EEPROM locations.", ""},
    {290, 135, 365, 160, "FSR reg.",
     "The File Select Register: a pointer to a file register, part of indirect addressing.", ""},
    {290, 165, 380, 190, "Status reg.",
     "Bits 7 to 0 hold the arithmetic status of the ALU, the reset status and the bank select bits. The register is "
     "part of the register file map and can be written like any other, so it must be changed with care.",
     ""},
    {285, 105, 360, 120, "Addr Mux",
     "The circuitry that applies direct or indirect addressing to the general-purpose file registers.", ""},
    {295, 210, 380, 225, "MUX", "Passes the instruction register or the data bus to the ALU, by addressing mode.", ""},
    {280, 240, 370, 260, "ALU",
     "The arithmetic and logic unit carries out the function that the instruction decoder selects. It works in "
     "two's-complement arithmetic, and its results change the bits of the Status register.",
     ""},
    {303, 280, 378, 305, "W reg.  ",
     "The working register holds one operand and the result of ALU operations. It is not addressable in the register "
     "file and acts much like the accumulator of a microprocessor.",
     ""},
    {420, 170, 455, 230, "TMR0",
     "TMR0 is an 8-bit timer/counter with a programmable prescaler, clocked internally or from an external pin. It "
     "raises an interrupt when it overflows from FFh to 00h. The T0CS bit of the OPTION register selects timer or "
     "counter mode.",
     ""},
    {420, 240, 470, 310, "I/O Ports",
     "The 13 input/output pins are shared out as PORTA with 5 pins and PORTB with 8, some of them multiplexed with "
     "other functions. They are controlled through the PORTA, TRISA, PORTB and TRISB registers. Each pin can sink 25 "
     "mA and source 20 mA, enough to drive LEDs directly.",
     ""},
    {5, 250, 20, 265, "OSC2/CLKOUT OSC1/CLKIN",
     "OSC1 is the clock input. In RC mode OSC2 puts out a quarter of the input frequency; with a crystal or a "
     "ceramic resonator, connected between OSC1 and OSC2, OSC2 drives it. The clock can come from an RC network, "
     "a crystal or a ceramic resonator, chosen by configuration fuses.",
     ""},
    {115, 280, 130, 295, "MCLR",
     "The active-low master clear (reset) and programming-voltage input, with a noise filter.",
     "Raising the pin to 12 V with VDD at 4.5 V to 5.5 V enters programming mode, in which the program is loaded "
     "serially."},
    {115, 300, 130, 315, "VDD,VSS",
     "The supply may lie between 2 V and 6 V. The device is made in CMOS technology: low power and high speed.",
     "This suits battery operation: typically 2 mA at 5 V with a 4 MHz clock, and about 15 µA at 2 V with a 32 kHz "
     "clock."},
    {494, 185, 509, 200, "RA4/T0CKI",
     "This is a multiplexed input between the TMR0 clock input and RA4. This pin has an open drain output with a "
     "Schmitt Trigger input.",
     ""},
    {494, 245, 509, 260, "RA3:RA0",
     "Bidirectional pins whose directions are set by the TRISA bits. They have TTL inputs and CMOS outputs.", ""},
    {494, 265, 509, 280, "RB7:RB1",
     "Bidirectional pins, each bit's direction set by TRISB. A change on the upper four bits can raise an interrupt, "
     "which can also wake the device from SLEEP. RB6 and RB7 are the clock and data inputs for serial programming.",
     ""},
    {494, 290, 509, 305, "RB0/INT",
     "RB0/INT can also be selected as an external interrupt pin.\nThis buffer is a Schmitt Trigger input when "
     "configured as an external interrupt.",
     ""},
};

// The bit registers' areas are their drawn cells: bit 7 from 92, 50 wide, bit 0 ending at the register's edge
// at 487, from 30 to 60 high.
const kit::BoxInfo statusSpots[] = {
    {442, 30, 487, 60, "C: Carry/Borrow Bit.",
     "Used for ADDWF and ADDLW instructions.\n1 = A carry-out from the most significant bit of the result occurred.\n0 "
     "= no carry-out.\nFor borrow the polarity is reversed.\nA subtraction is executed by adding the two's complement "
     "of the second operand.\nFor the rotate instructions (RRF, RLF) this bit is loaded with either the high or the "
     "low order bit of the source register.",
     ""},
    {392, 30, 442, 60, "DC: Digit Carry/Borrow Bit.",
     "Used for ADDWF and ADDLW instructions.\nFor borrow the polarity is reversed.\n1 = A carry-out from the 4th low "
     "order bit of result occurred.\n0 = No carry out from 4th low order bit of result.",
     ""},
    {342, 30, 392, 60, "Z: Zero Bit.", "1 = The result of an arithmetic or logic operation is zero.\n 0 = NOT zero.",
     ""},
    {292, 30, 342, 60, "PD: Power Down Bit.",
     "1 = After power-up or by the CLRWDT instruction.\n0 = By execution of the SLEEP instruction.", ""},
    {242, 30, 292, 60, "TO: Time-Out Bit.",
     "1 = After power-up, CLRWDT instruction, or SLEEP instruction.\n0 = A WDT time -out occurred.", ""},
    {142, 30, 242, 60, "RP1 : RP0:",
     "Register Bank Select. Used for direct addressing.\n'00' = Bank 0 (00h - 7Fh).\n'01' = Bank 1 (80h - FFh).\n'10' "
     "= Bank 2 (100h - 17Fh).\n'11' = Bank 3 (180h - 1FFh).",
     ""},
    {92, 30, 142, 60, "IRP:",
     "Register Bank Select. Used for indirect addressing.\n0 = Bank 0,1 (00h - FFh).\n1 = Bank 2,3 (100h - 1FFh).\nThe "
     "IRP bit is not used by the PIC16F84. IRP should be maintained clear.",
     ""},
};

const kit::BoxInfo optionSpots[] = {
    {342, 30, 487, 60, "PS2:PS0: Prescaler Rate Select bits.",
     "Bit value     TMR0 Rate     WDT Rate\n000                      1:2                      1:1\n001                 "
     "     1:4                      1:2\n010                      1:8                      1:4\n011                    "
     "  1:16                    1:8\n100                      1:32                    1:16\n101                      "
     "1:64                    1:32\n110                      1:128                  1:64\n111                      "
     "1:256                  1:128",
     ""},
    {292, 30, 342, 60, "PSA: Prescaler Assignment bit.",
     "1 = Prescaler assigned to WDT.\n0 = Prescaler assigned to TMR0.", ""},
    {242, 30, 292, 60, "T0SE: TMR0 Source Edge Select bit.",
     "1 = Increment on high-to-low transition on RA4/T0CKI pin.\n0 = Increment on low-to-high transition on RA4/T0CKI "
     "pin.",
     ""},
    {192, 30, 242, 60, "T0CS: TMR0 Clock Source Select bit.",
     "1 = Transition on RA4/T0CKI pin.\n0 = Internal instruction cycle clock (CLKOUT)", ""},
    {142, 30, 192, 60, "INTEDG: Interrupt Edge Select bit.",
     "1 = Interrupt on rising edge of RB0/INT pin.\n0 = Interrupt on falling edge of RB0/INT pin.", ""},
    {92, 30, 142, 60, "RBPU: PORTB Pull-up Enable bit",
     "1 = PORTB pull-ups are disabled\n0 = PORTB pull-ups are enabled (by individual port latch values).", ""},
};

const kit::BoxInfo intconSpots[] = {
    {442, 30, 487, 60, "RBIF: RB Port Change Interrupt Flag bit.",
     "1 = One of the RB7:RB4 pins changed state (must be cleared in software).\n0 = None of the RB7:RB4 pins have "
     "changed state.",
     ""},
    {392, 30, 442, 60, "INTF: RB0/INT Interrupt Flag bit.",
     "1 = The RB0/INT interrupt occurred.\n0 = The RB0/INT interrupt did not occur.", ""},
    {342, 30, 392, 60, "T0IF: TMR0 Overflow Interrupt Flag bit.",
     "1 = TMR0 has overflowed (must be cleared in software).\n0 = TMR0 did not overflow.", ""},
    {292, 30, 342, 60, "RBIE: RB Port Change Interrupt Enable bit.",
     "1 = Enables the RB port change interrupt.\n0 = Disables the RB port change interrupt.", ""},
    {242, 30, 292, 60, "INTE: RB0/INT Interrupt Enable bit.",
     "1 = Enables the RB0/INT interrupt.\n0 = Disables the RB0/INT interrupt.", ""},
    {192, 30, 242, 60, "T0IE: TMR0 Overflow Interrupt Enable bit.",
     "1 = Enables the TMR0 interrupt.\n0 = Disables the TMR0 interrupt.", ""},
    {142, 30, 192, 60, "EEIE: EE Write Complete Interrupt Enable bit.",
     "1 = Enables the EE write complete interrupt.\n0 = Disables the EE write complete interrupt.", ""},
    {92, 30, 142, 60, "GIE: Global Interrupt Enable bit.",
     "1 = Enables all unmasked interrupts.\n0 = Disables all interrupts.", ""},
};

// EECON1's cells are 25 wide from 375, and the registers and the memory their drawn boxes.
const kit::BoxInfo eepromSpots[] = {
    {375, 80, 400, 100, "EECON1 bit7:",
     "EECON1 is the EEPROM control register. Only its five low bits are implemented; the upper three bits do not exist "
     "and read as 0.",
     ""},
    {400, 80, 425, 100, "EECON1 bit6:",
     "EECON1 is the EEPROM control register. Only its five low bits are implemented; the upper three bits do not exist "
     "and read as 0.",
     ""},
    {425, 80, 450, 100, "EECON1 bit5:",
     "EECON1 is the EEPROM control register. Only its five low bits are implemented; the upper three bits do not exist "
     "and read as 0.",
     ""},
    {450, 80, 475, 100, "EEIF bit4: EEPROM Write Operation Interrupt Flag bit.",
     "1 = The write operation completed (must be cleared in software).\n0 = The write operation is not complete or has "
     "not been started.\nEEIF is set by the hardware when a write to the data EEPROM has completed, and must be "
     "cleared in software.",
     ""},
    {475, 80, 500, 100, "WRERR bit3: EEPROM Error Flag bit.",
     "1 = A write operation is prematurely terminated (MCLR reset or any WDT reset during normal operation).\n0 = The "
     "write operation completed.\nWRERR is set when an MCLR reset or a WDT time-out reset interrupts a write during "
     "normal operation. After the reset the program can check this bit and write the location again: EEDATA and EEADR "
     "keep their values.",
     ""},
    {500, 80, 525, 100, "WREN bit2: EEPROM Write Enable bit.",
     "1 = Allows write cycles.\n0 = Inhibits write to the data EEPROM.\nOn power-up the WREN bit is clear.", ""},
    {525, 80, 550, 100, "WR bit1: Write Control bit.",
     "1 = Initiates a write cycle. The bit is cleared by hardware once the write is complete; software can only set "
     "it.\n0 = Write cycle to the data EEPROM is complete.\nSoftware cannot clear WR, so a write cannot be ended early "
     "by accident.\nWriting a location takes its address in EEADR and then a fixed sequence of instructions for each "
     "byte, as found in PIC® programming text books.",
     ""},
    {550, 80, 575, 100, "RD bit0: Read Control bit.",
     "1 = Initiates an EEPROM read, which takes one cycle. The bit is cleared in hardware; software can only set "
     "it.\n0 = Does not initiate an EEPROM read.\nTo read a location, write its address into EEADR and set RD: the "
     "data stands in EEDATA in the next cycle and stays there until another read, or until the program writes to "
     "EEDATA.",
     ""},
    {205, 255, 366, 280, "EEDATA: register.", "Holds the 8-bit data for read/write.", ""},
    {25, 115, 186, 140, "EEADR: register.",
     "Holds the address of the EEPROM location being addressed.\nAs an 8-bit register EEADR could address 256 bytes, "
     "of which only the first 64 exist.\nThe upper two address bits are decoded and must be 0 to keep the address "
     "within the 64 bytes.",
     ""},
    {235, 30, 345, 203, "EEPROM: memory.",
     "64 bytes of data EEPROM memory with an address range from 0h to 3Fh.\nSeveral safeguards protect the memory "
     "against spurious writes.\n\nWREN is cleared at power-up, and the 72 ms power-up timer blocks any write while the "
     "supply settles.\n\nThe write sequence and the WREN bit together guard against writes caused by brown-out, power "
     "glitches or software faults.\nA code-protected device still reads and writes its data EEPROM, unscrambled.",
     ""},
};

// The fuse word's cells are 45 wide from -20, bit 13 first; the ten CP bits share one area.
const kit::BoxInfo fuseSpots[] = {
    {-20, 30, 430, 60, "CP: Code Protection bit.",
     "1 = Code protection off.\n0 = All memory is code protected.\nThe code-protect fuse is blown when the device is "
     "programmed and stops the program memory from being read out.",
     "Protected program memory cannot be reprogrammed either. The CPU still reads and updates the protected data "
     "EEPROM in the normal way, while its locations can be neither reprogrammed nor read out by a programmer in normal "
     "operation."},
    {430, 30, 475, 60, "PWRTE: Power-up Timer Enable bit.",
     "1 = Power-up timer is disabled.\n0 = Power-up timer is enabled.\nTwo timers hold the device at power-up: the "
     "Oscillator Start-up Timer and the 72 ms Power-up Timer. Between them they make an external reset circuit "
     "unnecessary in most applications.",
     ""},
    {475, 30, 520, 60, "WDTE: Watchdog Timer Enable bit.",
     "1 = Watchdog Timer enabled.\n0 = Watchdog Timer disabled.\nThe WDT can only be shut off through the "
     "Configuration Fuse bit 2.",
     ""},
    {520, 30, 565, 60, "FOSC1: Oscillator selection bit.",
     "Bit 1:0)\n      1 1 = RC oscillator.\n      1 0 = HS oscillator\n      0 1 = XT oscillator\n      0 0 = LP "
     "oscillator.\nThe oscillator modes let the part be fitted to its application: RC saves cost and LP saves power. "
     "The mode is chosen with configuration fuse bits 1:0 when the device is programmed.",
     ""},
    {565, 30, 610, 60, "FOSC0: Oscillator selection bit.",
     "Bit 1:0)\n      1 1 = RC oscillator.\n      1 0 = HS oscillator\n      0 1 = XT oscillator\n      0 0 = LP "
     "oscillator.\nThe oscillator modes let the part be fitted to its application: RC saves cost and LP saves power. "
     "The mode is chosen with configuration fuse bits 1:0 when the device is programmed.",
     ""},
};

// Each press area is its drawn box, so a press on a box never opens a neighbour's text.
const kit::BoxInfo featureSpots[] = {
    {110, 30, 185, 55, "Reset",
     "The PIC16F84 tells several kinds of reset apart, such as a reset at power-up and a wake-up from SLEEP. An "
     "external reset comes through the MCLR pin, which has a noise filter.",
     ""},
    {50, 80, 130, 150, "Power-on Reset (POR)",
     "An on-chip reset pulse is generated when a rise of VDD is detected (between 1.2 V and 1.7 V). Tying MCLR to VDD "
     "replaces an external RC reset circuit, provided VDD rises at least at the minimum rate. The device must be held "
     "in reset until its operating conditions are met. A falling VDD does not cause a reset.",
     ""},
    {100, 180, 218, 215, "Power-up Timer (PWRT)",
     "A fixed time-out of 72 ms nominal from the power-on reset, run by an internal RC oscillator, keeps the chip in "
     "reset while VDD rises.\nA configuration bit, PWRTE, can enable/disable the Power-up Timer.\nThe delay varies "
     "from chip to chip with VDD, temperature and process.",
     ""},
    {270, 55, 382, 125, "Oscillator Start-up Timer (OST)",
     "After the PWRT delay a further delay of 1024 oscillator cycles from OSC1 lets the crystal or resonator settle "
     "and run stably.\nIt is used only in the XT, LP and HS modes, and only on a power-on reset or a wake-up from "
     "SLEEP.\nWith a very slow VDD rise both time-outs may end before the supply is ready, and an external power-on "
     "reset circuit may be needed.",
     ""},
    {410, 110, 578, 180, "Time-out Sequence and Power Down Status bits (TO/PD)",
     "At power-up the Power-up Timer starts after the power-on reset, and the Oscillator Start-up Timer follows it. "
     "The total time depends on the oscillator mode and on PWRTE; in RC mode with the timer off there is none at "
     "all.\nWith MCLR held low beyond the time-outs, execution starts as soon as MCLR goes high, which is useful for "
     "testing or for synchronising several devices.",
     ""},
    {10, 265, 155, 290, "Reset on Brown-Out",
     "A brown-out is a dip of VDD below its minimum, but not to zero, followed by recovery; the device should then be "
     "reset.\nExternal brown-out protection circuits may be built for this.",
     ""},
    {500, 30, 584, 55, "Interrupts",
     "There are four interrupt sources: the RB0/INT pin, a TMR0 overflow, a PORTB change on RB7:RB4 and the completion "
     "of an EEPROM write. Each has an enable bit in INTCON and a flag bit, in INTCON too except the EEPROM write's "
     "EEIF, which is bit 4 of EECON1; the global enable bit GIE (INTCON<7>) is cleared on reset.\nRETFIE leaves the "
     "interrupt routine and sets GIE again.",
     ""},
    {225, 136, 360, 171, "Power-down mode (SLEEP)",
     "A device may be powered down (SLEEP) and later powered up (Wake-up from SLEEP).\n\nPower-down mode is entered by "
     "executing the SLEEP instruction.\n\nSLEEP clears the watchdog timer but keeps it running, clears PD (STATUS<3>), "
     "sets TO (STATUS<4>) and turns the oscillator driver off; the I/O ports keep the state they had.",
     "For the lowest current in SLEEP, put every pin at VDD or VSS with no external load, stop external clocks, pull "
     "floating inputs high or low, hold T0CKI at VDD or VSS and take the PORTB pull-ups into account.\nMCLR must be "
     "high; a reset by a WDT time-out does not drive MCLR low."},
    {290, 210, 398, 245, "Wake-up from SLEEP",
     "The device wakes from SLEEP on an MCLR reset, a WDT wake-up, or an interrupt from RB0/INT, a port change or an "
     "EEPROM write; no other peripheral interrupt can occur in SLEEP, as the Q clocks stop.\nMCLR resets the device, "
     "while the other events continue the program; TO and PD tell which cause it was.",
     "The next instruction is already fetched during SLEEP. An interrupt wakes the device only when its enable bit is "
     "set, whatever GIE holds. With GIE clear execution goes on after SLEEP; with GIE set the next instruction runs "
     "and then the branch to 0004h follows. A NOP after SLEEP avoids an unwanted instruction."},
    {-36, 12, 72, 47, "Wake-up from Interrupt",
     "With GIE clear and an interrupt source's enable and flag bits set: an interrupt before SLEEP makes SLEEP "
     "complete as a NOP, so the WDT and its postscaler are not cleared, TO is not set and PD is not cleared. An "
     "interrupt during or after SLEEP wakes the device at once, once SLEEP has completed: the WDT and postscaler are "
     "cleared, TO is set and PD cleared.",
     "A flag bit may become set before SLEEP completes.\nPD set shows that SLEEP ran as a NOP.\nA CLRWDT before SLEEP "
     "makes sure the WDT is cleared."},
    {450, 230, 593, 265, "In Circuit Serial Programming",
     "Serial programming in the finished circuit needs only a clock line and a data line besides power, ground and the "
     "programming voltage, so boards can be built with blank devices and programmed just before "
     "shipping.\nProgram/verify mode is entered by holding RB6 and RB7 low while MCLR rises from VIL to VIHH; RB6 then "
     "is the clock and RB7 the data, both Schmitt-trigger inputs.",
     "After reset in this mode the program counter points at 00h.\nA 6-bit command and then 14 bits of program data "
     "are passed with load or read commands, as the PIC16FXX programming specification details."},
    {291, 10, 442, 45, "Program Verification/Code Protection",
     "If the code protection bit(s) have not been programmed, the on-chip program memory can be read out for "
     "verification purposes.",
     ""},
    {-20, 180, 81, 205, "INT Interrupt",
     "The RB0/INT interrupt is triggered by a rising or a falling edge, as INTEDG (OPTION<6>) selects. The edge sets "
     "INTF (INTCON<1>); the interrupt is enabled by INTE (INTCON<4>). INTF must be cleared in software before the "
     "interrupt is enabled again. It wakes the processor from SLEEP only when INTE was set before, and GIE decides "
     "whether the branch to the interrupt vector follows.",
     ""},
    {135, 90, 250, 115, "TMR0 Interrupt",
     "An overflow (FF to 00h) in TMR0 will set flag bit T0IF (INTCON<2>). The interrupt can be enabled/disabled by "
     "setting/clearing enable bit T0IE (INTCON<5>)",
     ""},
    {180, 280, 313, 305, "PORT RB Interrupt",
     "An input change on PORTB(<7:4>) sets flag bit RBIF (INTCON<0>). The interrupt can be enabled/disabled by "
     "setting/clearing enable bit RBIE (INTCON<3>).",
     ""},
    {520, 190, 618, 215, "ID Locations",
     "Four locations, 2000h to 2003h, hold a checksum or an identification code; they can be reached only in "
     "program/verify mode and have 4 usable bits each.\nFor ROM devices these values are submitted along with the ROM "
     "code.",
     ""},
    {90, 230, 276, 255, "Flash Memory Applications.",
     "FLASH microcontrollers with in-circuit serial programming can have calibration values or identification codes "
     "written into their data memory over the application's own communication link.",
     "The same link serves for testing boards after manufacture, downloading the final code and upgrades in the field. "
     "Typical applications are smart sensors, remote keyless entry, pointing devices, home security systems and "
     "pagers."},
    {430, 65, 600, 100, "PIC16C84 and PIC16F84 Differences.",
     "Larger RAM size: the PIC16C84 has 36 RAM registers, increased to 68 in the PIC16F84.\nThe PWRTE "
     "configuration bit has been reversed. Ensure that the programmer has this bit set correctly.",
     "The MCLR pin now has an on-chip filter. The input signal on the MCLR pin will require a longer low pulse to "
     "generate a reset."},
};

std::span<const kit::BoxInfo> spotsOf(int page) {
    switch (page) {
        case BlockDiagramPage:
            return blockDiagramSpots;
        case StatusPage:
            return statusSpots;
        case OptionPage:
            return optionSpots;
        case IntconPage:
            return intconSpots;
        case EepromPage:
            return eepromSpots;
        case FusesPage:
            return fuseSpots;
        case FeaturesPage:
            return featureSpots;
        default:
            return {};
    }
}

// ---- The register cells of the data-memory page ----

// A register map cell as drawn: 15 high, the general-purpose registers' box 100.
constexpr int kCellHeight = 15;
struct RegisterCell {
    int x, y, fill, textColour;
    const char* name;
    const char* bits[8];  // bits 7 to 0
    int height = kCellHeight;
};

const RegisterCell registerCells[] = {
    {30, 10, 1, 11, "INDF", {"Uses contents of FSR to address data memory."}},
    {30, 25, 2, 10, "TMR0", {"8-bit real-time clock counter."}},
    {30, 40, 4, 14, "PCL", {"Low order 8 bits of the Program Counter (PC)"}},
    {30, 55, 5, 13, "STATUS", {"IRP", "RP1", "RP0", "NOT TO", "NOT PD", "Z", "DC", "C"}},
    {30, 70, 6, 14, "FSR", {"Indirect data memory address pointer 0."}},
    {30, 85, 7, 12, "PORTA", {"", "", "", "RA4/T0CKI", "RA3", "RA2", "RA1", "RA0"}},
    {30, 100, 14, 2, "PORTB", {"RB7", "RB6", "RB5", "RB4", "RB3", "RB2", "RB1", "RB0/INT"}},
    {30, 115, 3, 15, "07h", {"Not implemented on the PIC16F84: reads as 0."}},
    {30, 130, 8, 9, "EEDATA", {"EEPROM data register."}},
    {30, 145, 9, 15, "EEADR", {"EEPROM address register."}},
    {30, 160, 10, 5, "PCLATH", {"", "", "", "Write buffer for upper 5 bits of (PC)."}},
    {30, 175, 11, 0, "INTCON", {"GIE", "EEIE", "T0IE", "INTE", "RBIE", "T0IF", "INTF", "RBIF"}},
    {30, 190, 13, 0, "GPR", {"68 General Purpose Registers (SRAM)."}, 100},
    {150, 10, 1, 11, "INDF", {"Uses contents of FSR to address data memory."}},
    {150, 25, 12, 14, "OPTION", {"NOT RBPU", "INTEDG", "T0CS", "T0SE", "PSA", "PS2", "PS1", "PS0"}},
    {150, 40, 4, 14, "PCL", {"Low order 8 bits of the Program Counter (PC)."}},
    {150, 55, 5, 13, "STATUS", {"IRP", "RP1", "RP0", "NOT TO", "NOT PD", "Z", "DC", "C"}},
    {150, 70, 6, 14, "FSR", {"Indirect data memory address pointer 0."}},
    {150, 85, 7, 12, "TRISA", {"", "", "", "PORTA data direction register."}},
    {150, 100, 14, 2, "TRISB", {"PORTB data direction register."}},
    {150, 115, 3, 15, "87h", {"Not implemented on the PIC16F84: reads as 0."}},
    {150, 130, 8, 9, "EECON1", {"", "", "", "EEIF", "WRERR", "WREN", "WR", "RD"}},
    {150, 145, 9, 15, "EECON2", {"EEPROM control register 2 (not a physical register)."}},
    {150, 160, 10, 5, "PCLATH", {"", "", "", "Write buffer for upper 5 bits of (PC)."}},
    {150, 175, 11, 0, "INTCON", {"GIE", "EEIE", "T0IE", "INTE", "RBIE", "T0IF", "INTF", "RBIF"}},
    {150, 190, 13, 0, "GPR", {"Mapped accesses in Bank 0."}, 100},
};

struct RegisterDescription {
    const char* name;
    const char* lines[8];
    PanelBar bars[4];
    int barCount;
};

const RegisterDescription descriptions[] = {
    {"INDF",
     {"Addressing location 00h addresses the register whose", "address is contained in the FSR register."},
     {},
     0},
    {"TMR0",
     {"Can be preloaded (to specify time before interrupt) or read.",
      "Generates an interrupt for overflows from FFh to 00h.", "Can be linked to external clock RA4/T0CKI.",
      "Shut off during SLEEP mode."},
     {},
     0},
    {"PCL", {"Readable and writeable register.", "Concatenated to high byte of PC for program memory address."}, {}, 0},
    {"STATUS",
     {"IRP: Register Bank Select bit (used for indirect addressing).",
      "RP1:RP0: Register Bank Select bits (used for direct addressing).", "TO: Time-out bit.", "PD: Power-down bit.",
      "Z: Zero bit.", "DC: Digit carry/borrow bit.", "C: Carry/borrow bit."},
     {{350, 179, 15}, {350, 200, 15}, {445, 240, 35}, {405, 260, 35}},
     4},
    {"FSR",
     {"Used in conjunction with INDF file location.", "Can be incremented or decremented in program code."},
     {},
     0},
    {"PORTA",
     {"Only lower 5 bits used.", "Input read or output latched.", "Controlled by TRISA register.",
      "RA0 - RA3 port pins TTL input levels and CMOS output drivers.",
      "RA4 is a Schmitt Trigger input and open drain output."},
     {},
     0},
    {"PORTB",
     {"8-bit wide bi-directional port.", "Input output selection controlled by TRISB.",
      "Weak internal input pull-up, turned off for output configuration.",
      "Pull-ups can be turned on by Option register bit.", "Pull-ups disabled by Power-on reset.",
      "RB4-RB7 include interrupt on change feature. Enables", "wake-up from SLEEP mode."},
     {},
     0},
    {"EEDATA",
     {"Read/write register into and out of EEPROM Data Memory.", "Reading and writing must follow precise format.",
      "Latches last read or of write data to or from EEPROM."},
     {},
     0},
    {"EEADR",
     {"Contains address of one of 64 EEPROM memory locations.", "Address located on PIC\u00ae data bus."},
     {},
     0},
    {"PCLATH",
     {"Refers to 'PC latch high'. Enables writing to PC upper 5 bits.",
      "13 bit PC or Program memory address made up of PCLATH ", "(high 5 bits) concatenated with PCL (lower 8 bits).",
      "Contents can be transferred to PC (high) during CALL,", "GOTO or PCL write."},
     {},
     0},
    {"INTCON",
     {"GIE: Global Interrupt Enable bit.", "EEIE: EE Write Complete Interrupt Enable bit.",
      "T0IE: TMR0 Overflow Interrupt Enable bit.", "INTE: RB0/INT Interrupt Enable bit.",
      "RBIE: RB Port Change Interrupt Enable bit.", "T0IF: TMR0 Overflow Interrupt Flag bit.",
      "INTF: RB0/INT Interrupt Flag bit.", "RBIF: RB Port Change Interrupt Flag bit."},
     {},
     0},
    {"OPTION",
     {"RBPU: PORTB Pull-up Enable bit.", "INTEDG: Interrupt Edge Select bit.", "T0CS: TMR0 Clock Source Select bit.",
      "T0SE: TMR0 Source Edge Select bit.", "PSA: Prescaler Assignment bit.", "PS0-PS2: Prescaler Rate Select bits."},
     {{350, 139, 33}},
     1},
    {"TRISA",
     {"A five bit wide register with bits 0 to 4 implemented.", "Setting an individual bit to 1 makes PORTA",
      "corresponding bit an input, or set to 0 an output."},
     {},
     0},
    {"TRISB",
     {"Corresponds to PORTB input/outputs.", "Setting an individual or group of bits to 1 or 0",
      "forces same pattern on PORTB to inputs or outputs."},
     {},
     0},
    {"EECON1",
     {"EEIF: EEPROM Write Operation Interrupt Flag bit.", "WRERR: EEPROM Error Flag bit.",
      "WREN: EEPROM Write Enable bit.", "WR: Write Control bit.", "RD: Read Control bit."},
     {},
     0},
    {"EECON2", {"Used as part of the Data EEPROM write sequence."}, {}, 0},
    {"GPR",
     {"RAM file registers in Static RAM.", "Addressed directly using an absolute address or indirectly",
      "through the FSR.", "Addresses in bank 1 are mapped to addresses in bank 0.",
      "Addressing location 0Ch or 8Ch will access the same GPR."},
     {},
     0},
};

constexpr int kCellWidth = 120;

RegisterPanelData panelOf(const RegisterCell& cell) {
    RegisterPanelData panel;
    panel.name = QString::fromUtf8(cell.name);
    panel.fillColour = cell.fill;
    panel.textColour = cell.textColour;
    for (size_t i = 0; i < 8; ++i) panel.bits[i] = QString::fromUtf8(cell.bits[i] ? cell.bits[i] : "");
    for (const RegisterDescription& d : descriptions) {
        if (panel.name != QString::fromUtf8(d.name)) continue;
        for (const char* line : d.lines)
            if (line) panel.lines.push_back(QString::fromUtf8(line));
        for (int b = 0; b < d.barCount; ++b) panel.bars.push_back(d.bars[b]);
    }
    return panel;
}

}  // namespace

bool PIC16F84Hardware::ShowRegisterPanel(int cell, double clickX, double clickY) {
    if (cell < 0 || cell >= int(std::size(registerCells))) return false;
    const RegisterCell& c = registerCells[size_t(cell)];
    const int x = vb::checkedInt16(static_cast<long long>(c.x) + drawing::XOffset);
    const int y = vb::checkedInt16(double(double(c.y) * drawing::YScale));
    // The press area is the cell as drawn, its height scaled as the drawing's is.
    const int bottom = vb::checkedInt16(double(double(c.y + c.height) * drawing::YScale));
    if (!(x < clickX && clickX < x + kCellWidth && y < clickY && clickY < bottom)) return false;
    SelectedRegister = cell;
    return true;
}

void PIC16F84Hardware::DrawSelectedRegisterPanel() {
    if (SelectedRegister < 0 || SelectedRegister >= int(std::size(registerCells))) return;
    drawRegisterPanel(panelOf(registerCells[size_t(SelectedRegister)]));
}

void PIC16F84Hardware::Picture1_MouseDown(int, int, double x, double y) {
    // This window's picture, its page's x offset and the PIC y scale, whatever another window left in force.
    beginPicturePress(*this, currentPage().xOffset);
    shell::TheoryText1.clear();
    shell::TheoryText2.clear();
    shell::TheoryText3.clear();
    shell::TheoryText4.clear();
    const double clickX = double(x), clickY = double(y);
    const int p = page();
    if (p == DataMemoryPage) {
        bool hit = false;
        for (int cell = 0; cell < int(std::size(registerCells)); ++cell)
            vb::skip([&] { hit = ShowRegisterPanel(cell, clickX, clickY) || hit; });
        // The page drawing shows the selected register, so a redraw, resize or print keeps the panel.
        if (hit) vb::skip([&] { results(); });
        return;
    }
    kit::showBoxes(spotsOf(p), clickX, clickY);
}

}  // namespace topics::pic
