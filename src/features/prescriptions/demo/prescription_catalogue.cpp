/*
 * Parses the prescriptions seed once, in the constructor, into two hashes keyed by exercise id and
 * a list of segments in seed order. Every entry is checked on the way in, so the lookups
 * afterwards need no checks of their own. The exercises must be read before the segments, because
 * a segment's ids are checked against them.
 */
#include "prescription_catalogue.h"

#include "seed.h"

#include <stdexcept>

namespace mh {

namespace {

const Json& prescriptionMember(const Json& object, const char* key,
                               bool (Json::*hasType)() const noexcept, const char* what) {
    return seedMember("prescriptions", object, key, hasType, what);
}

} // namespace

PrescriptionCatalogue::PrescriptionCatalogue(const Json& seed) {
    for (const Json& exercise :
         prescriptionMember(seed, "exercises", &Json::is_array, "an array")) {
        const qint64 id = prescriptionMember(exercise, "id", &Json::is_number_integer, "an integer")
                              .get<qint64>();
        // These three results are dropped: the calls are here only to refuse a seed whose exercise
        // lacks the member or has another type there.
        prescriptionMember(exercise, "name", &Json::is_string, "a text");
        prescriptionMember(exercise, "is_bilateral", &Json::is_boolean, "a boolean");
        prescriptionMember(exercise, "exercise_cues", &Json::is_array, "an array");
        if (m_exercises.contains(id))
            seedError("prescriptions", "exercise " + std::to_string(id) + " repeats");
        Json wire = exercise;
        // The equipment mark must be read before the next line erases it from the copy; an
        // exercise without the key counts as needing none.
        m_equipment.insert(id, wire.value("needs_equipment", false));
        wire.erase("needs_equipment"); // the demo's own, not on the wire
        m_exercises.insert(id, std::move(wire));
    }
    for (const Json& segment :
         prescriptionMember(seed, "body_segments", &Json::is_array, "an array")) {
        Segment parsed{
            prescriptionMember(segment, "body_segment_id", &Json::is_number_integer, "an integer")
                .get<qint64>(),
            prescriptionMember(segment, "label", &Json::is_string, "a text").get<std::string>(),
            {}};
        for (const Json& id :
             prescriptionMember(segment, "exercise_ids", &Json::is_array, "an array")) {
            // The type is tested first, so get runs only on an integer. This check also lets
            // callers dereference find for any id taken from a segment.
            if (!id.is_number_integer() || !m_exercises.contains(id.get<qint64>()))
                seedError("prescriptions",
                          "segment " + std::to_string(parsed.id) + " names an unknown exercise");
            parsed.exerciseIds.push_back(id.get<qint64>());
        }
        // The segment is compared before it is stored, so it cannot match itself.
        for (const Segment& earlier : m_segments)
            if (earlier.id == parsed.id)
                seedError("prescriptions",
                          "body segment " + std::to_string(parsed.id) + " repeats");
        m_segments.push_back(std::move(parsed));
    }
}

// The pointer leads into the catalogue's own hash, so it must not outlive the catalogue.
const Json* PrescriptionCatalogue::find(qint64 id) const {
    const auto it = m_exercises.constFind(id);
    return it == m_exercises.cend() ? nullptr : &*it;
}

// An unknown id gives false, just like an exercise that needs no equipment.
bool PrescriptionCatalogue::needsEquipment(qint64 id) const {
    return m_equipment.value(id, false);
}

} // namespace mh
