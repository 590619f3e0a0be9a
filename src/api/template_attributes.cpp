/*
 * Converts the session builder's options between JSON and the record, and gives their text and
 * hash. fromJson and toJson use the same capitalised keys, so a key has to change in both.
 */
#include "api/template_attributes.h"

#include "api/json_write.h"
#include "foundation/json_composite_read.h"
#include "foundation/json_read.h"

namespace mh {

TemplateAttributes TemplateAttributes::fromJson(const Json& json) {
    return {
        .modality = readStringList(json, "Modality"),
        .duration = readIntList(json, "Duration"),
        .areaOfBody = readStringList(json, "Area_of_body"),
    };
}

Json TemplateAttributes::toJson() const {
    return {
        {"Modality", jsonOf(modality)},
        {"Duration", duration},
        {"Area_of_body", jsonOf(areaOfBody)},
    };
}

QString TemplateAttributes::toString() const {
    return RecordText("TemplateAttributes")
        .field("modality", modality)
        .field("duration", duration)
        .field("areaOfBody", areaOfBody)
        .done();
}

// Covers the same three fields as operator==, so equal records hash alike.
size_t qHash(const TemplateAttributes& a, size_t seed) noexcept {
    return hashFields(seed, a.modality, a.duration, a.areaOfBody);
}

} // namespace mh
