/*
 * Writes a question and its answers out as JSON and as text, and hashes it.
 */
#include "api/workout_question.h"

#include "api/json_write.h"

namespace mh {

// What the user has done so far, expanded and answers_selected, goes out along with the question
// itself.
Json WorkoutQuestion::toJson() const {
    return {
        {"id", id},
        {"question", jsonOf(question)},
        {"answers", jsonOf(answers)},
        {"expanded", expanded},
        {"multiple_choice", multipleChoice},
        {"type", jsonOf(type)},
        {"icon", jsonOf(icon)},
        {"answers_selected", jsonOf(answersSelected)},
    };
}

QString WorkoutQuestion::toString() const {
    return RecordText("WorkoutQuestion")
        .field("id", id)
        .field("question", question)
        .field("answers", answers)
        .field("expanded", expanded)
        .field("multipleChoice", multipleChoice)
        .field("type", type)
        .field("icon", icon)
        .field("answersSelected", answersSelected)
        .done();
}

// expanded and answersSelected count in both equality and hash, so a question used as a hash key
// must not change while it is in the container.
size_t qHash(const WorkoutQuestion& q, size_t seed) noexcept {
    return hashFields(seed, q.id, q.question, q.answers, q.expanded, q.multipleChoice, q.type,
                      q.icon, q.answersSelected);
}

} // namespace mh
