// The ten help texts, as data, and the handler that shows one.
#include "shell/HelpTexts.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"

namespace shell {

namespace {

std::vector<HelpText> buildHelpTexts() {
    const QString lf = QString(QChar(10));
    const QString micro = vb::Chr(181);
    std::vector<HelpText> t;
    t.push_back({2,
                 QStringLiteral("Selecting Topics"),
                 QStringLiteral("SELECTING TOPICS"),
                 {QStringLiteral("Use main dropdown menus or the Contents Window."),
                  QStringLiteral("This can be activated from the main menu under the Window item."),
                  {},
                  {}}});
    t.push_back({3,
                 QStringLiteral("Open Window List"),
                 QStringLiteral("OPEN WINDOW LIST"),
                 {QStringLiteral("A list of open Windows is maintained at the bottom of the 'Window' main menu "
                                 "selection."),
                  QStringLiteral("Thereby making your return to a previous open topic quick and easy, especially "
                                 "where its been obscured or hidden by another Window."),
                  {},
                  {}}});
    t.push_back({4,
                 QStringLiteral("Changing Values"),
                 QStringLiteral("CHANGING VALUES"),
                 {QStringLiteral("Start with the default values supplied with each topic. As in a real circuit, "
                                 "poor design practice can give strange effects. Final results are formatted with "
                                 "SI units, such as ") +
                      micro + QStringLiteral("F, kOhms and MHz."),
                  QStringLiteral("Zero inputs are usually not accepted: 0 V becomes 1 V and 0 Ohms becomes 1 Ohm. "
                                 "A zero denominator causes an overflow error and can also spoil the drawing. Values "
                                 "below one are accepted, so a very low value such as 0.0001 can stand in for zero."),
                  QStringLiteral("The same component values are used across related topics so that their effects "
                                 "can be compared. If you get into difficulty, close the topic window and choose it "
                                 "again: this reloads the default values."),
                  QStringLiteral("Any additional information (if available) will be brought to your attention "
                                 "automatically when the mouse pointer is moved over a picture area.")}});
    t.push_back({5,
                 QStringLiteral("Output Results"),
                 QStringLiteral("OUTPUT RESULTS"),
                 {QStringLiteral("Results are rounded to two decimal places wherever possible. This is not as easy "
                                 "as it sounds: two decimal places divide by a hundred, while electronics works in "
                                 "sub-multiples of a thousand (") +
                      micro + QStringLiteral("A, mA and so on)."),
                  QStringLiteral("A pocket calculator fixed at two decimal places shows the problem at once. The "
                                 "program therefore chooses the most suitable number format for each result "
                                 "automatically."),
                  QStringLiteral("Many programs keep to scientific (exponent) notation throughout. This program "
                                 "avoids it where it can, or gives both forms, because such answers are hard to read "
                                 "without experience."),
                  {}}});
    t.push_back({6,
                 QStringLiteral("Toolbox Calculations"),
                 QStringLiteral("TOOLBOX CALCULATION RESULTS"),
                 {QStringLiteral("Select output in SI units or up to fifteen decimal places with small button at the "
                                 "top right of the results box."),
                  {},
                  {},
                  {}}});
    t.push_back({7,
                 QStringLiteral("Closing Windows"),
                 QStringLiteral("CLOSING WINDOWS"),
                 {QStringLiteral("Click over the PICTURE AREA to clear the calculations, graph and theory Windows."),
                  {},
                  {},
                  {}}});
    t.push_back({8,
                 QStringLiteral("Printing"),
                 QStringLiteral("PRINTING"),
                 {QStringLiteral("The Printing button on the toolbar prints a topic's graphics and text as one "
                                 "document, using the settings of your default printer."),
                  QStringLiteral("If the printed page is laid out wrongly, clear any documents waiting to print and "
                                 "reset the printer to its defaults by switching the computer off; a restart is not "
                                 "enough."),
                  QStringLiteral("The recommended way to a hard copy is the toolbar's copy button: then paste the "
                                 "picture, text, graph or calculations into any document (Paste Special, as a "
                                 "picture)."),
                  QStringLiteral("This enables printed pages to be customised with additional text, questions etc, "
                                 "for student handouts and presentations.")}});
    t.push_back({11,
                 QStringLiteral("Display Settings"),
                 QStringLiteral("DISPLAY SETTINGS"),
                 {QStringLiteral("For best screen presentation your Windows Display Settings should be set to 1024 ") +
                      vb::Chr(215) + QStringLiteral(" 768 or greater."),
                  QStringLiteral("Choose the highest colour palette available (High Colour, 16 bit) so that the "
                                 "pictures show correctly. It is set in the display settings of the Windows Control "
                                 "Panel."),
                  QStringLiteral("For correct positioning if graphics the Computer's theme should be set to "
                                 "'Windows Classic style'."),
                  {}}});
    t.push_back({12,
                 QStringLiteral("Overseas Users"),
                 QStringLiteral("OVERSEAS USERS"),
                 {QStringLiteral("In the very unlikely event that values are not presented correctly please check "
                                 "the keyboard and/or regional settings in the Windows Control Panel."),
                  QStringLiteral("Set these to English (British) or English (American)."),
                  {},
                  {}}});
    // Every name, address and number in the notice is fictitious.
    t.push_back({13,
                 QStringLiteral("Disclaimer"),
                 QStringLiteral("DISCLAIMER"),
                 {QStringLiteral("Voltarune V10 is published by Voltarune Example Software Ltd, 1 Sample Street, "
                                 "Exampleton, EX0 0XX.") +
                      lf + QStringLiteral("Telephone: 00000 000000   Fax: 00000 000001") + lf +
                      QStringLiteral("E-mail: info@voltarune.example   Web: www.voltarune.example") + lf + lf +
                      QStringLiteral("Voltarune Example Software Ltd accepts no responsibility or liability for any "
                                     "errors or omissions in the program content, or for the applications users make "
                                     "of it."),
                  {},
                  {},
                  {}}});
    return t;
}

}  // namespace

const std::vector<HelpText>& helpTexts() {
    static const std::vector<HelpText> texts = buildHelpTexts();
    return texts;
}

void InfoSubMenu_Click(int index) {
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
    TheoryWindow* theory = theoryWindow();
    for (const HelpText& h : helpTexts()) {
        if (h.index != index) continue;
        if (theory) theory->setCaption(h.windowCaption);
        TheoryText1 = h.paragraphs[0];
        TheoryText2 = h.paragraphs[1];
        TheoryText3 = h.paragraphs[2];
        TheoryText4 = h.paragraphs[3];
    }
    if (!theory) return;
    theory->bringToFront();
    showAndActivate(*theory);
}

}  // namespace shell
