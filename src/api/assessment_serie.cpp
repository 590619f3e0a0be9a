/*
 * Converts one series between the backend's JSON and its record, and gives the record a text and a
 * hash for logs and hashed containers. The field lists are kept by hand and must match the struct.
 */
#include "api/assessment_serie.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

// Only order goes through an optional reader. The URL is read as required here, unlike the
// thumbnail of an Assessment.
AssessmentSerie AssessmentSerie::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .name = readString(json, "name"),
        .order = readOptionalInt(json, "order"),
        .description = readString(json, "description"),
        .thumbnailUrl = readString(json, "thumbnail_url"),
    };
}

Json AssessmentSerie::toJson() const {
    return {
        {"id", id},
        {"name", jsonOf(name)},
        {"order", order},
        {"description", jsonOf(description)},
        {"thumbnail_url", jsonOf(thumbnailUrl)},
    };
}

QString AssessmentSerie::toString() const {
    return RecordText("AssessmentSerie")
        .field("id", id)
        .field("name", name)
        .field("order", order)
        .field("description", description)
        .field("thumbnailUrl", thumbnailUrl)
        .done();
}

// Must not include anything operator== ignores, or equal series could hash differently.
size_t qHash(const AssessmentSerie& serie, size_t seed) noexcept {
    return hashFields(seed, serie.id, serie.name, serie.order, serie.description,
                      serie.thumbnailUrl);
}

} // namespace mh
