#pragma once

#include "body_segment_scoring.h"
#include "demo_features.h"

namespace mh::features::health_score {

// How the demo scores body segments from stored answers, which the prescriptions follow too.
BodySegmentScoring scoring(DemoFeatures& demo);

} // namespace mh::features::health_score
