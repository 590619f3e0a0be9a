/*
 * Gives basic field values their text inside a record; strings are neither quoted nor escaped.
 */
#include "foundation/record.h"

namespace mh {

QString fieldText(const QString& value) {
    return value;
}
QString fieldText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
QString fieldText(qint64 value) {
    return QString::number(value);
}
QString fieldText(int value) {
    return QString::number(value);
}
// QString::number keeps six significant digits by default: 0.12345678 gives "0.123457".
QString fieldText(double value) {
    return QString::number(value);
}
QString fieldText(const Json& value) {
    return QString::fromStdString(value.dump());
}

} // namespace mh
