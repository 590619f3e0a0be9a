#pragma once

#include "foundation/record.h"

#include <QString>

#include <vector>

namespace mh {

// What the session builder offers to choose from. The wire keys are capitalised: "Modality",
// "Duration", "Area_of_body".
struct TemplateAttributes {
    std::vector<QString> modality;
    std::vector<qint64> duration; // minutes
    std::vector<QString> areaOfBody;

    bool operator==(const TemplateAttributes&) const = default;

    static TemplateAttributes fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const TemplateAttributes& attributes, size_t seed = 0) noexcept;

} // namespace mh
