// Random values around a default, the answer options with their wrong answers, and the verdicts.
#pragma once

#include "assessment/RandomSource.h"

#include <QString>
#include <array>
#include <optional>

namespace assessment {

// The options of one question as the window shows them.
struct AnswerOptions {
    // Caption of each option button, by its index.
    std::array<QString, 4> captions;
    // Which answer each option carries: 0 the correct one, 1 to 3 the wrong ones. An option the question does not
    // use keeps the entry it had.
    std::array<int, 4> optionAnswer{{0, 1, 2, 3}};
    // Only options 0 and 1 are used.
    bool twoOptions = false;
    // The quantity asked for; set once the options are set.
    std::optional<QString> label;

    // The option carrying the correct answer, or -1.
    int correctOption() const;
};

// Varies value between half and one and a half times itself (when newValues is set), writes its text by the
// kind, and makes value what the text shows, in the base unit. A kind outside the table keeps text as it came.
void RandomiseValue(RandomSource& random, const QString& kind, double& value, QString& text, bool newValues = true);

// Offers value among three wrong answers (two options: one) in a random order: writes the captions and
// optionAnswer, records label, and returns the correct answer's text in text. For "Rectangular." text carries the
// answer in ("real$+jimag") and value receives the parts; for "Logic." and "Adder." a non-zero value is True.
void SetAnswerOptions(RandomSource& random, const QString& kind, double& value, QString& text, const QString& label,
                      AnswerOptions& options);

// A number in standard form, m × 10ⁿ with 1 ≤ |m| < 10, m to the significant figures given and n in superscript
// digits (4.3421 × 10⁷, 2.5 × 10⁻³); 0 and a value that is not a number read as plain text.
QString standardFormText(double value, int significant);
// The value such a text shows: value rounded to the significant figures given.
double standardFormValue(double value, int significant);
// A result as the standard-form questions give it: from a million up and below 0.01 in standard form to five
// significant figures, where two decimal places would show figures double precision does not hold or none at all;
// between them with two decimal places.
QString standardFormAnswerText(double value);

// "1" or "0", even chances.
QString RandomBit(RandomSource& random);

// The row of wrong-answer signs: bit 0, 1, 2 of the row give the plus sign to wrong answer 1, 2, 3.
std::array<double, 4> answerValues(double value, int row);

// The verdict of an option's answer number; none for a number outside 0 to 3.
std::optional<QString> AnswerVerdict(int answer, bool twoOptions);

}  // namespace assessment
