// The shape shared by the calculators with options, for every file of descriptions.
#pragma once

#include "toolbox/Calculator.h"

namespace toolbox {

// Picture frame, option frame, test line, results and values.
struct Layout {
    bool tall = false;  // Ohm's law shape: lower picture frame, panels 120 twips higher
    int frame1Width = 5295;
    QString optionFrame;
    int optionFrameLeft = 5520, optionFrameWidth = 2415;
    int optionLeft = 240, optionTop = 360, optionStep = 480, optionWidth = 1455, optionHeight = 375;
    int testButtonLeft = 6600, testButtonWidth = 1095;
    int results = 1;
    int resultsWidth = 3495, captionWidth = 2895, valueWidth = 3255, formattingLeft = 3120;
    int lowerHeight = 1335;
    int rows = 2;
    int valuesLeft = 3720, valuesWidth = 4215;
    int buttonLeft = 240, buttonWidth = 1695, labelLeft = 2160, labelWidth = 1815;
};

// The controls of that shape for the options.
std::vector<Place> layout(const Layout& l, const std::vector<Option>& options);
// The description with the shape's controls, value buttons and result rows.
Description withOptions(Description d, const Layout& l);

}  // namespace toolbox
