/*
 * Checks the seed once, while constructing, and indexes the assessments by id. After that the data
 * is only read, so users of the catalogue can rely on the checked members without testing them
 * again.
 */
#include "assessment_catalogue.h"

#include "seed.h"

#include <stdexcept>

namespace mh {

namespace {

const Json& assessmentMember(const Json& object, const char* key,
                             bool (Json::*hasType)() const noexcept, const char* what) {
    return seedMember("assessment", object, key, hasType, what);
}

} // namespace

AssessmentCatalogue::AssessmentCatalogue(Json seed)
    : m_assessments(assessmentMember(seed, "assessments", &Json::is_array, "an array"))
    , m_dimensions(
          assessmentMember(seed, "assessments_dimensions", &Json::is_object, "an object")) {
    for (size_t i = 0; i < m_assessments.size(); ++i) {
        const Json& assessment = m_assessments[i];
        // Called only for the check, the result is dropped; the submission parser later reads both
        // members without a check of its own.
        assessmentMember(assessment, "partner_id", &Json::is_number_integer, "an integer");
        assessmentMember(assessment, "is_bilateral", &Json::is_boolean, "a boolean");
        const auto id = assessmentMember(assessment, "id", &Json::is_number_integer, "an integer")
                            .get<qint64>();
        // Tested before the insert, which would otherwise silently replace the position stored for
        // the earlier assessment.
        if (m_indexById.contains(id))
            throw std::runtime_error("assessment seed: id " + std::to_string(id) + " repeats");
        m_indexById.insert(id, i);
    }
}

const Json* AssessmentCatalogue::find(qint64 id) const {
    const auto found = m_indexById.constFind(id);
    return found == m_indexById.cend() ? nullptr : &m_assessments[*found];
}

} // namespace mh
