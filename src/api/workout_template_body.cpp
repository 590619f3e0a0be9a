/*
 * Converts a workout's content between JSON and the record, prints and hashes it, and makes the
 * equipment text for display. It is the middle of a chain: Workout holds a body, the body holds
 * blocks, and each block holds its exercises, so one decode here fills the whole tree below.
 */
#include "api/workout_template_body.h"

#include "api/json_write.h"
#include "foundation/json_composite_read.h"
#include "foundation/json_read.h"
#include "foundation/text_lists.h"

namespace mh {

// The blocks are read with readList, unlike the exercises within a block, which use
// readOptionalList; among the seven keys only required_equipment_labels is read as optional.
WorkoutTemplateBody WorkoutTemplateBody::fromJson(const Json& json) {
    return {
        .workoutName = readString(json, "workout_name"),
        .workoutBlocks = readList<WorkoutBlock>(json, "workout_blocks"),
        .workoutDuration = readInt(json, "workout_duration"),
        .workoutModality = readString(json, "workout_modality"),
        .workoutDescription = readString(json, "workout_description"),
        .workoutAreaOfBody = readString(json, "workout_area_of_body"),
        .requiredEquipmentLabels = readOptionalStringList(json, "required_equipment_labels"),
    };
}

// Worked out from requiredEquipmentLabels on each read and not stored, so it takes no part in the
// JSON, operator== or the hash. The labels are copied into a QStringList for the helper, and the
// record stays unchanged.
QString WorkoutTemplateBody::requiredEquipmentText() const {
    return addBreakLinesToList(
        QStringList(requiredEquipmentLabels.begin(), requiredEquipmentLabels.end()));
}

Json WorkoutTemplateBody::toJson() const {
    return {
        {"workout_name", jsonOf(workoutName)},
        {"workout_blocks", jsonOf(workoutBlocks)},
        {"workout_duration", workoutDuration},
        {"workout_modality", jsonOf(workoutModality)},
        {"workout_description", jsonOf(workoutDescription)},
        {"workout_area_of_body", jsonOf(workoutAreaOfBody)},
        {"required_equipment_labels", jsonOf(requiredEquipmentLabels)},
    };
}

QString WorkoutTemplateBody::toString() const {
    return RecordText("WorkoutTemplateBody")
        .field("workoutName", workoutName)
        .field("workoutBlocks", workoutBlocks)
        .field("workoutDuration", workoutDuration)
        .field("workoutModality", workoutModality)
        .field("workoutDescription", workoutDescription)
        .field("workoutAreaOfBody", workoutAreaOfBody)
        .field("requiredEquipmentLabels", requiredEquipmentLabels)
        .done();
}

// Hashing walks the blocks and their exercises too, so its cost grows with the size of the
// workout.
size_t qHash(const WorkoutTemplateBody& b, size_t seed) noexcept {
    return hashFields(seed, b.workoutName, b.workoutBlocks, b.workoutDuration, b.workoutModality,
                      b.workoutDescription, b.workoutAreaOfBody, b.requiredEquipmentLabels);
}

} // namespace mh
