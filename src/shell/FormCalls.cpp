// Late-bound calls into topic windows, calculators and the other windows.
#include "shell/FormCalls.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/ToolboxForm.h"
#include "shell/TopicWindow.h"

#include <QMetaObject>

namespace shell {

namespace {

forms::Form& required(forms::Form* form) {
    if (!form) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("no current window"));
    return *form;
}

void invokeByName(forms::Form& form, const char* procedure) {
    const QByteArray signature = QByteArray(procedure) + "()";
    if (form.metaObject()->indexOfMethod(signature.constData()) < 0 ||
        !QMetaObject::invokeMethod(&form, procedure, Qt::DirectConnection))
        vb::raise(vb::ErrorCode::InvalidCall,
                  QStringLiteral("%1 has no %2").arg(form.name(), QLatin1String(procedure)));
}

}  // namespace

void callProc1(forms::Form* form) {
    forms::Form& f = required(form);
    if (auto* topic = dynamic_cast<TopicWindow*>(&f)) return topic->Proc_1();
    if (auto* calc = dynamic_cast<ToolboxForm*>(&f)) return calc->Proc_1();
    invokeByName(f, "Proc_1");
}

void callResults(forms::Form* form) {
    forms::Form& f = required(form);
    if (auto* topic = dynamic_cast<TopicWindow*>(&f)) return topic->results();
    invokeByName(f, "results");
}

void callTheoryButton(forms::Form* form) {
    forms::Form& f = required(form);
    if (auto* topic = dynamic_cast<TopicWindow*>(&f)) return topic->TheoryButton();
    invokeByName(f, "TheoryButton");
}

picture::PictureBox& pictureOf(forms::Form* form) {
    forms::Form& f = required(form);
    picture::PictureBox* pic = nullptr;
    if (auto* topic = dynamic_cast<TopicWindow*>(&f))
        pic = topic->Picture1;
    else if (auto* calc = dynamic_cast<ToolboxForm*>(&f))
        pic = calc->Picture1;
    else
        pic = f.control<picture::PictureBox>(QStringLiteral("Picture1"));
    if (!pic) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("%1 has no Picture1").arg(f.name()));
    return *pic;
}

picture::PictureBox& calcboxOf(forms::Form* form) {
    forms::Form& f = required(form);
    picture::PictureBox* box = nullptr;
    if (auto* topic = dynamic_cast<TopicWindow*>(&f))
        box = topic->Calcbox;
    else
        box = f.control<picture::PictureBox>(QStringLiteral("Calcbox"));
    if (!box) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("%1 has no Calcbox").arg(f.name()));
    return *box;
}

int storedPageOf(forms::Form* form) {
    auto* topic = dynamic_cast<TopicWindow*>(&required(form));
    if (!topic) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("not a topic window"));
    return TopicPage(topic->topicNumber());
}

}  // namespace shell
