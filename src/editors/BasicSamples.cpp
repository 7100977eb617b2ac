// Sample programs and notes of the BASIC programmer. Comment lines hold no upper-case keyword: the translation
// would act on it even there.
#include "editors/BasicSamples.h"

#include <array>

namespace editors {

namespace {

// Sample texts are written with \n here and handed out with the pane's CR LF.
const std::array<const char*, SampleCount> kSamples = {
    // 1 Arrays.
    "START\n"
    "REM Title Array.\n"
    "DIM MyArray (25)\n"
    "FOR J = 0 TO 5\n"
    "MyArray(J) = 5 * J\n"
    "PRINT \"Position \" & CSTR(J) & \" holds \" & CSTR(MyArray(J))\n"
    "NEXT\n"
    "FINISH\n"
    "REM An array is a row of consecutive memory locations that share one name.\n"
    "REM Each location is reached by its index in brackets, counting from 0.\n"
    "REM DIM MyArray (25) sets aside the locations 0 to 25.\n"
    "REM A loop is the easy way to fill an array or to read it back.\n",
    // 2 Blank.
    "START\n\n\nREM..........Your Program Code goes here\n\n\nFINISH\n \n",
    // 3 Calculations.
    "REM Calculations.\n"
    "START\n"
    "INPUT Amount, AMOUNT\n"
    "INPUT Discount, DISCOUNT\n"
    "LET PERCENTAGE = (DISCOUNT/AMOUNT) * 100\n"
    "PRINT PERCENTAGE & \"% \"\n"
    "FINISH\n"
    "REM Works out the discount as a percentage of the amount.\n"
    "REM The input user message is written without quotation marks.\n",
    // 4 Calling Functions.
    "REM Calling Functions.\n"
    "START\n"
    "INPUT An index value, I\n"
    "PRINT Result(I)\n"
    "FINISH\n"
    "FUNCTION Result(INDEX)\n"
    "SELECT CASE INDEX\n"
    "CASE 1\n"
    "Result = \"Index one selected.\"\n"
    "CASE 2\n"
    "Result = \"Index two selected.\"\n"
    "CASE 3\n"
    "Result = (15.25 / 2.6) * 12.5\n"
    "END SELECT\n"
    "END FUNCTION\n"
    "REM A function hands back its value through its own name.\n"
    "REM Enter 1, 2 or 3 when asked for the index value.\n",
    // 5 Character Strings.
    "REM Strings of Characters.\n"
    "START\n"
    "LET A = \"Hello World\"\n"
    "LET B = LEFT(A, 5)\n"
    "LET C = MID(A, 7, 5)\n"
    "LET D = Right(A, 5)\n"
    "PRINT LEN(A)\n"
    "PRINT B & \" \" & C\n"
    "PRINT D & \" \" & B\n"
    "PRINT UCASE(A)\n"
    "PRINT LCASE(A)\n"
    "PRINT DATE\n"
    "FINISH\n"
    "REM Left, Mid and Right cut a text into parts and Len counts its characters.\n"
    "REM The & operator joins texts, here in two orders.\n"
    "REM Ucase and Lcase change the case of a text; Date gives today's date.\n",
    // 6 Counting.
    "REM Counting.\n\nSTART\n\nCONST MAXCOUNT  = 12\n\nFOR  J = 1 TO MAXCOUNT\n\nPRINT  \"J   =   \" & J\n\nNEXT\n\n"
    "FINISH\n \nREM A single program loop that increments j from 1 to MAXCOUNT times and prints a line indicating "
    "the value of j.\n",
    // 7 Do Until Loops.
    "START\n\nJ = 0\n\nDO  UNTIL  J = 24\n\nPRINT \"The value of  \" & CSTR(J) & \" Squared = \" & CSTR(J  ^ 2) \n\n"
    "J = J + 2\n\nLOOP\n\nFINISH\n \n"
    "REM A loop must have a valid exit condition that is sure to be met.\n"
    "REM Without one the program would run for ever, until the run time limit stops it.\n",
    // 8 Inequalities.
    "REM Inequalities.\n\nSTART\n\nLET A = 4\n\nLET B = 5\n\nIF A >=B   THEN\n\n"
    "PRINT   \"A is Greater than or equal to B \"\n\nELSE \n\nPRINT  \"B is Greater than A \"\n\nEND IF\n\n\n"
    "FINISH\n",
    // 9 Maths Functions.
    "REM Mathematical Functions.\n"
    "START\n"
    "LET a = 2\n"
    "LET n = 3\n"
    "LET b = 4\n"
    "LET c = 5\n"
    "LET x = 30\n"
    "LET r = 180 / (4 * Atn(1))\n"
    "INPUT  Choose Equation  , EQUATION\n"
    "SELECT CASE (EQUATION)\n"
    "CASE 1\n"
    "y = Abs(a - b * c)\n"
    "CASE 2\n"
    "y = Int(x / 7)\n"
    "CASE 3\n"
    "y = a ^ n\n"
    "CASE 4\n"
    "y = Sqr(b)\n"
    "CASE 5\n"
    "y = Cos(x / r) ^ 2 + Sin(x / r) ^ 2\n"
    "CASE 6\n"
    "y = Log(Exp(n))\n"
    "CASE 7\n"
    "y = Tan(x / r)\n"
    "CASE 8\n"
    "y = Sin(x / r)\n"
    "CASE 9\n"
    "y = Cos(x / r)\n"
    "END SELECT\n"
    "PRINT \"Result = \" & CSTR(y)\n"
    "FINISH\n"
    "REM Choose one of the equations 1 to 9 when asked.\n"
    "REM Cos, Sin and Tan take their angles in radians: one radian is about 57.3 degrees,\n"
    "REM so an angle in degrees divided by r is the same angle in radians.\n"
    "REM r is 180 divided by pi, worked exactly: Atn(1) is a quarter of pi.\n",
    // 10 Operators.
    "REM Mathematical Operators.\n"
    "START\n"
    "LET A = 12\n"
    "LET B = 6\n"
    "A = A * B\n"
    "LET SUM = A + B\n"
    "LET PRODUCT = A * B\n"
    "LET QUOTIENT = A / B\n"
    "LET DIFFERENCE = A - B\n"
    "PRINT SUM & \" \" & PRODUCT & \" \" & QUOTIENT & \" \" & DIFFERENCE\n"
    "FINISH\n"
    "REM The operators +, -, * and / add, subtract, multiply and divide.\n"
    "REM A = A * B stores the product of A and B back in A before the other sums are worked out.\n",
    // 11 Programming.
    "REM A really simple start.\n\n"
    "START\n\n"
    "INPUT First Number, FIRSTNO\n"
    "INPUT Second Number, SECONDNO\n"
    "INPUT Third Number, THIRDNO\n"
    "LET SUM = FIRSTNO + SECONDNO+ THIRDNO\n"
    "PRINT SUM\n\n"
    "FINISH\n"
    "REM Enter three numbers: their sum is written in the run pane.\n",
    // 12 Subroutines.
    "REM Calling Subroutines.\n"
    "START\n"
    "CALL SecondSub\n"
    "CALL FirstSub\n"
    "CALL ThirdSub(WhichDay)\n"
    "PRINT \"Day of the week = \" & WhichDay\n"
    "FINISH\n"
    "SUB FirstSub\n"
    "PRINT \"This is the first subroutine.\"\n"
    "END SUB\n"
    "SUB SecondSub\n"
    "PRINT \"This is the second subroutine.\"\n"
    "END SUB\n"
    "SUB ThirdSub(DayOfWeek)\n"
    "LET DayOfWeek = 3\n"
    "END SUB\n"
    "REM Subroutines run in the order they are called, not in the order they are written.\n"
    "REM ThirdSub sets the variable it is given, which the main program then prints.\n",
    // 13 VBScript.
    "REM Example of VBScript programming.\n"
    "Sub Main()\n"
    "Dim RATE_OF_TAX\n"
    "RATE_OF_TAX = 0.2\n"
    "MyName = InputBox(\"My Name is!\")\n"
    "SHOW MyName\n"
    "SHOW \"Tax on 100 = \" & Taxes(100, RATE_OF_TAX)\n"
    "End Sub\n"
    "Function Taxes(Amount, Rate)\n"
    "Taxes = Amount * Rate\n"
    "End Function\n"
    "REM Sub Main() and End Sub take the place of the Start and Finish lines of a BASIC program.\n"
    "REM SHOW prints a line to the lower pane.\n",
};

}  // namespace

QStringList sampleListEntries() {
    return {QStringLiteral("Sample Code."),
            QStringLiteral("Arrays."),
            QStringLiteral("Blank."),
            QStringLiteral("Calculations."),
            QStringLiteral("Calling Functions."),
            QStringLiteral("Character Strings."),
            QStringLiteral("Counting."),
            QStringLiteral("Do Until Loops."),
            QStringLiteral("Inequalities."),
            QStringLiteral("Maths Functions."),
            QStringLiteral("Operators."),
            QStringLiteral("Programming."),
            QStringLiteral("Subroutines."),
            QStringLiteral("VBScript.")};
}

QString sampleProgram(int k) {
    if (k < 1 || k > SampleCount) return {};
    return QString::fromUtf8(kSamples[size_t(k - 1)]).replace(u'\n', QStringLiteral("\r\n"));
}

bool isSampleProgram(const QString& text) {
    for (int k = 1; k <= SampleCount; ++k)
        if (text == sampleProgram(k)) return true;
    return false;
}

QStringList programmingNotes() {
    return {
        QStringLiteral(
            "This topic has been developed as an easy introduction to BASIC programming. There are two work areas or "
            "panes. The upper is where you type or load your program and below is the run pane that outputs your "
            "results. Each can be printed separately for debugging or for a hard copy of the program run. This topic "
            "is not intended as a sophisticated user interface, just as an easy way to begin programming that avoids "
            "all the more complicated bits. However, as we shall see it is capable of running some very complex "
            "program code. To get an idea of what statements and functions are available, hover your mouse pointer "
            "over each button for a brief description."),
        QStringLiteral(
            "Behind this window stands a script engine that runs a subset of VBScript, and that subset can also be "
            "typed and run directly in the upper pane: Sub and Function procedures, Call, Dim (arrays too), Const, "
            "assignment, If Then Else End If, Select Case, For To Next and Do Until Loop, the operators and functions "
            "on the buttons, and InputBox. Begin such a program with Sub Main() and end its main part with End Sub, "
            "and use SHOW to write a line to the run pane; the VBScript sample shows how."),
        QStringLiteral(
            "All the main BASIC programming structures are covered in the sample code, including notes to explain "
            "how each of the programs work. You can print these out for reference. Begin by using the sample code as "
            "templates for your own programs before saving as files."),
        QStringLiteral(
            "For those who already understand programming. This user interface is also an extremely powerful "
            "mathematical tool. Whereby VBScript loops, conditional blocks and the huge range of functions can be "
            "used to quickly produce results from those more involved mathematical investigations."),
        QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN."),
        QStringLiteral(
            "The buttons, their tooltips and the samples together show all of the language that this window runs; "
            "a statement outside that subset is reported as an error in the program, with its row."),
    };
}

}  // namespace editors
