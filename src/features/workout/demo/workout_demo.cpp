/*
 * Adds the workout endpoints to the demo, over a shared catalogue built from the "workouts" seed.
 */
#include "demo_features.h"
#include "seed.h"
#include "workout_endpoints.h"

namespace mh::features::workout {

void addDemoEndpoints(DemoFeatures& demo) {
    demo.add(WorkoutEndpoints(demo.shared<WorkoutCatalogue>(
        [&] { return WorkoutCatalogue(loadSeed(QStringLiteral("workouts"), demo.baseUrl())); })));
}

} // namespace mh::features::workout
