/*
 * Keeps the progress through a question series as a value: start() builds the first state, and
 * copyWith() derives later ones without touching the old. The button logic reads two things that
 * must be kept in step by whoever makes the copies: currentAnswerQuestion decides whether the
 * button does anything, and the size of answers decides whether the series can be posted.
 * mapValues() then turns the answers into the form that is posted.
 */
#include "features/assessments/assessment_series_state.h"

#include <QCoreApplication>

#include <QStringList>

namespace mh {

namespace {

// Lists the entries in ascending id order, because QMap iterates by key, so equal maps give equal
// text.
QString answersText(const QMap<qint64, QString>& answers) {
    QStringList entries;
    for (auto it = answers.begin(); it != answers.end(); ++it)
        entries << QString::number(it.key()) + QStringLiteral(": ") + fieldText(it.value());
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

// An unset optional keeps the old value, while a set one replaces it even when it holds an empty
// text or map; that is how an answer is cleared. Changes has no slot for the series, its members
// or totalQuestions, so these stay consistent with each other.
AssessmentSeriesState AssessmentSeriesState::copyWith(const Changes& changes) const {
    AssessmentSeriesState copy = *this;
    if (changes.answers)
        copy.answers = *changes.answers;
    if (changes.currentAnswerQuestion)
        copy.currentAnswerQuestion = *changes.currentAnswerQuestion;
    if (changes.currentAssessment)
        copy.currentAssessment = *changes.currentAssessment;
    if (changes.currentNumberQuestion)
        copy.currentNumberQuestion = *changes.currentNumberQuestion;
    if (changes.status)
        copy.status = *changes.status;
    return copy;
}

// The series must have a member, as front() is called unchecked. Fields not named here keep their
// defaults: question 1, no answers, status initial.
AssessmentSeriesState AssessmentSeriesState::start(const AssessmentInfo& series) {
    return {
        .assessmentInfo = series,
        .currentAssessment = series.assessments.front(),
        .totalQuestions = int(series.assessments.size()),
        .assessments = series.assessments,
    };
}

// Comparing sizes is enough while the keys are member ids: answering a question again overwrites
// its entry instead of adding one.
bool AssessmentSeriesState::isValid() const {
    return answers.size() == totalQuestions;
}

bool AssessmentSeriesState::isLastQuestion() const {
    return currentNumberQuestion == totalQuestions;
}

QString AssessmentSeriesState::questionHeader() const {
    return QCoreApplication::translate("AssessmentSeriesState", "QUESTION %1/%2")
        .arg(currentNumberQuestion)
        .arg(totalQuestions);
}

std::optional<QString> AssessmentSeriesState::buttonLabel() const {
    if (currentAnswerQuestion.isEmpty())
        return std::nullopt;
    return isLastQuestion() ? QCoreApplication::translate("AssessmentSeriesState", "Complete")
                            : QCoreApplication::translate("AssessmentSeriesState", "Continue");
}

// Counts stored answers, not position, so the current answer must already be in answers for the
// last press to submit. With 5 answers to 5 questions, a press on question 2 submits, although
// buttonLabel() goes by position and says "Continue".
AssessmentSeriesState::Press AssessmentSeriesState::press() const {
    if (currentAnswerQuestion.isEmpty())
        return Press::nothing;
    return isValid() ? Press::submit : Press::next;
}

AssessmentValues AssessmentSeriesState::mapValues() const {
    AssessmentValues values;
    for (auto it = answers.begin(); it != answers.end(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

QString AssessmentSeriesState::toString() const {
    return RecordText("AssessmentSeriesState")
        .field("assessmentInfo", assessmentInfo)
        .field("currentAssessment", currentAssessment)
        .field("totalQuestions", totalQuestions)
        .field("currentNumberQuestion", currentNumberQuestion)
        .field("answers", answersText(answers))
        .field("currentAnswerQuestion", currentAnswerQuestion)
        .field("assessments", assessments)
        .field("status", status)
        .done();
}

// Covers the same fields as operator==. The map is folded into one number first, and its sorted
// iteration makes equal maps hash alike.
size_t qHash(const AssessmentSeriesState& state, size_t seed) noexcept {
    size_t answersHash = 0;
    for (auto it = state.answers.begin(); it != state.answers.end(); ++it)
        answersHash = hashFields(answersHash, it.key(), it.value());
    return hashFields(seed, state.assessmentInfo, state.currentAssessment, state.totalQuestions,
                      state.currentNumberQuestion, answersHash, state.currentAnswerQuestion,
                      state.assessments, state.status);
}

} // namespace mh
