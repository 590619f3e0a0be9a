#pragma once

// How records reach QML: each becomes a QVariantMap (or list) in one overload of toVariant.

#include "foundation/record.h"
#include "host/module_keys.h"
#include "host/usage_data.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace mh {

inline QVariant toVariant(const QString& v) {
    return v;
}
inline QVariant toVariant(bool v) {
    return v;
}
inline QVariant toVariant(int v) {
    return v;
}
inline QVariant toVariant(qint64 v) {
    return QVariant::fromValue(v);
}
inline QVariant toVariant(double v) {
    return v;
}
inline QVariant toVariant(const QStringList& v) {
    return v;
}

template <typename T> QVariant toVariant(const std::optional<T>& v) {
    return v ? toVariant(*v) : QVariant();
}

template <typename T> QVariant toVariant(const std::vector<T>& values) {
    QVariantList list;
    list.reserve(qsizetype(values.size()));
    for (const auto& v : values)
        list << toVariant(v);
    return list;
}

QVariant toVariant(const UsageData& usage);

} // namespace mh
