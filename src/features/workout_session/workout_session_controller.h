#pragma once

#include "features/workout/session_timeline.h"
#include "features/workout_session/workout_session_state.h"
#include "state/state.h"

#include <memory>
#include <vector>

namespace mh {

class KeepAwake;

// Walks one loaded workout: a phase at the start of every block, a count-down before every
// exercise, the exercise, and the completion. Each block's exercises play as often as the block
// says, found by position on the session's timeline; blocks are told apart by name alone. The
// screen is kept on from the first phase until the page goes away.
class WorkoutSessionController : public Notifier<WorkoutSessionState> {
    Q_OBJECT
public:
    ~WorkoutSessionController() override;

    // Takes the loaded workout once; later loads do not reach a running session.
    WorkoutSessionState build() override;

    Q_INVOKABLE void showPhase();
    Q_INVOKABLE void showComingUp();
    Q_INVOKABLE void showExercise();
    // The session is over; each call counts one completed workout.
    Q_INVOKABLE void showSuccess();
    // One exercise on: a phase when it starts another block, else its count-down. Nothing on
    // the last one.
    Q_INVOKABLE void setNextExercise();
    // One exercise back, straight into it, also across blocks. Nothing on the first one.
    Q_INVOKABLE void setPreviousExercise();

    // The screens' controls, by the state shown. The end of a screen's count-down:
    Q_INVOKABLE void countdownEnded();
    // The next button: the same as the end of the count-down, nothing on the completion.
    Q_INVOKABLE void next();
    // The back button of the phase and coming-up screens, and the previous button of the
    // exercise screen. False when the page itself should close: on the session's first phase,
    // on the completion and when there is nothing to play.
    Q_INVOKABLE bool back();

    const Workout& workout() const { return m_workout; }
    const SessionTimeline& timeline() const { return m_timeline; }
    int currentIndex() const { return m_currentIndex; }
    const WorkoutBlock& currentWorkoutBloc() const { return m_currentWorkoutBloc; }
    int currentBlock() const { return m_currentBlock; }
    int totalBlocks() const { return m_totalBlocks; }
    int currentNumberExercise() const { return m_currentIndex + 1; }
    int totalExercises() const { return m_timeline.size(); }
    int movesToGo() const { return totalExercises() - currentNumberExercise(); }

private:
    void setWorkoutExcercices();
    void moveTo(int index);
    WorkoutExercise currentExercise() const { return m_timeline.at(m_currentIndex); }
    bool hasExercises() const { return !m_timeline.empty(); }

    Workout m_workout;
    SessionTimeline m_timeline;
    int m_currentIndex = 0;
    WorkoutBlock m_currentWorkoutBloc;
    int m_currentBlock = 1;
    int m_totalBlocks = 0;
    std::shared_ptr<KeepAwake> m_keepAwake; // held while the session plays
};

// Lives as long as the session page watches it: opening the page again starts afresh.
inline const NotifierProvider<WorkoutSessionController> workoutSessionControllerProvider{
    "workoutSessionControllerProvider"};

} // namespace mh
