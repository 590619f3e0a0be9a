/*
 * Converts a pre-made workout between JSON and the flat record, and prints and hashes it.
 * WorkoutCategory holds a list of these, so a change to the keys here also changes what a category
 * reads and writes.
 */
#include "api/workout_template.h"

#include "api/json_write.h"
#include "foundation/json_composite_read.h"
#include "foundation/json_read.h"

namespace mh {

// The image link, body area, equipment, tags and description use the optional readers, the other
// five fields the plain ones. None of the members is a std::optional, so a caller can't ask
// whether a key was present.
WorkoutTemplate WorkoutTemplate::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .name = readString(json, "name"),
        .numExercises = readInt(json, "num_exercises"),
        .linkToImage = readOptionalString(json, "link_to_image"),
        .modality = readString(json, "modality"),
        .duration = readInt(json, "duration"),
        .areaOfBody = readOptionalString(json, "area_of_body"),
        .equipmentNeeded = readOptionalIntList(json, "equipment_needed"),
        .tags = readOptionalStringList(json, "tags"),
        .description = readOptionalString(json, "description"),
    };
}

// Strings and string lists go through jsonOf; the integers, equipment ids included, convert to
// JSON directly.
Json WorkoutTemplate::toJson() const {
    return {
        {"id", id},
        {"name", jsonOf(name)},
        {"num_exercises", numExercises},
        {"link_to_image", jsonOf(linkToImage)},
        {"modality", jsonOf(modality)},
        {"duration", duration},
        {"area_of_body", jsonOf(areaOfBody)},
        {"equipment_needed", equipmentNeeded},
        {"tags", jsonOf(tags)},
        {"description", jsonOf(description)},
    };
}

// Fields are labelled with the member names, not the wire keys: num_exercises shows up as
// numExercises.
QString WorkoutTemplate::toString() const {
    return RecordText("WorkoutTemplate")
        .field("id", id)
        .field("name", name)
        .field("numExercises", numExercises)
        .field("linkToImage", linkToImage)
        .field("modality", modality)
        .field("duration", duration)
        .field("areaOfBody", areaOfBody)
        .field("equipmentNeeded", equipmentNeeded)
        .field("tags", tags)
        .field("description", description)
        .done();
}

size_t qHash(const WorkoutTemplate& t, size_t seed) noexcept {
    return hashFields(seed, t.id, t.name, t.numExercises, t.linkToImage, t.modality, t.duration,
                      t.areaOfBody, t.equipmentNeeded, t.tags, t.description);
}

} // namespace mh
