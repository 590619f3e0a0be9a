/*
 * Takes the user through the questions of one series and posts the answers together. build looks
 * the series up in the list already loaded and starts the state from it; after that each action
 * takes a snapshot through current(), derives a new state and stores it with setState. Both
 * directions of navigation end in moveTo, and the button goes through confirmAnswer, where the
 * state decides between posting and moving on.
 */
#include "features/assessments/assessment_series.h"

#include "features/assessments/answers_submission.h"
#include "features/assessments/assessments_providers.h"

#include <QPointer>

namespace mh {

namespace {

// Gives a copy of the first match, as a series may be listed in several categories. Rows of single
// assessments have no series id and never match.
std::optional<AssessmentInfo> findSeries(const std::vector<AssessmentCategory>& categories,
                                         qint64 seriesId) {
    for (const AssessmentCategory& category : categories)
        for (const AssessmentInfo& info : category.assessmentInfos)
            if (info.assessmentSeriesId == seriesId)
                return info;
    return std::nullopt;
}

} // namespace

AssessmentSeriesState AssessmentSeries::build() {
    // Cleared first, so that when a rebuild throws, current() gives none instead of reading the
    // state.
    m_found = false;
    // Looked up only when it is there: reading it would start a fetch nobody waits for.
    std::vector<AssessmentCategory> categories;
    if (ref().exists(assessmentsProvider))
        categories = ref().read(assessmentsProvider).valueOrNone().value_or(categories);
    // A list that is absent or has no value leaves categories empty, so it ends in the same
    // exception as an unknown id.
    const auto series = findSeries(categories, m_seriesId);
    if (!series || series->assessments.empty())
        throw AssessmentSeriesNotFound();
    m_found = true;
    return AssessmentSeriesState::start(*series);
}

std::optional<AssessmentSeriesState> AssessmentSeries::current() const {
    if (!m_found)
        return std::nullopt;
    return state();
}

void AssessmentSeries::addAnswer(const QVariant& value) {
    const auto now = current();
    if (!now || !value.isValid() || value.isNull())
        return;
    const QString text = value.toString();
    QMap<qint64, QString> answers = now->answers;
    // Keyed by assessment id, so answering the same question again replaces the earlier answer.
    answers.insert(now->currentAssessment.id, text);
    setState(now->copyWith({.answers = std::move(answers), .currentAnswerQuestion = text}));
}

void AssessmentSeries::setNextAssessment() {
    const auto now = current();
    if (!now || now->isLastQuestion())
        return;
    moveTo(*now, now->currentNumberQuestion + 1, now->answers);
}

void AssessmentSeries::setPreviousAssessment() {
    const auto now = current();
    if (!now || now->currentNumberQuestion <= 1)
        return;
    QMap<qint64, QString> answers = now->answers;
    // Going from question 3 back to 2 drops the answer to 3, while the stored answer to 2 is shown
    // again by moveTo.
    if (!now->currentAnswerQuestion.isEmpty())
        answers.remove(now->currentAssessment.id);
    moveTo(*now, now->currentNumberQuestion - 1, std::move(answers));
}

// number counts from 1 and must not exceed the count of members, as the index is not checked: 3
// reads the member at index 2. The callers test the bounds first.
void AssessmentSeries::moveTo(const AssessmentSeriesState& from, int number,
                              QMap<qint64, QString> answers) {
    const Assessment& next = from.assessments[size_t(number - 1)];
    // Read before answers is moved into the new state; empty when the question has no answer yet.
    const QString stored = answers.value(next.id);
    setState(from.copyWith({.answers = std::move(answers),
                            .currentAnswerQuestion = stored,
                            .currentAssessment = next,
                            .currentNumberQuestion = number}));
}

void AssessmentSeries::confirmAnswer() {
    const auto now = current();
    if (!now)
        return;
    switch (now->press()) {
    case AssessmentSeriesState::Press::submit:
        // The task is not awaited here; progress shows through the status in the state.
        submitAnswers();
        break;
    case AssessmentSeriesState::Press::next:
        setNextAssessment();
        break;
    case AssessmentSeriesState::Press::nothing:
        break;
    }
}

QCoro::Task<> AssessmentSeries::submitAnswers() {
    const auto now = current();
    if (!now || now->status == FormSubmissionStatus::inProgress)
        co_return;
    // The holder may be gone or unmounted by the time a status arrives; the pointer then reads
    // null or the mounted check fails, and the status is dropped.
    const QPointer<AssessmentSeries> self(this);
    // Built before the co_await: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<> posting =
        submitAnswerValues(ref(), now->mapValues(), [self](FormSubmissionStatus status) {
            if (self && self->ref().mounted())
                self->setState(self->state().copyWith({.status = status}));
        });
    co_await std::move(posting);
}

} // namespace mh
