#pragma once

#include "features/workout/workout_pregenerated_state.h"
#include "state/state.h"

namespace mh {

// The pre-made sessions: the recommended templates, then all of them, grouped into the host's
// categories when it configured any. A host category that does not decode is the error state.
class WorkoutPregeneratedController : public AsyncNotifier<WorkoutPregeneratedState> {
    Q_OBJECT
public:
    QCoro::Task<WorkoutPregeneratedState> build() override;
};

inline const NotifierProvider<WorkoutPregeneratedController> workoutPregeneratedControllerProvider{
    "workoutPregeneratedControllerProvider"};

} // namespace mh
