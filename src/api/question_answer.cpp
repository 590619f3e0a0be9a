/*
 * Gives an answer option its JSON, text and hash forms. All of them include the value, which the
 * header does not expose as a property.
 */
#include "api/question_answer.h"

#include "api/json_write.h"

namespace mh {

Json QuestionAnswer::toJson() const {
    return {
        {"id", id},
        {"question_id", questionId},
        {"description", jsonOf(description)},
        {"value", jsonOf(value)},
        {"selected", selected},
    };
}

QString QuestionAnswer::toString() const {
    return RecordText("QuestionAnswer")
        .field("id", id)
        .field("questionId", questionId)
        .field("description", description)
        .field("value", value)
        .field("selected", selected)
        .done();
}

// Takes in the selected flag, so toggling an answer changes its hash; do not alter one while it is
// a key in a hash.
size_t qHash(const QuestionAnswer& a, size_t seed) noexcept {
    return hashFields(seed, a.id, a.questionId, a.description, a.value, a.selected);
}

} // namespace mh
