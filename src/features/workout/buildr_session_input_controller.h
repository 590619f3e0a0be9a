#pragma once

#include "api/workout_question.h"
#include "features/workout/workout_repository.h"
#include "state/state.h"

#include <vector>

namespace mh {

// The session builder's four questions (length, equipment, body area, focus), with answer
// options from the backend, and the answers the user picked.
class BuildrSessionInputController : public AsyncNotifier<std::vector<WorkoutQuestion>> {
    Q_OBJECT
public:
    QCoro::Task<std::vector<WorkoutQuestion>> build() override;

    // Flips answer in its question. In a single-choice question every other answer is cleared,
    // so a tap on the selected answer leaves none. Throws the holder's error when it failed and
    // has no questions to keep.
    void toggleAnswer(const QuestionAnswer& answer, bool multipleChoice);
    // The same for a page, by the answer's id and its question's id. Without questions it does
    // nothing: an exception must not reach the page.
    Q_INVOKABLE void toggleAnswer(qint64 questionId, qint64 answerId, bool multipleChoice);

    // The tile of a question was opened. A question of any number of answers, none included,
    // is answered by being opened: with nothing picked its answer reads "None".
    Q_INVOKABLE void openQuestion(qint64 questionId);

    // What "BUILD SESSION" does before the loading page opens: no pre-made template, and a new
    // workout rather than the last one.
    Q_INVOKABLE void buildSession();

    // The generation parameters "duration", "area_of_body" and "modality" of the chosen answers.
    AttributeQuery selected() const;
    // "available_equipment[<id>]" = "<id>" for each chosen piece of equipment.
    AttributeQuery selectedEquipment() const;

private:
    std::vector<WorkoutQuestion> currentQuestions() const;
};

inline const NotifierProvider<BuildrSessionInputController> buildrSessionInputControllerProvider{
    "buildrSessionInputControllerProvider"};

namespace detail {
bool validWorkoutBuildr(Ref& ref);
}

// Whether "BUILD SESSION" is enabled: at least as many answers picked, over all questions, as
// there are questions; an opened question of any number of answers with none picked counts as
// one.
inline const Provider<bool> validWorkoutBuildrProvider{"validWorkoutBuildrProvider",
                                                       &detail::validWorkoutBuildr};

} // namespace mh
