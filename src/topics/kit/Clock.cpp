// Today's date as the windows read it.
#include "topics/kit/Clock.h"

namespace topics::kit {

namespace {
QDate setDay;
}

QDate today() {
    return setDay.isValid() ? setDay : QDate::currentDate();
}

void setToday(const QDate& day) {
    setDay = day;
}

}  // namespace topics::kit
