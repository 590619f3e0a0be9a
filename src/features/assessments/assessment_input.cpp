#include "features/assessments/assessment_input.h"

#include "features/assessments/answers_submission.h"

#include <QPointer>

namespace mh {

void AssessmentInput::addAnswer(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return;
    const QString text = value.toString();
    std::vector<QString> answers = state().answers;
    if (answers.empty())
        answers.push_back(text);
    else if (!m_assessment.isBilateral || answers.size() == 1)
        answers[0] = text; // one-sided, or the left side before it is confirmed
    else if (answers.size() == 2)
        answers[1] = text;
    else
        return;
    setState(state().copyWith({.answer = text, .answers = std::move(answers)}));
}

void AssessmentInput::confirmAnswer() {
    const AssessmentInputState current = state();
    // Without a pick on this side there is no button; nothing empty may be posted either.
    if (!current.isValid() || confirmSide())
        return;
    if (!m_assessment.isBilateral || current.answers.size() == 2)
        submitAnswers(current.mapValues());
}

bool AssessmentInput::confirmSide() {
    const AssessmentInputState current = state();
    if (!m_assessment.isBilateral || !current.isValid() || current.answers.size() != 1)
        return false;
    std::vector<QString> answers = current.answers;
    answers.emplace_back();
    setState(current.copyWith({.answer = QString(), .answers = std::move(answers)}));
    return true;
}

QCoro::Task<> AssessmentInput::submitAnswers(AssessmentValues values) {
    if (state().status == FormSubmissionStatus::inProgress)
        co_return;
    const QPointer<AssessmentInput> self(this);
    // Built before the co_await: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<> posting =
        submitAnswerValues(ref(), std::move(values), [self](FormSubmissionStatus status) {
            if (self && self->ref().mounted())
                self->setState(self->state().copyWith({.status = status}));
        });
    co_await std::move(posting);
}

} // namespace mh
