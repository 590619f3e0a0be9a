/*
 * Checks the assessment seed once, at construction, and indexes it by id; the index holds
 * positions in m_assessments, so that array must keep its order for find() to point at the right
 * entry.
 */
#include "assessment_catalogue.h"

#include <stdexcept>

namespace mh {

namespace {

const Json& member(const Json& object, const char* key, bool (Json::*hasType)() const noexcept,
                   const char* what) {
    // The order matters: operator[] on a const Json needs an existing key, so contains() runs
    // first. An "id" of "7" throws, as a string is no integer.
    if (!object.is_object() || !object.contains(key) || !(object[key].*hasType)())
        throw std::runtime_error(std::string("assessment seed: \"") + key + "\" must be " + what);
    return object[key];
}

} // namespace

AssessmentCatalogue::AssessmentCatalogue(Json seed)
    : m_assessments(member(seed, "assessments", &Json::is_array, "an array"))
    , m_dimensions(member(seed, "assessments_dimensions", &Json::is_object, "an object")) {
    for (size_t i = 0; i < m_assessments.size(); ++i) {
        const Json& assessment = m_assessments[i];
        // Called for the throw alone; the returned value is not used.
        member(assessment, "partner_id", &Json::is_number_integer, "an integer");
        member(assessment, "is_bilateral", &Json::is_boolean, "a boolean");
        const auto id =
            member(assessment, "id", &Json::is_number_integer, "an integer").get<qint64>();
        // Without this check insert() would replace the earlier position and hide the first
        // assessment from find().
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
