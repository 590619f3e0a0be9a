#pragma once

// How holder values reach QML. Records are gadgets and their lists sequences, so a value goes
// over as it is and QML reads its typed fields; an absent optional is undefined.

#include <QVariant>

#include <optional>

namespace mh {

template <typename T> QVariant toVariant(const T& value) {
    return QVariant::fromValue(value);
}

template <typename T> QVariant toVariant(const std::optional<T>& value) {
    return value ? toVariant(*value) : QVariant();
}

} // namespace mh
