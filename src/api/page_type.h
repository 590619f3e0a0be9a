#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace mh {

// A namespace of its own gives the enumeration a meta-object, so that QML compares it by name
// (PageType.Value.assessment).
namespace PageTypeEnum {
Q_NAMESPACE

// What a relief page shows.
enum class Value { assessment, prescription, infographic };
Q_ENUM_NS(Value)

inline size_t qHash(Value type, size_t seed = 0) noexcept {
    return ::qHash(int(type), seed);
}

// "PageType.assessment" and so on.
QString fieldText(Value type);

} // namespace PageTypeEnum

using PageType = PageTypeEnum::Value;

// The wire label: "Assessment", "Prescription", "Infographic".
QString pageTypeLabel(PageType type);
// Exact match of one of the labels; anything else throws DecodeError for key.
PageType pageTypeFromLabel(const QString& label, const char* key);

} // namespace mh
