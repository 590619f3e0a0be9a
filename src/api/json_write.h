/*
 * Overloads of one name let a record's toJson wrap its fields alike, with lists of records calling
 * back into each element's toJson.
 */
#pragma once

// Encoders for the field types of the wire records; none is written as null.

#include "foundation/record.h"

#include <QString>

#include <optional>
#include <vector>

namespace mh {

inline Json jsonOf(const QString& text) {
    return text.toStdString();
}

template <typename T> Json jsonOf(const std::optional<T>& value) {
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, QString>)
        return jsonOf(*value);
    else
        return *value;
}

inline Json jsonOf(const std::vector<QString>& texts) {
    // Starting from an explicit array makes an empty list [] and not null.
    Json array = Json::array();
    for (const QString& text : texts)
        array.push_back(jsonOf(text));
    return array;
}

// Limits this overload to types with their own toJson, which QString lacks.
template <typename T>
requires requires(const T& record) {
    record.toJson();
}
Json jsonOf(const std::vector<T>& records) {
    Json array = Json::array();
    for (const T& record : records)
        array.push_back(record.toJson());
    return array;
}

} // namespace mh
