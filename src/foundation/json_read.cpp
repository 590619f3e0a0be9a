/*
 * Decodes single members of a JSON object. Lookup and type check are separate steps: findMember or
 * presentMember fetches the value, stringValue, intValue or boolValue checks and converts it, and
 * most public readers pair one of each. The typed required readers reject null as a wrong type,
 * while the optional ones take it as absent; a present value of another type throws in both.
 * Errors gain their outer path through within() on the way up.
 */
#include "foundation/json_read.h"

#include <limits>

namespace mh {

// The text is joined from the members because the parameters have been moved from by then; this
// needs m_path and m_problem to be declared before m_text.
DecodeError::DecodeError(std::string path, std::string problem)
    : m_path(std::move(path))
    , m_problem(std::move(problem))
    , m_text(m_path + ": " + m_problem) {}

DecodeError DecodeError::within(const std::string& outer) const {
    // An index follows its list without a dot: "[2]" within "items" gives "items[2]", while "name"
    // within "items[2]" gives "items[2].name".
    const bool index = !m_path.empty() && m_path.front() == '[';
    return DecodeError(outer + (index ? "" : ".") + m_path, m_problem);
}

namespace {

const Json* findMember(const Json& object, const char* key) {
    if (!object.is_object())
        throw DecodeError(key, "the enclosing value is not an object");
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Present and not null: the optional readers treat both alike.
const Json* presentMember(const Json& object, const char* key) {
    const Json* value = findMember(object, key);
    return value && !value->is_null() ? value : nullptr;
}

QString stringValue(const Json& value, const std::string& name) {
    if (!value.is_string())
        throw DecodeError(name, "expected a string");
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// JSON integers only: 1.0 is a real, and an unsigned value past qint64 does not fit.
qint64 intValue(const Json& value, const std::string& name) {
    // Tested before the conversion, which would not keep the value: 9223372036854775808 is one
    // past the qint64 maximum and is refused here.
    if (value.is_number_unsigned() &&
        value.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        throw DecodeError(name, "integer out of range");
    if (!value.is_number_integer())
        throw DecodeError(name, "expected an integer");
    return value.get<qint64>();
}

bool boolValue(const Json& value, const std::string& name) {
    if (!value.is_boolean())
        throw DecodeError(name, "expected a boolean");
    return value.get<bool>();
}

} // namespace

namespace detail {
void requireArray(const Json& value, const std::string& name) {
    if (!value.is_array())
        throw DecodeError(name, "expected an array");
}
} // namespace detail

// The result refers into object, so object must outlive it and stay unchanged meanwhile. A null
// member counts as present and is returned.
const Json& readMember(const Json& object, const char* key) {
    const Json* value = findMember(object, key);
    if (!value)
        throw DecodeError(key, "missing");
    return *value;
}

QString readString(const Json& object, const char* key) {
    return stringValue(readMember(object, key), key);
}

qint64 readInt(const Json& object, const char* key) {
    return intValue(readMember(object, key), key);
}

bool readBool(const Json& object, const char* key) {
    return boolValue(readMember(object, key), key);
}

const Json& readObject(const Json& object, const char* key) {
    const Json& value = readMember(object, key);
    if (!value.is_object())
        throw DecodeError(key, "expected an object");
    return value;
}

std::vector<QString> readStringList(const Json& object, const char* key) {
    const Json& array = readMember(object, key);
    detail::requireArray(array, key);
    std::vector<QString> texts;
    texts.reserve(array.size());
    // Errors carry the position counted from zero, so a number as the third entry of "tags" is
    // reported as "tags[2]".
    for (size_t i = 0; i < array.size(); ++i)
        texts.push_back(stringValue(array[i], std::string(key) + '[' + std::to_string(i) + ']'));
    return texts;
}

QString readOptionalString(const Json& object, const char* key, const QString& fallback) {
    const Json* value = presentMember(object, key);
    return value ? stringValue(*value, key) : fallback;
}

// Keeps absent apart from empty: null gives no value, "" gives an empty text.
std::optional<QString> readNullableString(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    return value ? std::optional(stringValue(*value, key)) : std::nullopt;
}

qint64 readOptionalInt(const Json& object, const char* key, qint64 fallback) {
    const Json* value = presentMember(object, key);
    return value ? intValue(*value, key) : fallback;
}

std::optional<qint64> readNullableInt(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    return value ? std::optional(intValue(*value, key)) : std::nullopt;
}

bool readOptionalBool(const Json& object, const char* key, bool fallback) {
    const Json* value = presentMember(object, key);
    return value ? boolValue(*value, key) : fallback;
}

std::optional<bool> readNullableBool(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    return value ? std::optional(boolValue(*value, key)) : std::nullopt;
}

std::optional<Json> readNullableObject(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    if (value && !value->is_object())
        throw DecodeError(key, "expected an object");
    // The object is copied out, so unlike the reference from readObject the result does not depend
    // on the lifetime of its source.
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace mh
