#pragma once

#include "foundation/record.h"

#include <QHash>

namespace mh {

// The seeded assessments and their grouping, as sent on the wire.
class AssessmentCatalogue {
public:
    // seed: {"assessments": [...], "assessments_dimensions": {...}}. Throws std::runtime_error
    // when an assessment lacks what the server relies on (an integer "id" unique in the list,
    // an integer "partner_id", a boolean "is_bilateral").
    explicit AssessmentCatalogue(Json seed);

    const Json& assessments() const { return m_assessments; }
    const Json& dimensions() const { return m_dimensions; }
    // nullptr when no assessment has this id.
    const Json* find(qint64 id) const;

private:
    Json m_assessments;
    Json m_dimensions;
    QHash<qint64, size_t> m_indexById;
};

} // namespace mh
