#pragma once

#include "features/assessments/assessment_input_state.h"
#include "state/state.h"

#include <QCoro/QCoroTask>
#include <QVariant>

namespace mh {

// The answers to one assessment while the user takes it: steps a bilateral assessment from its
// left side to its right side and posts the values.
class AssessmentInput : public Notifier<AssessmentInputState> {
    Q_OBJECT
public:
    explicit AssessmentInput(Assessment assessment)
        : m_assessment(std::move(assessment)) {}

    AssessmentInputState build() override { return {.assessment = m_assessment}; }

    // Records the value a control reported for the current side; null (or undefined) is ignored.
    Q_INVOKABLE void addAnswer(const QVariant& value);

    // Moves a bilateral assessment to its right side, or starts posting the answers. Ignored
    // while nothing is picked on the current side and while a post is under way.
    Q_INVOKABLE void confirmAnswer();

    // Moves a bilateral assessment whose left side is picked to its right side, and nothing
    // else; false, with no change, when there is no side to move to. Screens that hand the
    // values on themselves hand them on once this is false, so both sides go together.
    Q_INVOKABLE bool confirmSide();

    // Posts values and tracks the status; a second call while one post is under way is ignored.
    QCoro::Task<> submitAnswers(AssessmentValues values);

private:
    Assessment m_assessment;
};

// One answer holder per assessment record, discarded when its screen goes away.
inline const Family<Assessment, NotifierProvider<AssessmentInput>> assessmentInputProvider{
    notifierFamily<Assessment, AssessmentInput>("assessmentInputProvider")};

} // namespace mh
