/*
 * Builds the nested JSON of workouts from the inside out: a workout wraps a template body, the
 * body holds blocks, a block holds exercises, and an exercise carries its data with equipment and
 * cues. Builders with a changes parameter hand it to withChanges along with their defaults, for
 * the object they build themselves. To vary an inner object, build it with its own function and
 * pass it in as a change to the outer one.
 */
#pragma once

// Valid workout wire objects for tests, to be changed one key at a time with withChanges and
// without (sample_json.h).

#include "sample_json.h"

#include <string>

namespace mh::test {

inline Json workoutExerciseCueJson(qint64 id, qint64 exerciseId,
                                   const std::string& label = "Brace") {
    return {{"id", id},
            {"exercise_id", exerciseId},
            {"label", label},
            {"created_at", "2024-03-01T09:30:00.000Z"},
            {"updated_at", "2024-03-02T10:00:00.000Z"}};
}

inline Json equipmentJson(qint64 id, const std::string& label) {
    return {{"id", id}, {"label", label}};
}

// Texts and links follow from the id, so exercises can be told apart: id 3 gives "Exercise 3",
// e3.mp4 and a cue with id 30 that points back to exercise 3.
inline Json exerciseDataJson(qint64 id, const Json& changes = Json::object()) {
    const std::string n = std::to_string(id);
    // Json::array is spelled out for lists of one, since bare braces around a single value may
    // yield the value itself, depending on the compiler.
    return withChanges({{"id", id},
                        {"name", "Exercise " + n},
                        {"is_bilateral", false},
                        {"tags", Json::array({"strength"})},
                        {"recommended_duration", 30},
                        {"exercise_video_url", "https://media.test/e" + n + ".mp4"},
                        {"exercise_image_url", "https://media.test/e" + n + ".jpg"},
                        {"exercise_equipment", Json::array({equipmentJson(2, "Dumbbell")})},
                        {"exercise_cues", Json::array({workoutExerciseCueJson(id * 10, id)})},
                        {"exercise_audio_cue_url", "https://media.test/e" + n + "-tips.mp3"},
                        {"exercise_audio_name_url", "https://media.test/e" + n + ".mp3"}},
                       changes);
}

// The id appears in two types: for 3, exercise_id is the text "3" while the id inside
// exercise_data is the number 3.
inline Json workoutExerciseJson(qint64 exerciseId, const Json& changes = Json::object()) {
    return withChanges({{"reps", 10},
                        {"rest", 15},
                        {"sets", 1},
                        {"duration", 40},
                        {"is_amrap", false},
                        {"is_timed", true},
                        {"exercise_id", std::to_string(exerciseId)},
                        {"exercise_type", "main"},
                        {"exercise_data", exerciseDataJson(exerciseId)},
                        {"block_name", "Main"}},
                       changes);
}

// Exercises are numbered from 1 in each block, so two blocks of one workout repeat the same
// exercise ids. The name goes to the block alone; its exercises keep their default block_name
// "Main".
inline Json blockJson(const std::string& name, int exercises, int repetitions = 1) {
    // Starting from an array rather than a default Json, which is null, makes a block of 0
    // exercises carry an empty list.
    Json list = Json::array();
    for (int i = 1; i <= exercises; ++i)
        list.push_back(workoutExerciseJson(i));
    return {{"exercises", list},
            {"block_name", name},
            {"number_of_repetitions", repetitions},
            {"block_description", "About " + name}};
}

// The duration and equipment labels are fixed and not worked out from blocks; a test that needs
// them to agree has to pass them in changes.
inline Json templateBodyJson(const Json& blocks, const Json& changes = Json::object()) {
    return withChanges({{"workout_name", "lower body strength"},
                        {"workout_blocks", blocks},
                        {"workout_duration", 30},
                        {"workout_modality", "Strength"},
                        {"workout_description", "Legs and hips"},
                        {"workout_area_of_body", "Lower Body"},
                        {"required_equipment_labels", Json::array({"Dumbbell"})}},
                       changes);
}

// For another body, pass workout_template_body in changes, made with templateBodyJson(blocks,
// ...).
inline Json workoutJson(qint64 id, const Json& blocks, const Json& changes = Json::object()) {
    return withChanges({{"id", id},
                        {"workout_template_body", templateBodyJson(blocks)},
                        {"partner_id", 7},
                        {"created_at", "2024-03-01T09:30:00.000Z"},
                        {"updated_at", "2024-03-01T09:30:00.000Z"}},
                       changes);
}

// equipment_needed lists ids, not labels; 2 is the id that exerciseDataJson gives its "Dumbbell".
// The count of 6 exercises is fixed.
inline Json templateJson(qint64 id, const Json& tags, const Json& changes = Json::object()) {
    const std::string n = std::to_string(id);
    return withChanges({{"id", id},
                        {"name", "Template " + n},
                        {"num_exercises", 6},
                        {"link_to_image", "https://media.test/t" + n + ".jpg"},
                        {"modality", "Strength"},
                        {"duration", 20},
                        {"area_of_body", "Full Body"},
                        {"equipment_needed", Json::array({2})},
                        {"tags", tags},
                        {"description", "About template " + n}},
                       changes);
}

inline Json attributesJson() {
    // A list such as {"Strength", "Mobility"} stays an array: braces become an object only when
    // each element is itself a pair led by a text.
    return {{"Modality", {"Strength", "Mobility"}},
            {"Duration", {15, 30, 45}},
            {"Area_of_body", {"Upper Body", "Lower Body", "Full Body"}}};
}

} // namespace mh::test
