#pragma once

// Strict readers for decoding wire records. Each one throws DecodeError naming the key when the
// value is missing or has the wrong JSON type, so that a record's fromJson is one reader call per
// field.

#include "foundation/record.h"

#include <QString>

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace mh {

class DecodeError : public std::exception {
public:
    // path names the key, or the chain of keys and list indices down to it.
    DecodeError(std::string path, std::string problem);

    const char* what() const noexcept override { return m_text.c_str(); }
    const std::string& path() const { return m_path; }

    // The same error seen from one level up: "outer.path" or "outer[3].path".
    DecodeError within(const std::string& outer) const;

private:
    std::string m_path;
    std::string m_problem;
    std::string m_text;
};

// The member key of object; throws when object is not an object or key is missing.
const Json& readMember(const Json& object, const char* key);

QString readString(const Json& object, const char* key);
qint64 readInt(const Json& object, const char* key);
bool readBool(const Json& object, const char* key);
const Json& readObject(const Json& object, const char* key);
std::vector<QString> readStringList(const Json& object, const char* key);

// Optional keys: missing or null gives the fallback (or none).
QString readOptionalString(const Json& object, const char* key, const QString& fallback = {});
std::optional<QString> readNullableString(const Json& object, const char* key);
qint64 readOptionalInt(const Json& object, const char* key, qint64 fallback = 0);
std::optional<qint64> readNullableInt(const Json& object, const char* key);
bool readOptionalBool(const Json& object, const char* key, bool fallback = false);
std::optional<bool> readNullableBool(const Json& object, const char* key);
std::optional<Json> readNullableObject(const Json& object, const char* key);

namespace detail {
void requireArray(const Json& value, const std::string& name);
}

// Decodes every element of array with T::fromJson, all or nothing; name is used in the error.
// An array handed over as an rvalue is freed element by element as it is decoded, so that a long
// reply is not held whole twice, as JSON and as records.
template <typename T, typename Array>
requires std::same_as<std::remove_cvref_t<Array>, Json> std::vector<T>
decodeList(Array&& array, const std::string& name) {
    detail::requireArray(array, name);
    std::vector<T> records;
    records.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        try {
            records.push_back(T::fromJson(array[i]));
        } catch (const DecodeError& error) {
            throw error.within(name + '[' + std::to_string(i) + ']');
        }
        if constexpr (!std::is_lvalue_reference_v<Array> && !std::is_const_v<Array>)
            array[i] = nullptr;
    }
    return records;
}

template <typename T> std::vector<T> readList(const Json& object, const char* key) {
    return decodeList<T>(readMember(object, key), key);
}

} // namespace mh
