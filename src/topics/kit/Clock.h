// Today's date as the windows read it: the machine's clock, unless a test has set the day.
#pragma once

#include <QDate>

namespace topics::kit {

QDate today();
// Sets the day today() gives; an invalid date goes back to the machine's clock.
void setToday(const QDate& day);

}  // namespace topics::kit
