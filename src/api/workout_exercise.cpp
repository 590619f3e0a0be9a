/*
 * Converts one exercise slot between JSON and the record, and prints and hashes it. The nested
 * exercise is handled by ExerciseData, and the id goes through JsonStringToInt both ways because
 * the wire may hold it as a number or as text.
 */
#include "api/workout_exercise.h"

#include "api/json_string_to_int.h"
#include "api/json_write.h"
#include "foundation/json_composite_read.h"
#include "foundation/json_read.h"

namespace mh {

// reps and duration are both read whatever is_timed and is_amrap hold, so the flags don't make
// either key optional.
WorkoutExercise WorkoutExercise::fromJson(const Json& json) {
    return {
        .reps = readInt(json, "reps"),
        .rest = readInt(json, "rest"),
        .sets = readInt(json, "sets"),
        .duration = readInt(json, "duration"),
        .isAmrap = readBool(json, "is_amrap"),
        .isTimed = readBool(json, "is_timed"),
        .exerciseId = JsonStringToInt::fromJson(json, "exercise_id"),
        .exerciseType = readString(json, "exercise_type"),
        .exerciseData = readRecord<ExerciseData>(json, "exercise_data"),
        .blockName = readNullableString(json, "block_name"),
    };
}

// block_name is written even when blockName holds nothing, so each exercise gives the same ten
// keys.
Json WorkoutExercise::toJson() const {
    return {
        {"reps", reps},
        {"rest", rest},
        {"sets", sets},
        {"duration", duration},
        {"is_amrap", isAmrap},
        {"is_timed", isTimed},
        {"exercise_id", JsonStringToInt::toJson(exerciseId)},
        {"exercise_type", jsonOf(exerciseType)},
        {"exercise_data", exerciseData.toJson()},
        {"block_name", jsonOf(blockName)},
    };
}

QString WorkoutExercise::toString() const {
    return RecordText("WorkoutExercise")
        .field("reps", reps)
        .field("rest", rest)
        .field("sets", sets)
        .field("duration", duration)
        .field("isAmrap", isAmrap)
        .field("isTimed", isTimed)
        .field("exerciseId", exerciseId)
        .field("exerciseType", exerciseType)
        .field("exerciseData", exerciseData)
        .field("blockName", blockName)
        .done();
}

// A new field joins the defaulted operator== by itself but not this list; left out here, it would
// make records that differ only in that field collide.
size_t qHash(const WorkoutExercise& e, size_t seed) noexcept {
    return hashFields(seed, e.reps, e.rest, e.sets, e.duration, e.isAmrap, e.isTimed, e.exerciseId,
                      e.exerciseType, e.exerciseData, e.blockName);
}

} // namespace mh
