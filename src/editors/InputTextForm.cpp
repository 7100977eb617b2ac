// The program-line entry window: its keys append to the end of the line, whatever the cursor; OK hands it over.
#include "editors/InputTextForm.h"

#include "editors/ProgrammingKit.h"
#include "platform/forms/MsgBox.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"

#include <QApplication>
#include <array>

namespace editors {

namespace {

struct Key {
    const char* caption;
    const char* appends;  // null: the delete key
};

// By key index.
const std::array<Key, 51> kKeys = {{
    {"0", "0"},   {"1", "1"}, {"2", "2"},   {"3", "3"},   {"4", "4"},          {"5", "5"},     {"6", "6"},
    {"7", "7"},   {"8", "8"}, {"9", "9"},   {"A", "A"},   {"B", "B"},          {"C", "C"},     {"D", "D"},
    {"E", "E"},   {"F", "F"}, {".", "."},   {"-", "-"},   {"Delete", nullptr}, {"G", "G"},     {"H", "H"},
    {"I", "I"},   {"J", "J"}, {"K", "K"},   {"L", "L"},   {"M", "M"},          {"N", "N"},     {"O", "O"},
    {"P", "P"},   {"Q", "Q"}, {"R", "R"},   {"S", "S"},   {"T", "T"},          {"U", "U"},     {"V", "V"},
    {"W", "W"},   {"X", "X"}, {"Y", "Y"},   {"Z", "Z"},   {",", ", "},         {"Space", " "}, {">", ">"},
    {"<", "<"},   {"(", "("}, {"=", " = "}, {"+", " + "}, {"&&", " & "},       {"*", " * "},   {"/", " / "},
    {"\"", "\""}, {")", ")"},
}};

// The three rows of keys, left to right.
const std::array<std::vector<int>, 3> kRows = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 39, 41, 42, 49, 44, 48},
    {10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27, 18, 46},
    {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 45, 47, 43, 50},
}};

constexpr int kKeySize = 255;
constexpr int kKeyGap = 15;
constexpr int kFirstKeyTop = 900;

int keyWidth(int index) {
    return index == 18 ? 615 : index == 40 ? 975 : kKeySize;
}

}  // namespace

InputTextForm::InputTextForm() : forms::Form(QStringLiteral("InputTextForm"), forms::FormKind::Tool, 6630, 4800) {
    setCaption(QStringLiteral("Program line entry."));
}

void InputTextForm::createControls(QWidget* client) {
    Input_Value_Box = new QGroupBox(client);
    Input_Value_Box->setObjectName(QStringLiteral("Input_Value_Box"));
    placeTwips(Input_Value_Box, 120, 60, 6375, 1890);
    Message = new QLabel(client);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setWordWrap(true);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Message, 240, 360, 5895, 495);

    Digits.assign(kKeys.size(), nullptr);
    QFont keyFont(picture::mappedFontFamily(QStringLiteral("MS Sans Serif")));
    keyFont.setPointSizeF(7);
    for (size_t row = 0; row < kRows.size(); ++row) {
        int left = 240;
        for (int index : kRows[row]) {
            auto* key = new QPushButton(client);
            key->setFont(keyFont);
            // A click adds to the line and leaves the keyboard in it.
            key->setFocusPolicy(Qt::TabFocus);
            key->setObjectName(forms::arrayName(QStringLiteral("Digits"), index));
            placeTwips(key, left, kFirstKeyTop + int(row) * (kKeySize + 45), keyWidth(index), kKeySize);
            connect(key, &QPushButton::clicked, this, [this, index] { vb::guarded([&] { Digits_Click(index); }); });
            Digits[size_t(index)] = key;
            left += keyWidth(index) + kKeyGap;
        }
    }

    InputValue = new QLineEdit(client);
    InputValue->setObjectName(QStringLiteral("InputValue"));
    InputValue->setStyleSheet(QStringLiteral("background: white"));
    placeTwips(InputValue, 120, 2040, 5175, 375);
    connect(InputValue, &QLineEdit::returnPressed, this, [this] { vb::guarded([&] { OK_Click(); }); });
    Check1 = new QCheckBox(QStringLiteral("Lower Case"), client);
    Check1->setObjectName(QStringLiteral("Check1"));
    placeTwips(Check1, 120, 2520, 1335, 375);
    OK = new QPushButton(QStringLiteral("OK"), client);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    placeTwips(OK, 3840, 2520, 1215, 375);
    connect(OK, &QPushButton::clicked, this, [this] { vb::guarded([&] { OK_Click(); }); });
    Cancel = new QPushButton(QStringLiteral("Cancel"), client);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    placeTwips(Cancel, 5160, 2520, 1215, 375);
    connect(Cancel, &QPushButton::clicked, this, [this] { vb::guarded([&] { Cancel_Click(); }); });
    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Label1, 120, 3240, 5295, 975);
}

void InputTextForm::Form_Load() {
    closing_ = false;
    InputValue->clear();
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (Digits[i]) Digits[i]->setText(QString::fromLatin1(kKeys[i].caption));
}

void InputTextForm::Form_Activate() {
    bringToFront();
}

// Clicking into any other window ends the entry without handing anything over; its own unloading, which takes the
// activation away too, is not such a click.
void InputTextForm::Form_Deactivate() {
    if (closing_ || forms::msgBoxShowing()) return;
    unload();
}

void InputTextForm::Form_Unload() {
    closing_ = true;
}

void InputTextForm::Digits_Click(int index) {
    if (!InputValue || index < 0 || index >= int(kKeys.size())) return;
    const Key& key = kKeys[size_t(index)];
    QString line = InputValue->text();
    if (!key.appends) {
        line.chop(1);
    } else {
        QString text = QString::fromLatin1(key.appends);
        if (Check1 && Check1->isChecked()) text = text.toLower();
        line += text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    InputValue->setText(line);
}

void InputTextForm::OK_Click() {
    AcceptLine();
}

void InputTextForm::Cancel_Click() {
    QApplication::restoreOverrideCursor();
    unload();
}

void InputTextForm::AcceptLine() {
    const QString line = InputValue ? InputValue->text() : QString();
    if (!line.isEmpty() && handOver) {
        WaitCursor wait;
        handOver(line);
    }
    unload();
}

}  // namespace editors
