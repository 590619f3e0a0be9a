#include "features/workout/buildr_session_loading_controller.h"

#include "features/workout/session_timeline.h"

#include "features/workout/buildr_session_input_controller.h"
#include "features/workout/selected_workout_id.h"
#include "features/workout/workout_repository.h"
#include "host/module_keys_manager.h"
#include "state/clock_provider.h"

#include <QPointer>

#include <algorithm>

namespace mh {

QCoro::Task<Workout> BuildrSessionLoadingController::build() {
    const std::optional<qint64> templateId = ref().watch(selectedWorkoutIdProvider);
    // Taken now: the answers are discarded before the request goes out. Without a builder (a
    // pre-made session) there are none, and none is made just to ask.
    AttributeQuery query;
    AttributeQuery equipment;
    if (ref().exists(buildrSessionInputControllerProvider)) {
        const BuildrSessionInputController& input =
            ref().notifier(buildrSessionInputControllerProvider);
        query = input.selected();
        equipment = input.selectedEquipment();
    }
    const QString userId =
        ref().watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.userId; });
    const bool hasUser = std::any_of(query.begin(), query.end(), [](const auto& entry) {
        return entry.first == QLatin1String("user_id");
    });
    if (!hasUser)
        query.append({QStringLiteral("user_id"), userId});
    query.append(equipment);
    const std::shared_ptr<IWorkoutRepository> repository = ref().watch(workoutRepositoryProvider);
    const std::shared_ptr<Clock> clock = ref().read(clockProvider);

    // A rebuild (new user, new template) starts over while this one may still wait; only the
    // newest may go on, and none may touch a controller that was disposed meanwhile.
    const quint64 run = ++m_latestBuild;
    QPointer<BuildrSessionLoadingController> self(this);
    co_await clock->sleep(waitMs);
    if (!self || self->m_latestBuild != run)
        co_return Workout{}; // dropped unseen: its holder has moved on

    self->ref().invalidate(buildrSessionInputControllerProvider);
    self->ref().invalidate(validWorkoutBuildrProvider);
    if (templateId)
        co_return co_await repository->getWorkout(userId, *templateId);
    co_return co_await repository->getWorkoutFromAttributes(query);
}

int detail::totalWorkoutExercisesCount(Ref& ref) {
    const AsyncValue<Workout> workout = ref.watch(buildrSessionLoadingControllerProvider);
    if (!workout.hasValue())
        return 0;
    int count = 0;
    for (const WorkoutBlock& block : workout.value().workoutTemplateBody.workoutBlocks)
        count += int(block.workoutExercises.size());
    return count;
}

int detail::totalWorkoutMovesCount(Ref& ref) {
    const AsyncValue<Workout> workout = ref.watch(buildrSessionLoadingControllerProvider);
    if (!workout.hasValue())
        return 0;
    return SessionTimeline(workout.value().workoutTemplateBody.workoutBlocks).size();
}

} // namespace mh
