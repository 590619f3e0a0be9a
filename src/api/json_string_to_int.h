#pragma once

#include "foundation/record.h"

#include <string>

namespace mh {

// An integer field that the backend sends either as a number or as its decimal text. Reading
// takes an integer, truncates a real toward zero and parses a text, where a text that is no
// decimal integer gives 0; null and every other type raise DecodeError. Writing gives the text.
struct JsonStringToInt {
    static qint64 fromJson(const Json& object, const char* key);
    static Json toJson(qint64 value);
};

} // namespace mh
