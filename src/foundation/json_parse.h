#pragma once

// The one way text from outside (backend replies, host lines, settings, request bodies) becomes
// JSON. Copying, comparing and converting a JSON value recurse once per level, so a value nested
// deeply enough overflows the stack; such text is refused before it is parsed.

#include "foundation/json_read.h"
#include "foundation/record.h"

#include <string>
#include <string_view>

namespace mh {

// Arrays and objects may nest this deep; the module's own data needs a handful of levels.
inline constexpr int maxJsonDepth = 64;

// Whether text opens no more than maxJsonDepth arrays and objects inside each other. Linear and
// aware of strings; says nothing about whether the text is valid JSON.
bool withinJsonDepth(std::string_view text);

// The JSON value of text. Throws DecodeError naming name when the text is not JSON or nests
// deeper than maxJsonDepth; the error holds none of the text, which may be secret.
Json parseJson(std::string_view text, const std::string& name);

} // namespace mh
