// What a question generator works with: the random source, the two pictures, the values kept between questions,
// and the question it builds (title, text, options, the answer's text).
#pragma once

#include "assessment/Answers.h"
#include "assessment/RandomSource.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace picture {
class PictureBox;
}

namespace assessment {

// Values of the window that outlive one question: the shared resistance and length, and the levels the NOT-gate
// and flip-flop questions carry on from one question to the next.
struct KeptValues {
    double resistance = 0;
    double length = 0;
    bool notGateLevel = false;
    bool flipFlopLevel = false;
};

struct Question {
    // ":   " followed by the subject's title; empty until the generator sets it.
    QString QuestionTitle;
    // The question text (Label1).
    QString text;
    AnswerOptions options;
    // The correct answer's text, as SetAnswerOptions returned it.
    QString answerText;
    // Each varied value as the question uses it, in the order varied.
    std::vector<double> varied;
};

class Asking {
public:
    Asking(RandomSource& random, picture::PictureBox* picture, picture::PictureBox* calcbox, KeptValues& kept)
        : random(random), picture(picture), calcbox(calcbox), kept(kept) {}

    RandomSource& random;
    picture::PictureBox* picture;  // the question diagram, current while the generator starts
    picture::PictureBox* calcbox;  // the worked solution
    KeptValues& kept;
    bool NewValues = true;
    Question question;

    // The generator's steps. Each skips on failure, as every statement of a generator does.
    void title(const QString& title);
    // Varies value by its kind (when NewValues is set) and returns its text; a failure leaves both as they were.
    QString vary(const char* kind, double& value);
    // Hands the answer to SetAnswerOptions and returns its text.
    QString answer(const char* kind, double value, const QString& label);
    // As answer, with the answer's text coming in (the "Rectangular." kind) and going out through text.
    void answer(const char* kind, double& value, QString& text, const QString& label);
    // Records the values a question settles for when it gives up drawing, as if they had been varied.
    void settle(std::initializer_list<double> values) { question.varied.insert(question.varied.end(), values); }
    void ask(const QString& text) { question.text = text; }
    // The worked solution's picture becomes current and is cleared.
    void beginSolution();
    // The question picture becomes current again (a diagram drawn after the worked solution).
    void backToPicture();
};

using Generator = void (*)(Asking&);

}  // namespace assessment
