// The generator's steps over the random values, the answer options and the pictures.
#include "assessment/Asking.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"

namespace assessment {

void Asking::title(const QString& title) {
    question.QuestionTitle = QStringLiteral(":   ") + title;
}

QString Asking::vary(const char* kind, double& value) {
    double v = value;
    QString text;
    if (vb::skip([&] { RandomiseValue(random, QString::fromUtf8(kind), v, text, NewValues); })) value = v;
    question.varied.push_back(value);
    return text;
}

QString Asking::answer(const char* kind, double value, const QString& label) {
    QString text;
    answer(kind, value, text, label);
    return text;
}

void Asking::answer(const char* kind, double& value, QString& text, const QString& label) {
    vb::skip([&] { SetAnswerOptions(random, QString::fromUtf8(kind), value, text, label, question.options); });
    question.answerText = text;
}

void Asking::beginSolution() {
    vb::skip([&] {
        drawing::CurrentPicture = calcbox;
        drawing::picture().Cls();
    });
}

void Asking::backToPicture() {
    drawing::CurrentPicture = picture;
}

}  // namespace assessment
