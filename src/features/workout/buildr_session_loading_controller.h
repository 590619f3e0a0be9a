#pragma once

#include "api/workout.h"
#include "state/state.h"

namespace mh {

// The workout of the loading page: generated from the builder's answers, or from the selected
// pre-made template. It waits first, so that the loading page is seen, and then discards the
// builder's answers so that coming back shows fresh questions.
class BuildrSessionLoadingController : public AsyncNotifier<Workout> {
    Q_OBJECT
public:
    static constexpr qint64 waitMs = 2000;

    QCoro::Task<Workout> build() override;

private:
    quint64 m_latestBuild = 0;
};

inline const NotifierProvider<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider{"buildrSessionLoadingControllerProvider"};

namespace detail {
int totalWorkoutExercisesCount(Ref& ref);
int totalWorkoutMovesCount(Ref& ref);
} // namespace detail

// The overview's exercise count: each block's entries once, whatever its repetitions; 0
// without a workout.
inline const Provider<int> totalWorkoutExercisesCountProvider{"totalWorkoutExercisesCountProvider",
                                                              &detail::totalWorkoutExercisesCount};

// What the session will play of the loaded workout: each block's entries as often as it
// repeats, as the player counts its moves; 0 without a workout.
inline const Provider<int> totalWorkoutMovesCountProvider{"totalWorkoutMovesCountProvider",
                                                          &detail::totalWorkoutMovesCount};

} // namespace mh
