/*
 * Converts a block between JSON and the record, and prints and hashes it. The exercises are
 * carried along in each of these steps, so two blocks that differ in a single exercise are
 * unequal.
 */
#include "api/workout_block.h"

#include "api/json_write.h"
#include "foundation/json_composite_read.h"
#include "foundation/json_read.h"

namespace mh {

// The exercises and the description use the optional readers, the name and repetitions the plain
// ones. The record keeps no mark of whether an optional key was there, and toJson writes all four
// keys regardless.
WorkoutBlock WorkoutBlock::fromJson(const Json& json) {
    return {
        .workoutExercises = readOptionalList<WorkoutExercise>(json, "exercises"),
        .blockName = readString(json, "block_name"),
        .numberOfRepetitions = readInt(json, "number_of_repetitions"),
        .blockDescription = readOptionalString(json, "block_description"),
    };
}

Json WorkoutBlock::toJson() const {
    return {
        {"exercises", jsonOf(workoutExercises)},
        {"block_name", jsonOf(blockName)},
        {"number_of_repetitions", numberOfRepetitions},
        {"block_description", jsonOf(blockDescription)},
    };
}

QString WorkoutBlock::toString() const {
    return RecordText("WorkoutBlock")
        .field("workoutExercises", workoutExercises)
        .field("blockName", blockName)
        .field("numberOfRepetitions", numberOfRepetitions)
        .field("blockDescription", blockDescription)
        .done();
}

size_t qHash(const WorkoutBlock& b, size_t seed) noexcept {
    return hashFields(seed, b.workoutExercises, b.blockName, b.numberOfRepetitions,
                      b.blockDescription);
}

} // namespace mh
