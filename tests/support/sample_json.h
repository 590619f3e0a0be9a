/*
 * Builds complete JSON objects for assessments, their answers, series and categories, and for
 * exercises grouped by body segment. Texts, URLs and nested ids are derived from the id, so
 * objects with different ids can be told apart. Most builders end in withChanges(), which lets a
 * test override single keys, while without() takes keys away.
 */
#pragma once

// Valid wire objects for tests, to be changed one key at a time. Lists of one element are
// written with Json::array: a braced single JSON value is a copy of it, not a list.

#include "foundation/record.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace mh::test {

// Works on its own copy of object. Keys in changes overwrite or add; a nested list or object
// replaces the old one whole instead of being merged. The builders default changes to
// Json::object() because update() does not accept null.
inline Json withChanges(Json object, const Json& changes) {
    object.update(changes);
    return object;
}

// Makes a key absent, which differs from setting it to null through withChanges(). Keys that are
// not there are ignored.
inline Json without(Json object, std::initializer_list<std::string> keys) {
    for (const std::string& key : keys)
        object.erase(key);
    return object;
}

inline Json availableValueJson(qint64 id, qint64 assessmentId, const std::string& value) {
    return {{"id", id},
            {"description", "answer " + value},
            {"assessment_id", assessmentId},
            {"value", value},
            {"assessment_value_image", "https://media.test/v" + std::to_string(id) + ".png"}};
}

// The one available value gets ten times the id: assessment 4 holds value 40, which refers back to
// assessment 4. Changes are applied last and do not carry over: overriding "id" leaves the label,
// the URLs and the nested ids as they were derived from the argument.
inline Json assessmentJson(qint64 id, const Json& changes = Json::object()) {
    const std::string n = std::to_string(id);
    return withChanges(
        {{"id", id},
         {"partner_id", 7},
         {"label", "Assessment " + n},
         {"assessment_thumbnail", "https://media.test/a" + n + ".png"},
         {"assessment_video", "https://media.test/a" + n + ".mp4"},
         {"assessment_type", "Drop-down"},
         {"assessment_series_id", nullptr},
         {"assessment_category_id", nullptr},
         {"cues", Json::array({"Keep your back straight"})},
         {"description", "Description " + n},
         {"available_assessment_values", Json::array({availableValueJson(id * 10, id, "1")})},
         {"is_bilateral", false},
         {"assessment_question", "How far?"},
         {"answering_directions", "Pick one"},
         {"sub_assessment_order", 0},
         {"primary_assessment_id", nullptr}},
        changes);
}

// The answer is in value, as a string, and both sides are null; a test for a two-sided answer
// passes left_value and right_value in changes.
inline Json userValueJson(qint64 id, qint64 assessmentId, const Json& changes = Json::object()) {
    return withChanges({{"id", id},
                        {"user_id", "u1"},
                        {"tavo_user_id", 99},
                        {"partner_id", 7},
                        {"assessment_id", assessmentId},
                        {"value", "3"},
                        {"left_value", nullptr},
                        {"right_value", nullptr}},
                       changes);
}

// Order is 0 whatever the id, so a test that depends on sorting must set it through changes.
inline Json serieJson(qint64 id, const Json& changes = Json::object()) {
    const std::string n = std::to_string(id);
    return withChanges({{"id", id},
                        {"name", "Series " + n},
                        {"order", 0},
                        {"description", "About series " + n},
                        {"thumbnail_url", "https://media.test/s" + n + ".png"}},
                       changes);
}

// Series is put in as given, so the caller passes a JSON array, for one series
// Json::array({serieJson(1)}).
inline Json categoryJson(qint64 id, const Json& series, const Json& changes = Json::object()) {
    return withChanges({{"id", id},
                        {"name", "Category " + std::to_string(id)},
                        {"order", 0},
                        {"assessment_series", series}},
                       changes);
}

// The top-level series list stays empty; series appear only inside the given categories.
inline Json dimensionsJson(const Json& categories) {
    return {{"assessment_series", Json::array()}, {"assessment_categories", categories}};
}

inline Json exerciseCueJson(qint64 id, qint64 exerciseId) {
    return {{"id", id}, {"exercise_id", exerciseId}, {"label", "Tip " + std::to_string(id)}};
}

// The single cue follows the same rule as the assessment values: exercise 3 gets cue 30 with the
// label "Tip 30".
inline Json prescribedExerciseJson(qint64 id, const Json& changes = Json::object()) {
    const std::string n = std::to_string(id);
    return withChanges({{"id", id},
                        {"name", "Exercise " + n},
                        {"is_bilateral", false},
                        {"recommended_duration", 60},
                        {"exercise_video", "https://media.test/e" + n + ".mp4"},
                        {"exercise_image", "https://media.test/e" + n + ".png"},
                        {"exercise_audio_cue", "https://media.test/e" + n + "-tips.mp3"},
                        {"exercise_audio_name", "https://media.test/e" + n + "-name.mp3"},
                        {"exercise_cues", Json::array({exerciseCueJson(id * 10, id)})}},
                       changes);
}

// A body segment with the exercises of the given ids.
inline Json bodySegmentJson(qint64 id, const std::vector<qint64>& exerciseIds,
                            const Json& changes = Json::object()) {
    // Starts as an array so that an empty id list encodes as [] and not as null. The exercises
    // keep the order of the ids, and a repeated id gives a repeated exercise.
    Json exercises = Json::array();
    for (const qint64 exerciseId : exerciseIds)
        exercises.push_back(prescribedExerciseJson(exerciseId));
    return withChanges({{"body_segment_id", id},
                        {"status", "RED"},
                        {"label", "Segment " + std::to_string(id)},
                        {"prescribed_execises", exercises}},
                       changes);
}

} // namespace mh::test
