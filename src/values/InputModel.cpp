// The rules of value entry: what each key, typed character and multiplier does, and what OK hands over.
#include "values/InputModel.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/Arithmetic.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace values {

namespace {

int keyOfCaption(QChar c) {
    for (int k = 0; k < InputModel::kKeyCount; ++k)
        if (InputModel::keyCaption(k) == QString(c)) return k;
    return -1;
}

const QString kDesignCaption = QStringLiteral("Command1");

}  // namespace

bool isWholeNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

QString InputModel::keyCaption(int key) {
    if (key >= 0 && key <= 9) return QString(QChar('0' + key));
    if (key >= 10 && key <= 15) return QString(QChar('A' + key - 10));
    if (key == kPointKey) return QStringLiteral(".");
    if (key == kMinusKey) return QStringLiteral("-");
    if (key == kDeleteKey) return QStringLiteral("Delete");
    if (key >= 19 && key <= 23) return QString(QChar('G' + key - 19));
    if (key >= 24 && key < kKeyCount) return QString(QChar('L' + key - 24));
    return {};
}

void InputModel::open(const QString& frameCaption, const QString& kind) {
    entry_.clear();
    formatted_.clear();
    hint_.clear();
    EnableMultipliers(false);
    for (int k = 0; k < kKeyCount; ++k) keys_[size_t(k)] = k <= 9 || k == kPointKey || k == kMinusKey;
    multiplierCaptions_.fill(kDesignCaption);
    frameCaption_ = frameCaption;
    setHeading(kind);
    activate();
}

void InputModel::setHeading(const QString& kind) {
    heading_ = kind;
    kind_ = findInputKind(kind);
    multiplierVisible_.fill(true);
    if (!kind_) return;
    switch (kind_->buttons) {
        case MultiplierButtons::HiddenCleared:
            multiplierCaptions_.fill(QString());
            multiplierVisible_.fill(false);
            break;
        case MultiplierButtons::HiddenAsTheyAre:
            multiplierVisible_.fill(false);
            break;
        case MultiplierButtons::Captioned:
            for (int b = 0; b < kind_->buttonCount; ++b) multiplierCaptions_[size_t(b)] = kind_->captions[size_t(b)];
            for (int b = kind_->buttonCount; b < kMultipliers; ++b) multiplierVisible_[size_t(b)] = false;
            break;
    }
}

void InputModel::activate() {
    if (!kind_) return;
    hint_ = kind_->hint;
    if (kind_->keypadAll) keys_.fill(true);
    for (QChar c : kind_->keypadEnable)
        if (int k = keyOfCaption(c); k >= 0) keys_[size_t(k)] = true;
    for (QChar c : kind_->keypadDisable)
        if (int k = keyOfCaption(c); k >= 0) keys_[size_t(k)] = false;
}

bool InputModel::keyEnabled(int key) const {
    return key >= 0 && key < kKeyCount && keys_[size_t(key)];
}

bool InputModel::multiplierVisible(int button) const {
    return button >= 1 && button <= kMultipliers && multiplierVisible_[size_t(button - 1)];
}

QString InputModel::multiplierCaption(int button) const {
    if (button < 1 || button > kMultipliers) return {};
    return multiplierCaptions_[size_t(button - 1)];
}

bool InputModel::acceptsTyped(QChar c) const {
    return (kind_ ? kind_->keyboard : defaultKeyboardCharacters()).contains(c);
}

QChar InputModel::converted(QChar c) const {
    return kind_ && kind_->upperCaseLetters ? c.toUpper() : c;
}

InputModel::KeyOutcome InputModel::keyPress(QChar c) {
    if (c == QChar('\r')) return {KeyAction::Enter, {}};
    EnableMultipliers(true);
    if (c == QChar('\b')) return {KeyAction::Backspace, {}};
    if (!acceptsTyped(c)) return {KeyAction::Discard, {}};
    return {KeyAction::Insert, converted(c)};
}

QString InputModel::acceptEdit(const QString& before, const QString& after) const {
    const int shorter = int(std::min(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    QString kept;
    for (QChar c : inserted)
        if (acceptsTyped(c)) kept += converted(c);
    // A value a multiplier wrote in full may stay longer than the limit; inserted text may not make it longer.
    const int limit = std::max<int>(maxLength(), int(before.size()));
    if (prefix + suffix + int(kept.size()) > limit) kept.truncate(std::max(0, limit - prefix - suffix));
    return after.left(prefix) + kept + after.right(suffix);
}

void InputModel::entryEdited(const QString& text) {
    entry_ = text;
    reformat();
}

bool InputModel::typeText(const QString& text) {
    for (QChar c : text) {
        const KeyOutcome outcome = keyPress(c);
        QString after = entry_;
        switch (outcome.action) {
            case KeyAction::Enter:
                return true;
            case KeyAction::Discard:
                continue;
            case KeyAction::Backspace:
                if (after.isEmpty()) continue;
                after.chop(1);
                break;
            case KeyAction::Insert:
                if (after.size() >= maxLength()) continue;
                after += outcome.insert;
                break;
        }
        entryEdited(acceptEdit(entry_, after));
    }
    return false;
}

QString InputModel::formatEntry(double value, const QString& text, bool* ok) const {
    *ok = false;
    if (!kind_ || !kind_->format) return {};
    QString out;
    if (!vb::skip([&] { out = kind_->format(EntryValue{value, text}); })) return {};
    *ok = true;
    return out;
}

void InputModel::setFormattedFrom(double value, const QString& text) {
    bool ok = false;
    const QString f = formatEntry(value, text, &ok);
    if (ok) formatted_ = f;
}

void InputModel::reformat() {
    actual_ = vb::Val(entry_);
    if (kind_ && kind_->upperLimit) actual_ = std::min(actual_, *kind_->upperLimit);
    if (kind_ && kind_->lowerLimit) actual_ = std::max(actual_, *kind_->lowerLimit);
    base_ = actual_;
    if (entry_.trimmed().isEmpty()) {
        formatted_.clear();
        return;
    }
    // While the entry is not yet a number (a lone "." or "-", "1E") the last formatted value stays.
    if (kind_ && (kind_->textFormatter || isWholeNumber(entry_))) setFormattedFrom(actual_, entry_);
}

void InputModel::pressKey(int key) {
    if (!keyEnabled(key)) return;
    if (key != kDeleteKey) EnableMultipliers(true);
    keys_[kDeleteKey] = true;
    if (key == kDeleteKey) {
        entry_.chop(1);
    } else if (key == kMinusKey && !(kind_ && kind_->minusKeyAppends)) {
        // A sign change of the whole entry, not a character.
        double negated = -vb::Val(entry_);
        if (negated == 0) negated = 0;
        entry_ = PlainText(negated);
    } else if (entry_.size() < maxLength()) {
        entry_ += keyCaption(key);
    }
    reformat();
    if (entry_.isEmpty()) keys_[kDeleteKey] = false;
}

void InputModel::pressMultiplier(int button) {
    if (!multipliersEnabled_ || !multiplierVisible(button)) return;
    if (kind_ && kind_->buttons == MultiplierButtons::Captioned && button <= kind_->buttonCount) {
        // The product starts from the entered value each time, so pressing buttons in turn never compounds;
        // the energy kind's fractions compound on purpose.
        if (button == 1)
            actual_ = base_;
        else
            actual_ = (kind_->compounding ? actual_ : base_) * kind_->factors[size_t(button - 1)];
        setFormattedFrom(actual_, GeneralText(actual_));
    }
    entry_ = GeneralText(actual_);
}

bool withinEntryRange(double value) {
    return std::isfinite(value) && std::fabs(value) <= kLargestEntry;
}

InputModel::Acceptance InputModel::accept() const {
    Acceptance a;
    if (entry_.isEmpty()) return a;
    a.write = true;
    double value = vb::Val(entry_);
    QString entry = entry_;
    if (!kind_) {
        if (!withinEntryRange(value)) return {};
        a.entry = entry;
        a.label = entry;
        return a;
    }
    if (!kind_->zeroMessage.isEmpty() && value == 0) {
        a.message = kind_->zeroMessage + vb::Chr(10) + vb::Chr(10) + changingValuesNote();
        value = 1;
        entry = QStringLiteral("1");
    }
    if (kind_->upperLimit && value > *kind_->upperLimit) {
        value = *kind_->upperLimit;
        entry = GeneralText(value);
    }
    if (kind_->lowerLimit && value < *kind_->lowerLimit) {
        value = *kind_->lowerLimit;
        entry = GeneralText(value);
    }
    // A value beyond the entry range is refused here, once for every window, and the label keeps the value in use.
    if (!withinEntryRange(value) || !withinEntryRange(value * kind_->handOverScale)) return {};
    if (kind_->handOverScale != 1) entry = GeneralText(value * kind_->handOverScale);
    bool ok = false;
    const QString label = formatEntry(value, kind_->textFormatter ? entry_ : GeneralText(value), &ok);
    a.entry = entry;
    a.label = ok ? label : entry_;
    return a;
}

}  // namespace values
