/*
 * Maps page types to their wire labels and member names through one table: writing looks up by
 * enumerator value, reading searches by label.
 */
#include "api/page_type.h"

#include "foundation/json_read.h"

#include <array>

namespace mh {

namespace {

struct TypeNames {
    PageType type;
    const char* label;
    const char* member;
};

// Entries must stand in the order of the enumerators, since namesOf uses the value as index:
// infographic is 2 and reads the third entry. A new enumerator needs its entry here.
constexpr std::array<TypeNames, 3> typeNames{{
    {PageType::assessment, "Assessment", "assessment"},
    {PageType::prescription, "Prescription", "prescription"},
    {PageType::infographic, "Infographic", "infographic"},
}};

const TypeNames& namesOf(PageType type) {
    return typeNames[size_t(type)];
}

} // namespace

QString pageTypeLabel(PageType type) {
    return QString::fromLatin1(namesOf(type).label);
}

PageType pageTypeFromLabel(const QString& label, const char* key) {
    for (const TypeNames& names : typeNames) {
        if (label == QLatin1String(names.label))
            return names.type;
    }
    throw DecodeError(key, "unknown page type");
}

QString PageTypeEnum::fieldText(PageType type) {
    return QStringLiteral("PageType.") + QLatin1String(namesOf(type).member);
}

} // namespace mh
