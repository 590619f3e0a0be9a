/*
 * Builds the assessment endpoints over a catalogue loaded from the seed and a store that starts
 * empty. Both come from the demo's shared objects, through the same accessors other features call
 * for them.
 */
#include "assessments_demo.h"

#include "assessment_endpoints.h"
#include "seed.h"

namespace mh::features::assessments {

const AssessmentCatalogue& catalogue(DemoFeatures& demo) {
    return demo.shared<AssessmentCatalogue>([&] {
        return AssessmentCatalogue(loadSeed(QStringLiteral("assessments"), demo.baseUrl()));
    });
}

AssessmentValuesStore& storedValues(DemoFeatures& demo) {
    return demo.shared<AssessmentValuesStore>([] { return AssessmentValuesStore(); });
}

void addDemoEndpoints(DemoFeatures& demo) {
    demo.add(AssessmentEndpoints(catalogue(demo), storedValues(demo)));
}

} // namespace mh::features::assessments
