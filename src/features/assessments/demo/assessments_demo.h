#pragma once

#include "assessment_catalogue.h"
#include "assessment_values_store.h"
#include "demo_features.h"

namespace mh::features::assessments {

// The demo's assessments, which other features' content names, and the answers users stored,
// which other features score.
const AssessmentCatalogue& catalogue(DemoFeatures& demo);
AssessmentValuesStore& storedValues(DemoFeatures& demo);

} // namespace mh::features::assessments
