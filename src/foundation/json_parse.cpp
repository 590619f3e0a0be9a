/*
 * Counts brackets in the raw text and parses only if the count stays within the limit; either
 * failure leaves as a DecodeError under the caller's name.
 */
#include "foundation/json_parse.h"

namespace mh {

bool withinJsonDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over whatever it is, so an escaped quote
            // does not end the string and an escaped backslash does not hide the closing quote.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxJsonDepth)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

Json parseJson(std::string_view text, const std::string& name) {
    if (!withinJsonDepth(text))
        throw DecodeError(name, "nested deeper than " + std::to_string(maxJsonDepth) + " levels");
    // With exceptions switched off, a syntax error comes back as a discarded value.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        throw DecodeError(name, "expected a JSON text");
    return value;
}

} // namespace mh
