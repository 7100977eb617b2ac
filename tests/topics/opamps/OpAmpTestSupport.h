// Opening op-amp pages through the contents, entering values as the user does, reading what a picture holds.
#pragma once

#include <QtTest>

#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"

#include <QStringList>

namespace opamptest {

using pagecheck::openPage;
using pagecheck::shownValueButtons;
using pagecheck::texts;

inline bool enter(shell::TopicWindow* w, int index, const QString& value) {
    return pagecheck::typeValue(w, index, value);
}

}  // namespace opamptest
