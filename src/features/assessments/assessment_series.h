#pragma once

#include "features/assessments/assessment_series_state.h"
#include "state/state.h"

#include <QCoro/QCoroTask>
#include <QVariant>

#include <exception>

namespace mh {

// The series is not in the loaded assessments list, or has no member to ask: the series holder
// is in error, and its page shows the common error screen.
struct AssessmentSeriesNotFound : std::exception {
    const char* what() const noexcept override { return "AssessmentSeriesNotFound"; }
};

// The answers to a series while the user goes through its questions; built from the assessments
// list as it stands (read, not watched), so a reload of the list does not restart the series.
class AssessmentSeries : public Notifier<AssessmentSeriesState> {
    Q_OBJECT
public:
    explicit AssessmentSeries(qint64 seriesId)
        : m_seriesId(seriesId) {}

    // Raises AssessmentSeriesNotFound.
    AssessmentSeriesState build() override;

    // Stores the value for the current question; null (or undefined) is ignored.
    Q_INVOKABLE void addAnswer(const QVariant& value);
    Q_INVOKABLE void setNextAssessment();
    // Back one question; the answer of the question it leaves is dropped.
    Q_INVOKABLE void setPreviousAssessment();
    // The button: posts once every question is answered, otherwise moves on.
    Q_INVOKABLE void confirmAnswer();
    // One post with every member's answer; a second call while one is under way is ignored.
    QCoro::Task<> submitAnswers();

private:
    // The state, or none while the holder is in error: then every method does nothing.
    std::optional<AssessmentSeriesState> current() const;
    void moveTo(const AssessmentSeriesState& from, int number, QMap<qint64, QString> answers);

    qint64 m_seriesId;
    bool m_found = false;
};

// One holder per series id, discarded when its page goes away.
inline const Family<qint64, NotifierProvider<AssessmentSeries>> assessmentSeriesProvider{
    notifierFamily<qint64, AssessmentSeries>("assessmentSeriesProvider")};

} // namespace mh
