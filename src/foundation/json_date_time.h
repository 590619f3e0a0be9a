#pragma once

// Date-time fields of wire records: ISO-8601 texts on the wire, QDateTime in the records.

#include "foundation/record.h"

#include <QDateTime>
#include <QString>

namespace mh {

// A required ISO-8601 text ("2024-03-01T09:30:00Z", with or without milliseconds and offset),
// held in UTC when it names a zone; a missing key, another JSON type or a text that is no valid
// date-time raises DecodeError.
QDateTime readDateTime(const Json& object, const char* key);

// The ISO-8601 form with milliseconds: "2024-03-01T09:30:00.000Z".
QString dateTimeText(const QDateTime& value);
inline Json jsonOf(const QDateTime& value) {
    return dateTimeText(value).toStdString();
}

} // namespace mh
