#pragma once

#include "foundation/record.h"

#include <QString>

namespace mh {

// A series of assessments that are taken one after the other.
struct AssessmentSerie {
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QString description;
    QString thumbnailUrl;

    bool operator==(const AssessmentSerie&) const = default;

    static AssessmentSerie fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const AssessmentSerie& serie, size_t seed = 0) noexcept;

} // namespace mh
