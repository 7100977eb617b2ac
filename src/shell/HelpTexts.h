// The help texts of the Window menu's "Additional Information" submenu, shown in the theory window.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace shell {

struct HelpText {
    int index;  // the item's index in the submenu
    QString menuCaption;
    QString windowCaption;
    std::array<QString, 4> paragraphs;  // empty where the item has fewer
};

// The ten items, in menu order.
const std::vector<HelpText>& helpTexts();

// Fills the four theory paragraphs and the theory window's caption for the item, then shows the theory window.
// An index without an item clears the paragraphs and shows the window as it was captioned.
void InfoSubMenu_Click(int index);

}  // namespace shell
