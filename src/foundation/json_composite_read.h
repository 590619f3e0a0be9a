#pragma once

// Readers for composite fields beyond those of json_read.h: nested records, lists that may be
// left out, and lists of integers. They throw DecodeError naming the path down to the bad value,
// like the others.

#include "foundation/json_read.h"

#include <vector>

namespace mh {

// Missing or null gives an empty list.
std::vector<QString> readOptionalStringList(const Json& object, const char* key);

// JSON integers only, as readInt.
std::vector<qint64> readIntList(const Json& object, const char* key);
std::vector<qint64> readOptionalIntList(const Json& object, const char* key);

namespace detail {
bool presentAndNotNull(const Json& object, const char* key);
}

// Missing or null gives an empty list; otherwise as readList.
template <typename T> std::vector<T> readOptionalList(const Json& object, const char* key) {
    if (!detail::presentAndNotNull(object, key))
        return {};
    return readList<T>(object, key);
}

// The member key decoded with T::fromJson; an error inside it names "key.inner".
template <typename T> T readRecord(const Json& object, const char* key) {
    const Json& value = readObject(object, key);
    try {
        return T::fromJson(value);
    } catch (const DecodeError& error) {
        throw error.within(key);
    }
}

} // namespace mh
