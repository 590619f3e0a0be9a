/*
 * Works out what the input screen shows and what is posted from the answers held so far. The
 * current side is not stored: for a bilateral assessment two entries in answers mean the right
 * side, even while the second is still empty. The label, side and key functions all rest on that
 * count, so code that changes answers also moves the screen between sides.
 */
#include "features/assessments/assessment_input_state.h"

#include <QCoreApplication>

namespace mh {

// An unset change keeps the old value, while a set but empty string replaces it; confirmSide
// relies on this to clear the pick for the right side.
AssessmentInputState AssessmentInputState::copyWith(const Changes& changes) const {
    AssessmentInputState copy = *this;
    if (changes.answer)
        copy.answer = *changes.answer;
    if (changes.answers)
        copy.answers = *changes.answers;
    if (changes.status)
        copy.status = *changes.status;
    return copy;
}

bool AssessmentInputState::isValid() const {
    return !answer.isEmpty();
}

AssessmentValues AssessmentInputState::mapValues() const {
    // Goes by the count alone. Just after the left side is confirmed, answers is {"3", ""} and
    // this gives an empty right value, so check isValid before posting.
    switch (answers.size()) {
    case 1:
        return {{assessment.id, answers[0]}};
    case 2:
        return {{assessment.id, BilateralValue{.leftValue = answers[0], .rightValue = answers[1]}}};
    default:
        return {};
    }
}

bool AssessmentInputState::isRightSide() const {
    return assessment.isBilateral && answers.size() == 2;
}

std::optional<QString> AssessmentInputState::confirmButtonLabel() const {
    if (!isValid())
        return std::nullopt;
    if (!assessment.isBilateral)
        return QCoreApplication::translate("AssessmentInputState", "Confirm");
    return isRightSide() ? QCoreApplication::translate("AssessmentInputState", "Confirm Values")
                         : QCoreApplication::translate("AssessmentInputState", "Confirm Side");
}

QString AssessmentInputState::sideLabel() const {
    if (!assessment.isBilateral)
        return {};
    return isRightSide() ? QCoreApplication::translate("AssessmentInputState", "Right")
                         : QCoreApplication::translate("AssessmentInputState", "Left");
}

QString AssessmentInputState::inputKey() const {
    if (!assessment.isBilateral)
        return QStringLiteral("assesment");
    return isRightSide() ? QStringLiteral("assesment-right") : QStringLiteral("assesment-left");
}

QString AssessmentInputState::toString() const {
    return RecordText("AssessmentInputState")
        .field("assessment", assessment)
        .field("answers", answers)
        .field("answer", answer)
        .field("status", status)
        .done();
}

size_t qHash(const AssessmentInputState& state, size_t seed) noexcept {
    return hashFields(seed, state.assessment, state.answers, state.answer, state.status);
}

} // namespace mh
