/*
 * Converts a category and the templates in it between JSON and the record, and prints and hashes
 * it.
 */
#include "api/workout_category.h"

#include "api/json_write.h"
#include "foundation/json_composite_read.h"
#include "foundation/json_read.h"

namespace mh {

WorkoutCategory WorkoutCategory::fromJson(const Json& json) {
    // Designated initialisers must follow the order in which the header declares the members.
    return {
        .name = readString(json, "name"),
        .tags = readOptionalStringList(json, "tags"),
        .workoutTemplates = readOptionalList<WorkoutTemplate>(json, "workout_templates"),
    };
}

Json WorkoutCategory::toJson() const {
    return {
        {"name", jsonOf(name)},
        {"tags", jsonOf(tags)},
        {"workout_templates", jsonOf(workoutTemplates)},
    };
}

QString WorkoutCategory::toString() const {
    return RecordText("WorkoutCategory")
        .field("name", name)
        .field("tags", tags)
        .field("workoutTemplates", workoutTemplates)
        .done();
}

// operator== compares the lists in order, so tags {a, b} and {b, a} make two unequal categories.
size_t qHash(const WorkoutCategory& c, size_t seed) noexcept {
    return hashFields(seed, c.name, c.tags, c.workoutTemplates);
}

} // namespace mh
