/*
 * Turns answers into JSON for posting and into a variant map for the screens. Both walk the same
 * map and must keep the same key names.
 */
#include "api/assessment_values.h"

#include "api/json_write.h"

namespace mh {

namespace {

// get_if gives null when the variant holds a text, which then goes out as it is.
Json valueJson(const AssessmentValue& value) {
    if (const auto* sides = std::get_if<BilateralValue>(&value))
        return {{"left_value", jsonOf(sides->leftValue)},
                {"right_value", jsonOf(sides->rightValue)}};
    return jsonOf(std::get<QString>(value));
}

} // namespace

Json assessmentValuesJson(const AssessmentValues& values) {
    // Starts as an object so that no answers give {} and not null.
    Json object = Json::object();
    for (auto it = values.begin(); it != values.end(); ++it)
        object[std::to_string(it.key())] = valueJson(it.value());
    return object;
}

QVariantMap assessmentValuesMap(const AssessmentValues& values) {
    QVariantMap map;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto* sides = std::get_if<BilateralValue>(&it.value());
        // Both branches become QVariant because the conditional needs one common type.
        map.insert(QString::number(it.key()),
                   sides ? QVariant(QVariantMap{{QStringLiteral("left_value"), sides->leftValue},
                                                {QStringLiteral("right_value"), sides->rightValue}})
                         : QVariant(std::get<QString>(it.value())));
    }
    return map;
}

} // namespace mh
