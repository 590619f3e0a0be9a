#pragma once

#include "api/assessment.h"
#include "api/assessment_values.h"
#include "features/assessments/assessment_info.h"
#include "foundation/form_submission_status.h"
#include "foundation/record.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace mh {

// A series answered as numbered questions, one value per member (no body sides), posted
// together.
struct AssessmentSeriesState {
    Q_GADGET
    Q_PROPERTY(mh::AssessmentInfo assessmentInfo MEMBER assessmentInfo)
    Q_PROPERTY(mh::Assessment currentAssessment MEMBER currentAssessment)
    Q_PROPERTY(int totalQuestions MEMBER totalQuestions)
    Q_PROPERTY(int currentNumberQuestion MEMBER currentNumberQuestion)
    Q_PROPERTY(QString currentAnswerQuestion MEMBER currentAnswerQuestion)
    Q_PROPERTY(std::vector<mh::Assessment> assessments MEMBER assessments)
    // As a number, which QML compares with FormSubmissionStatus.Value.
    Q_PROPERTY(int status READ statusValue)
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(QString questionHeader READ questionHeader)
    Q_PROPERTY(QString buttonText READ buttonText)
    Q_PROPERTY(bool canStepBack READ canStepBack)
    Q_PROPERTY(QString inputKey READ inputKey)

public:
    AssessmentInfo assessmentInfo;
    Assessment currentAssessment;
    int totalQuestions = 0;
    int currentNumberQuestion = 1; // counted from 1
    QMap<qint64, QString> answers; // by member assessment id
    QString currentAnswerQuestion; // empty while the current question has no answer
    std::vector<Assessment> assessments;
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    int statusValue() const { return int(status); }

    bool operator==(const AssessmentSeriesState&) const = default;

    // What pressing the button does.
    enum class Press { nothing, next, submit };

    struct Changes {
        std::optional<QMap<qint64, QString>> answers;
        std::optional<QString> currentAnswerQuestion;
        std::optional<Assessment> currentAssessment;
        std::optional<int> currentNumberQuestion;
        std::optional<FormSubmissionStatus> status;
    };
    AssessmentSeriesState copyWith(const Changes& changes) const;

    // The state on question 1 of a series entry with at least one member.
    static AssessmentSeriesState start(const AssessmentInfo& series);

    // Every question has an answer.
    bool isValid() const;
    bool isLastQuestion() const;
    // "QUESTION 2/5".
    QString questionHeader() const;
    // "Complete" on the last question, "Continue" before it; none while the current question
    // has no answer.
    std::optional<QString> buttonLabel() const;
    // The label, empty while there is no button.
    QString buttonText() const { return buttonLabel().value_or(QString()); }
    // Back steps to the previous question from the second one on, and leaves from the first.
    bool canStepBack() const { return currentNumberQuestion >= 2; }
    // The key of the input control: each question makes its control afresh.
    QString inputKey() const { return QString::number(currentAssessment.id); }
    // Post once every question is answered, whatever the current question; otherwise move on.
    Press press() const;
    // The answers as posted: one text value per member id.
    AssessmentValues mapValues() const;

    QString toString() const;
};

size_t qHash(const AssessmentSeriesState& state, size_t seed = 0) noexcept;

} // namespace mh
