/*
 * Drives a guided workout by publishing one state per screen. build() takes the loaded workout,
 * lays its exercises out on a timeline and yields the first state; from then on countdownEnded()
 * and back() choose what follows from the step currently shown. The position is m_currentIndex,
 * and moveTo() brings the current block's copy and number along with it, so a move has to happen
 * before the state that describes it is published.
 */
#include "features/workout_session/workout_session_controller.h"

#include "features/workout/buildr_session_loading_controller.h"
#include "host/usage_data_manager.h"
#include "media/keep_awake.h"
#include "media/playback_providers.h"

namespace mh {

WorkoutSessionController::~WorkoutSessionController() {
    // Null when no build got as far as acquiring it, as with a workout that has no exercises.
    if (m_keepAwake)
        m_keepAwake->release();
}

WorkoutSessionState WorkoutSessionController::build() {
    // The load must have delivered a value by now: requireValue() rethrows a load error and throws
    // when there is no value.
    m_workout = ref().read(buildrSessionLoadingControllerProvider).requireValue();
    m_totalBlocks = int(m_workout.workoutTemplateBody.workoutBlocks.size());
    setWorkoutExcercices();
    if (!hasExercises())
        return WorkoutSessionState::noExercises(m_workout);
    // A repeated build keeps the hold it has, so one acquire() is matched by the single release()
    // in the destructor.
    if (!m_keepAwake) {
        m_keepAwake = ref().read(keepAwakeProvider);
        m_keepAwake->acquire();
    }
    return WorkoutSessionState::showPhase(WorkoutSessionState::countdownSeconds, m_currentBlock,
                                          m_totalBlocks, m_currentWorkoutBloc);
}

void WorkoutSessionController::setWorkoutExcercices() {
    const auto& blocks = m_workout.workoutTemplateBody.workoutBlocks;
    m_timeline = SessionTimeline(blocks);
    if (!hasExercises())
        return;
    m_currentWorkoutBloc = blocks.front();
    m_currentBlock = 1;
    m_currentIndex = 0;
}

void WorkoutSessionController::moveTo(int index) {
    m_currentIndex = index;
    const auto& blocks = m_workout.workoutTemplateBody.workoutBlocks;
    const std::optional<QString> name = currentExercise().blockName;
    // Every entry carries the name of a block it came from, so the lookup always finds one.
    for (size_t i = 0; i < blocks.size(); ++i) {
        // The first block of that name wins: with blocks A, B, A, an exercise of the third block
        // reports block 1.
        if (blocks[i].blockName == name) {
            m_currentWorkoutBloc = blocks[i];
            m_currentBlock = int(i) + 1;
            return;
        }
    }
}

void WorkoutSessionController::showPhase() {
    if (!hasExercises())
        return;
    setState(WorkoutSessionState::showPhase(WorkoutSessionState::countdownSeconds, m_currentBlock,
                                            m_totalBlocks, m_currentWorkoutBloc));
}

void WorkoutSessionController::showComingUp() {
    if (!hasExercises())
        return;
    setState(WorkoutSessionState::comingUp(WorkoutSessionState::countdownSeconds, currentExercise(),
                                           m_workout, currentNumberExercise(), totalExercises()));
}

void WorkoutSessionController::showExercise() {
    if (!hasExercises())
        return;
    // The block the exercise plays in: before the first move, the current block is still the
    // first one, which need not be the exercise's when it has nothing to play.
    WorkoutExercise exercise = currentExercise();
    // Taken before the call below, because exercise is moved from there and arguments have no
    // fixed order of evaluation.
    const QString blockName = exercise.blockName.value_or(m_currentWorkoutBloc.blockName);
    setState(WorkoutSessionState::showExercise(std::move(exercise), m_workout, movesToGo(),
                                               currentNumberExercise(), totalExercises(),
                                               blockName));
}

void WorkoutSessionController::showSuccess() {
    if (!hasExercises())
        return;
    setState(WorkoutSessionState::sessionComplete(WorkoutSessionState::countdownSeconds, m_workout,
                                                  totalExercises()));
    ref().notifier(usageDataManagerProvider).incrementWorkoutsCompleted();
}

void WorkoutSessionController::setNextExercise() {
    if (m_currentIndex + 1 >= totalExercises())
        return;
    // Compared before moveTo(), which changes what currentExercise() returns. Neighbouring blocks
    // of the same name count as one phase, so no phase screen comes between them.
    const bool newPhase =
        m_timeline.at(m_currentIndex + 1).blockName != currentExercise().blockName;
    moveTo(m_currentIndex + 1);
    if (newPhase)
        showPhase();
    else
        showComingUp();
}

void WorkoutSessionController::setPreviousExercise() {
    if (m_currentIndex == 0)
        return;
    moveTo(m_currentIndex - 1);
    showExercise();
}

void WorkoutSessionController::countdownEnded() {
    switch (state().step) {
    case WorkoutSessionStep::showPhase:
        showComingUp();
        return;
    case WorkoutSessionStep::comingUp:
        showExercise();
        return;
    case WorkoutSessionStep::showExercise:
        // With 12 exercises, index 10 leaves 1 move and goes on; index 11 leaves 0 and completes
        // the session.
        if (movesToGo() != 0)
            setNextExercise();
        else
            showSuccess();
        return;
    // Staying put here keeps a further next() from counting the workout a second time.
    case WorkoutSessionStep::sessionComplete:
    case WorkoutSessionStep::noExercises:
        return;
    }
}

void WorkoutSessionController::next() {
    countdownEnded();
}

bool WorkoutSessionController::back() {
    switch (state().step) {
    case WorkoutSessionStep::showPhase:
        // Only the session's first phase leaves: a later block that shares the first block's
        // name reports position 1 too, and going back from it stays in the session.
        if (m_currentIndex == 0)
            return false;
        setPreviousExercise();
        return true;
    case WorkoutSessionStep::comingUp:
        // The first exercise has none before it, so its count-down returns to the phase; from the
        // count-down of exercise 4, back opens exercise 3.
        if (currentNumberExercise() == 1)
            showPhase();
        else
            setPreviousExercise();
        return true;
    case WorkoutSessionStep::showExercise:
        // On the first exercise this changes nothing, yet the result is still true, so the page
        // stays open.
        setPreviousExercise();
        return true;
    case WorkoutSessionStep::sessionComplete:
    case WorkoutSessionStep::noExercises:
        return false;
    }
    return false;
}

} // namespace mh
