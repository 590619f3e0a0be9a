/*
 * Asks the user the four questions that shape a workout session and turns the picks into query
 * parameters. build() fetches the choices and makes the questions, and from then on the
 * controller's state is where the picks live. toggleAnswer() and openQuestion() change a copy of
 * the list and publish it whole through setState(). selected() and selectedEquipment() read the
 * picks back as key and value pairs, while validWorkoutBuildr() watches the same state to tell
 * whether enough is answered.
 */
#include "features/workout/buildr_session_input_controller.h"

#include "features/workout/buildr_session_loading_controller.h"
#include "features/workout/selected_workout_id.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace mh {

namespace {

// These ids link the steps: sessionQuestions() puts them on questions and answers, toggleAnswer()
// finds the question by them, and attributeKey() and selectedEquipment() decide by them how a pick
// is sent. A question added here without a key in attributeKey() is left out of selected().
enum QuestionId : qint64 {
    lengthQuestion = 0,
    equipmentQuestion = 1,
    areaQuestion = 2,
    focusQuestion = 3
};

// The prompt is translated here at run time. QT_TRANSLATE_NOOP at the call only marks the text for
// extraction, so its context must be the same as the one used here. type and icon are stored as
// given.
WorkoutQuestion question(qint64 id, const char* prompt, const char* type, const char* icon,
                         bool multipleChoice, std::vector<QuestionAnswer> answers) {
    return {.id = id,
            .question = QCoreApplication::translate("BuildrSessionInputController", prompt),
            .answers = std::move(answers),
            .expanded = false,
            .multipleChoice = multipleChoice,
            .type = QString::fromUtf8(type),
            .icon = QString::fromUtf8(icon),
            .answersSelected = QString()};
}

// Answers to pick from a list of texts: each at its position, shown and sent as it is.
std::vector<QuestionAnswer> textAnswers(qint64 questionId, const std::vector<QString>& texts) {
    std::vector<QuestionAnswer> answers;
    for (size_t i = 0; i < texts.size(); ++i)
        answers.push_back({.id = qint64(i),
                           .questionId = questionId,
                           .description = texts[i],
                           .value = texts[i]});
    return answers;
}

std::vector<WorkoutQuestion> sessionQuestions(const TemplateAttributes& attributes,
                                              const std::vector<Equipment>& equipment) {
    std::vector<QuestionAnswer> lengths;
    for (size_t i = 0; i < attributes.duration.size(); ++i) {
        const QString minutes = QString::number(attributes.duration[i]);
        // The id is the place in the list, and the text shown differs from the one sent: a
        // duration of 30 reads "30 min" but has the value "30".
        lengths.push_back(
            {.id = qint64(i),
             .questionId = lengthQuestion,
             .description =
                 QCoreApplication::translate("BuildrSessionInputController", "%1 min").arg(minutes),
             .value = minutes});
    }
    std::vector<QuestionAnswer> pieces;
    // A piece keeps its own id instead of its position, because selectedEquipment() sends that id.
    for (const Equipment& piece : equipment)
        pieces.push_back({.id = piece.id,
                          .questionId = equipmentQuestion,
                          .description = piece.label,
                          .value = piece.label});
    return {
        question(
            lengthQuestion,
            QT_TRANSLATE_NOOP("BuildrSessionInputController", "Select the length of your session:"),
            QT_TRANSLATE_NOOP("BuildrSessionInputController", "Time"), "assets/clock_icon.svg",
            false, std::move(lengths)),
        question(equipmentQuestion,
                 QT_TRANSLATE_NOOP("BuildrSessionInputController",
                                   "Select the equipment available to you."),
                 QT_TRANSLATE_NOOP("BuildrSessionInputController", "Equipment"),
                 "assets/weight_icon.svg", true, std::move(pieces)),
        question(areaQuestion,
                 QT_TRANSLATE_NOOP("BuildrSessionInputController",
                                   "Choose what area to work on this session:"),
                 QT_TRANSLATE_NOOP("BuildrSessionInputController", "Body Area"),
                 "assets/icon_body.svg", false, textAnswers(areaQuestion, attributes.areaOfBody)),
        question(
            focusQuestion,
            QT_TRANSLATE_NOOP("BuildrSessionInputController", "Choose the focus of this session:"),
            QT_TRANSLATE_NOOP("BuildrSessionInputController", "Focus"), "assets/type_icon.svg",
            false, textAnswers(focusQuestion, attributes.modality)),
    };
}

// What an opened question of any number of answers reads with none picked, as the overview
// shows no equipment.
QString noneChosen() {
    return QCoreApplication::translate("BuildrSessionInputController", "None");
}

size_t selectedCount(const WorkoutQuestion& question) {
    return size_t(std::count_if(question.answers.begin(), question.answers.end(),
                                [](const QuestionAnswer& answer) { return answer.selected; }));
}

// Flips one answer and rewrites the question's summary. With a single choice, tapping B while A is
// picked clears A and leaves "B"; tapping B again leaves no pick and an empty summary. With
// multiple choice the other answers stay as they are, and the summary lists the picks one per line
// in the order of the answers, not of the taps.
WorkoutQuestion withToggled(WorkoutQuestion question, qint64 answerId, bool multipleChoice) {
    QStringList chosen;
    for (QuestionAnswer& answer : question.answers) {
        if (answer.id == answerId)
            answer.selected = !answer.selected;
        else if (!multipleChoice)
            answer.selected = false;
        if (answer.selected)
            chosen << answer.description;
    }
    // A question of many answers was open to be tapped: with the last one cleared it still
    // counts as answered with none.
    question.answersSelected =
        chosen.isEmpty() && multipleChoice ? noneChosen() : chosen.join(QLatin1Char('\n'));
    // Every tap closes the question, also one that takes several answers.
    question.expanded = false;
    return question;
}

// Equipment has no key here: selectedEquipment() sends it in a form of its own, and the null tells
// selected() to skip it.
const char* attributeKey(qint64 questionId) {
    switch (questionId) {
    case lengthQuestion:
        return "duration";
    case areaQuestion:
        return "area_of_body";
    case focusQuestion:
        return "modality";
    default:
        return nullptr;
    }
}

// Lets selected() keep the first value for a key and pass over later ones.
bool hasKey(const AttributeQuery& query, const QString& key) {
    return std::any_of(query.begin(), query.end(),
                       [&](const auto& entry) { return entry.first == key; });
}

} // namespace

QCoro::Task<std::vector<WorkoutQuestion>> BuildrSessionInputController::build() {
    // Watching makes a new repository build the questions afresh. The shared pointer is held in
    // the coroutine, so the repository stays alive across both awaits.
    const std::shared_ptr<IWorkoutRepository> repository = ref().watch(workoutRepositoryProvider);
    // One after the other: the equipment is asked for only once the attributes have arrived.
    const TemplateAttributes attributes = co_await repository->fetchTemplateAttributes();
    const std::vector<Equipment> equipment = co_await repository->fetchEquipment();
    co_return sessionQuestions(attributes, equipment);
}

// Returns a copy, empty when the state holds no value, so callers may change it without touching
// the published state.
std::vector<WorkoutQuestion> BuildrSessionInputController::currentQuestions() const {
    return state().valueOrNone().value_or(std::vector<WorkoutQuestion>{});
}

// With an error and no questions to fall back on, the load's own exception goes to the caller. If
// earlier questions were kept beside the error, the toggle works on those and publishes them as
// plain data.
void BuildrSessionInputController::toggleAnswer(const QuestionAnswer& answer, bool multipleChoice) {
    const AsyncValue<std::vector<WorkoutQuestion>>& current = state();
    if (current.hasError() && !current.hasValue())
        std::rethrow_exception(current.error());
    std::vector<WorkoutQuestion> questions = currentQuestions();
    for (WorkoutQuestion& question : questions) {
        if (question.id == answer.questionId)
            question = withToggled(std::move(question), answer.id, multipleChoice);
    }
    setState(AsyncValue<std::vector<WorkoutQuestion>>::data(std::move(questions)));
}

// Takes ids alone, as only these two fields are needed to find the answer. It returns quietly in
// the case where the other overload would rethrow, so the failed state stays as it is.
void BuildrSessionInputController::toggleAnswer(qint64 questionId, qint64 answerId,
                                                bool multipleChoice) {
    const AsyncValue<std::vector<WorkoutQuestion>>& current = state();
    if (current.hasError() && !current.hasValue())
        return;
    toggleAnswer(QuestionAnswer{.id = answerId, .questionId = questionId}, multipleChoice);
}

// Opening a multiple-choice question already counts as answering it with none, so its empty
// summary becomes "None". Single-choice questions and those with a summary are left alone.
void BuildrSessionInputController::openQuestion(qint64 questionId) {
    const AsyncValue<std::vector<WorkoutQuestion>>& current = state();
    if (!current.hasValue())
        return;
    std::vector<WorkoutQuestion> questions = currentQuestions();
    bool changed = false;
    for (WorkoutQuestion& question : questions) {
        if (question.id == questionId && question.multipleChoice &&
            question.answersSelected.isEmpty()) {
            question.answersSelected = noneChosen();
            changed = true;
        }
    }
    // Publishing only on a change spares watchers a needless update when a question is opened
    // again.
    if (changed)
        setState(AsyncValue<std::vector<WorkoutQuestion>>::data(std::move(questions)));
}

// Drops the chosen workout id first and then the loading controller's state. The questions and
// their picks are not touched, so they are still there to be read for the new session.
void BuildrSessionInputController::buildSession() {
    ref().invalidate(selectedWorkoutIdProvider);
    ref().invalidate(buildrSessionLoadingControllerProvider);
}

// For example, a length of 30 minutes and a focus give the pairs "duration" with "30" and
// "modality" with the text picked. Questions without a pick add nothing.
AttributeQuery BuildrSessionInputController::selected() const {
    AttributeQuery query;
    for (const WorkoutQuestion& question : currentQuestions()) {
        const char* key = attributeKey(question.id);
        for (const QuestionAnswer& answer : question.answers) {
            // The test for key comes first because fromLatin1() on a null pointer would give an
            // empty key for equipment picks.
            if (key && answer.selected && !hasKey(query, QString::fromLatin1(key)))
                query.append({QString::fromLatin1(key), answer.value});
        }
    }
    return query;
}

AttributeQuery BuildrSessionInputController::selectedEquipment() const {
    AttributeQuery query;
    for (const WorkoutQuestion& question : currentQuestions()) {
        if (question.id != equipmentQuestion)
            continue;
        for (const QuestionAnswer& answer : question.answers) {
            if (answer.selected) {
                // Each piece gets a key of its own with its id in brackets: id 7 is sent as
                // "available_equipment[7]" with the value "7".
                const QString id = QString::number(answer.id);
                query.append({QStringLiteral("available_equipment[") + id + QLatin1Char(']'), id});
            }
        }
    }
    return query;
}

// Uses watch, so whatever provider calls this is worked out again after each change to the
// questions.
bool detail::validWorkoutBuildr(Ref& ref) {
    const std::vector<WorkoutQuestion> questions = ref.watch(buildrSessionInputControllerProvider)
                                                       .valueOrNone()
                                                       .value_or(std::vector<WorkoutQuestion>{});
    size_t chosen = 0;
    for (const WorkoutQuestion& question : questions) {
        const size_t picked = selectedCount(question);
        // The summary tells an opened question from an untouched one: equipment reading "None"
        // counts as one answer although nothing is picked, while an empty summary counts as zero.
        chosen += picked == 0 && question.multipleChoice && !question.answersSelected.isEmpty()
                      ? 1
                      : picked;
    }
    return chosen >= questions.size();
}

} // namespace mh
