// The rules of the data handling window's order form: which keys each field takes, and the delivery-date check.
#pragma once

#include <QDate>
#include <QString>

namespace topics::computing {

// The order form's fields, in tab order.
enum OrderField : int { kNameField, kAddressField, kTelephoneField, kProductCodeField, kDeliveryDateField };
inline constexpr int kOrderFields = 5;

// The message for a key code the field refuses; empty when the field takes it.
QString refusedKeyMessage(int field, int keyAscii);
// The character the form echoes for a key: the one the keyboard typed (typed), which the one-byte key code stands
// for as "?" when it has no code of its own; the code's character when nothing typed it (Backspace, Enter).
QString typedCharacter(int keyAscii, const QString& typed);

// A typed date read as day/month/year, or as month/day/year when that is no real date (both orders are offered);
// an invalid date when neither is. The parts are whole numbers with a four-digit year.
QDate readDate(const QString& text);
// The fixed form every date of the form is written in: dd/mm/yyyy.
QString dateText(const QDate& date);
// The earliest delivery date the form accepts: three days from today.
QDate earliestDelivery(const QDate& today);
// The message for a delivery-date text that is no date or too soon; empty when it is accepted.
QString deliveryDateMessage(const QString& text, const QDate& today);

}  // namespace topics::computing
