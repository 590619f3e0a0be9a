/*
 * Loads the prescription catalogue through the demo's shared storage and serves it. Callers of
 * catalogue get a reference, while the endpoints take the catalogue by value and so keep their own
 * copy.
 */
#include "prescriptions_demo.h"

#include "assessments_demo.h"
#include "health_score_demo.h"
#include "prescription_endpoints.h"
#include "seed.h"

namespace mh::features::prescriptions {

const PrescriptionCatalogue& catalogue(DemoFeatures& demo) {
    return demo.shared<PrescriptionCatalogue>([&] {
        return PrescriptionCatalogue(loadSeed(QStringLiteral("prescriptions"), demo.baseUrl()));
    });
}

void addDemoEndpoints(DemoFeatures& demo) {
    demo.add(PrescriptionEndpoints(catalogue(demo), health_score::scoring(demo),
                                   assessments::storedValues(demo)));
}

} // namespace mh::features::prescriptions
