/*
 * Turns the workout seed into lookup tables and ready-made wire JSON, checking it on the way. The
 * constructor reads the equipment first, because the exercises and templates after it name
 * equipment by id and are checked against those labels. The small readers above it each fetch one
 * field of one type, and a field that does not fit ends in broken(), whose exception stops the
 * construction. After that the catalogue is only read, so the generator and the endpoints can take
 * the checked fields without testing them again.
 */
#include "workout_catalogue.h"

#include <stdexcept>
#include <string_view>

namespace mh {

namespace {

// Form tips carry dates on the wire; the seed's are all of one day.
const char* const cueDate = "2026-01-05T08:00:00.000Z";

// Never returns, so the readers below can use a value straight after its check without an else
// branch.
[[noreturn]] void broken(const std::string& what) {
    throw std::runtime_error("workout seed: " + what);
}

// The view keeps g++ 14 from taking the returned reference for one into a temporary text.
const Json& member(const Json& object, const char* key, std::string_view where) {
    // The result is a reference into object and lives no longer than object does. The where text
    // only feeds the message, as in: workout seed: an exercise lacks "id".
    if (!object.is_object() || !object.contains(key))
        broken(std::string(where) + " lacks \"" + key + "\"");
    return object.at(key);
}

qint64 integer(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    // A number written as 30.0 is refused as well, since it is parsed as floating point.
    if (!value.is_number_integer())
        broken(where + " has a \"" + key + "\" that is no integer");
    return value.get<qint64>();
}

QString text(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    if (!value.is_string())
        broken(where + " has a \"" + key + "\" that is no text");
    return QString::fromStdString(value.get<std::string>());
}

QStringList texts(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    if (!value.is_array())
        broken(where + " has a \"" + key + "\" that is no list");
    QStringList result;
    // An empty list passes and gives an empty result; a single entry of another type refuses the
    // whole seed.
    for (const Json& text : value) {
        if (!text.is_string())
            broken(where + " has a \"" + key + "\" entry that is no text");
        result << QString::fromStdString(text.get<std::string>());
    }
    return result;
}

Json textArray(const QStringList& list) {
    Json array = Json::array();
    for (const QString& text : list)
        array.push_back(text.toStdString());
    return array;
}

} // namespace

WorkoutCatalogue::WorkoutCatalogue(const Json& seed)
    : m_equipment(member(seed, "equipment", "the seed"))
    , m_attributes(member(seed, "attributes", "the seed")) {
    // Fills the labels that the exercise and template loops below look their equipment ids up in,
    // so this loop has to stay first.
    for (const Json& piece : m_equipment) {
        const qint64 id = integer(piece, "id", "a piece of equipment");
        if (m_equipmentLabels.contains(id))
            broken("two pieces of equipment have the id " + std::to_string(id));
        m_equipmentLabels.insert(id, text(piece, "label", "a piece of equipment"));
    }

    QSet<qint64> exerciseIds;
    for (const Json& entry : member(seed, "exercises", "the seed")) {
        const std::string where = "an exercise";
        CatalogueExercise exercise;
        exercise.id = integer(entry, "id", where);
        if (exerciseIds.contains(exercise.id))
            broken("two exercises have the id " + std::to_string(exercise.id));
        exerciseIds.insert(exercise.id);
        exercise.areas = texts(entry, "areas", where);
        exercise.modalities = texts(entry, "modalities", where);
        exercise.recommendedDuration = integer(entry, "recommended_duration", where);
        Json equipment = Json::array();
        // Each id goes to two places: the set is what the generator matches against the equipment
        // at hand, the array with labels is what the client receives.
        for (const Json& id : member(entry, "equipment", where)) {
            if (!id.is_number_integer() || !m_equipmentLabels.contains(id.get<qint64>()))
                broken("exercise " + std::to_string(exercise.id) + " needs unknown equipment");
            exercise.equipment.insert(id.get<qint64>());
            equipment.push_back(
                {{"id", id}, {"label", m_equipmentLabels.value(id.get<qint64>()).toStdString()}});
        }
        Json cues = Json::array();
        // Cue ids are derived from the exercise id: exercise 12 with three tips gets 120, 121 and
        // 122. They stay distinct between exercises as long as none has more than ten tips.
        const QStringList tips = texts(entry, "exercise_cues", where);
        for (qsizetype i = 0; i < tips.size(); ++i)
            cues.push_back({{"id", exercise.id * 10 + i},
                            {"exercise_id", exercise.id},
                            {"label", tips[i].toStdString()},
                            {"created_at", cueDate},
                            {"updated_at", cueDate}});
        // Built once here and copied into every workout entry that uses the exercise. The fields
        // taken with member() are checked for presence only, not for their type.
        exercise.exerciseData = {
            {"id", exercise.id},
            {"name", member(entry, "name", where)},
            {"is_bilateral", member(entry, "is_bilateral", where)},
            {"tags", textArray(exercise.areas + exercise.modalities)},
            {"recommended_duration", exercise.recommendedDuration},
            {"exercise_video_url", member(entry, "exercise_video_url", where)},
            {"exercise_image_url", member(entry, "exercise_image_url", where)},
            {"exercise_equipment", equipment},
            {"exercise_cues", cues},
            {"exercise_audio_cue_url", member(entry, "exercise_audio_cue_url", where)},
            {"exercise_audio_name_url", member(entry, "exercise_audio_name_url", where)},
        };
        m_exercises.push_back(std::move(exercise));
    }

    m_templates = member(seed, "templates", "the seed");
    for (size_t i = 0; i < m_templates.size(); ++i) {
        const Json& entry = m_templates[i];
        const qint64 id = integer(entry, "id", "a template");
        if (m_templateIndex.contains(id))
            broken("two templates have the id " + std::to_string(id));
        // A position rather than a pointer, so that the index still fits after the catalogue is
        // copied or moved.
        m_templateIndex.insert(id, i);
        // These calls are made for their checks alone and their results are dropped. The endpoints
        // later read the same fields with at() and get(), relying on the types tested here.
        integer(entry, "duration", "a template");
        text(entry, "name", "a template");
        texts(entry, "tags", "a template");
        text(entry, "modality", "a template");
        text(entry, "area_of_body", "a template");
        for (const Json& piece : member(entry, "equipment_needed", "a template"))
            if (!piece.is_number_integer() || !m_equipmentLabels.contains(piece.get<qint64>()))
                broken("template " + std::to_string(id) + " needs unknown equipment");
    }
}

// The pointer leads into m_templates and is valid only while this catalogue lives.
const Json* WorkoutCatalogue::findTemplate(qint64 id) const {
    const auto found = m_templateIndex.constFind(id);
    return found == m_templateIndex.constEnd() ? nullptr : &m_templates[*found];
}

} // namespace mh
