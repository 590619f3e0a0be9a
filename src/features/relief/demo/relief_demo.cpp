/*
 * Adds the relief endpoints to the demo backend, checking the relief seed against the assessment
 * and prescription catalogues of the same demo.
 */
#include "assessments_demo.h"
#include "prescriptions_demo.h"
#include "relief_endpoints.h"
#include "seed.h"

namespace mh::features::relief {

void addDemoEndpoints(DemoFeatures& demo) {
    demo.add(ReliefEndpoints(ReliefProgrammes(loadSeed(QStringLiteral("relief"), demo.baseUrl()),
                                              assessments::catalogue(demo),
                                              prescriptions::catalogue(demo))));
}

} // namespace mh::features::relief
