#include "foundation/json_date_time.h"

#include "foundation/json_read.h"

namespace mh {

QDateTime readDateTime(const Json& object, const char* key) {
    const QString text = readString(object, key);
    const QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!value.isValid())
        throw DecodeError(key, "expected an ISO-8601 date-time");
    // An instant with an offset is held in UTC, so that equal instants encode alike; a text
    // without a zone stays local time.
    return value.timeSpec() == Qt::LocalTime ? value : value.toUTC();
}

QString dateTimeText(const QDateTime& value) {
    return value.toString(Qt::ISODateWithMs);
}

} // namespace mh
