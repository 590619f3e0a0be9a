/*
 * Reads lists out of a JSON object. The optional forms test for presence first and then hand over
 * to the strict reader, so a value that is there but has the wrong type still throws. Integer
 * lists are checked element by element, and the first bad one fails the whole list.
 */
#include "foundation/json_composite_read.h"

#include <limits>

namespace mh {

bool detail::presentAndNotNull(const Json& object, const char* key) {
    if (!object.is_object())
        throw DecodeError(key, "the enclosing value is not an object");
    const auto found = object.find(key);
    return found != object.end() && !found->is_null();
}

std::vector<QString> readOptionalStringList(const Json& object, const char* key) {
    return detail::presentAndNotNull(object, key) ? readStringList(object, key)
                                                  : std::vector<QString>{};
}

std::vector<qint64> readIntList(const Json& object, const char* key) {
    const Json& array = readMember(object, key);
    detail::requireArray(array, key);
    std::vector<qint64> values;
    values.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        const Json& value = array[i];
        // Unsigned values count as integers too, so they are also held against the qint64 maximum:
        // 9223372036854775807 fits, 9223372036854775808 does not, and 1.0 fails as a real.
        const bool fits = value.is_number_integer() &&
                          !(value.is_number_unsigned() &&
                            value.get<quint64>() > quint64(std::numeric_limits<qint64>::max()));
        if (!fits)
            throw DecodeError(std::string(key) + '[' + std::to_string(i) + ']',
                              "expected an integer");
        values.push_back(value.get<qint64>());
    }
    return values;
}

std::vector<qint64> readOptionalIntList(const Json& object, const char* key) {
    return detail::presentAndNotNull(object, key) ? readIntList(object, key)
                                                  : std::vector<qint64>{};
}

} // namespace mh
