// The 94 subjects: each subject's generator and the settings the engine makes for it, and the building of one
// question on the two pictures.
#pragma once

#include "assessment/Asking.h"

namespace assessment {

constexpr int kSubjectCount = 94;
constexpr double kDefaultYScale = 1.28;

struct Subject {
    Generator ask = nullptr;        // none yet: the window is reset and no question is shown
    double yScale = kDefaultYScale;  // YScale while the question is drawn
    bool note = true;               // the closing note under the worked solution
};

// The subject's entry; a number outside 0 to 93 gives an entry without a generator.
Subject subject(int number);

// The closing note under most worked solutions.
QString roundingNote();

// Builds the question of the subject: YScale and ZoomStep for the question, the generator on the question picture
// (its failures skipped), then the closing note on the worked solution; ZoomStep comes back afterwards and the
// question picture is current again. YScale stays at the subject's value.
void askSubject(int number, Asking& a);

}  // namespace assessment
