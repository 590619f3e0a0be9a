/*
 * Reads an integer from several JSON forms by testing the value's type in turn; a number out of
 * range raises DecodeError, whereas a text out of range gives 0.
 */
#include "api/json_string_to_int.h"

#include "foundation/json_read.h"

#include <QString>

#include <cmath>
#include <limits>

namespace mh {

qint64 JsonStringToInt::fromJson(const Json& object, const char* key) {
    const Json& value = readMember(object, key);
    if (value.is_string()) {
        bool ok = false;
        const qint64 parsed =
            QString::fromStdString(value.get_ref<const std::string&>()).toLongLong(&ok, 10);
        return ok ? parsed : 0;
    }
    // Must come before the integer test, which also accepts unsigned values: 9223372036854775808
    // would otherwise turn negative in the conversion.
    if (value.is_number_unsigned() &&
        value.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        throw DecodeError(key, "integer out of range");
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        // 2.9 gives 2 and -2.9 gives -2. The range test is negated so that NaN, which fails every
        // comparison, is refused too.
        const double truncated = std::trunc(value.get<double>());
        // 2^63 itself does not fit; the lower bound -2^63 does.
        if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
            throw DecodeError(key, "integer out of range");
        return qint64(truncated);
    }
    throw DecodeError(key, "expected a number or a text");
}

Json JsonStringToInt::toJson(qint64 value) {
    return std::to_string(value);
}

} // namespace mh
