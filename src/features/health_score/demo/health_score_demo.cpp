/*
 * Builds the body segment scoring from its seed and the assessment catalogue, then hands it with
 * the stored answers to the endpoints; each call of scoring builds a separate object.
 */
#include "health_score_demo.h"

#include "assessments_demo.h"
#include "health_score_endpoints.h"
#include "seed.h"

namespace mh::features::health_score {

BodySegmentScoring scoring(DemoFeatures& demo) {
    return BodySegmentScoring(loadSeed(QStringLiteral("health_score"), demo.baseUrl()),
                              assessments::catalogue(demo));
}

void addDemoEndpoints(DemoFeatures& demo) {
    demo.add(HealthScoreEndpoints(scoring(demo), assessments::storedValues(demo)));
}

} // namespace mh::features::health_score
