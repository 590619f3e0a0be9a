#pragma once

#include "api/assessment.h"
#include "api/assessment_values.h"
#include "foundation/form_submission_status.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace mh {

// The answers given so far to one assessment. A bilateral one holds the left value at index 0
// and the right value at index 1; `answer` is the value picked last on the current side, empty
// while nothing is picked there.
struct AssessmentInputState {
    Q_GADGET
    Q_PROPERTY(mh::Assessment assessment MEMBER assessment)
    Q_PROPERTY(std::vector<QString> answers MEMBER answers)
    Q_PROPERTY(QString answer MEMBER answer)
    // As a number, which QML compares with FormSubmissionStatus.Value.
    Q_PROPERTY(int status READ statusValue)
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(QVariantMap mapValues READ mapValuesMap)
    Q_PROPERTY(QString confirmButtonText READ confirmButtonText)
    Q_PROPERTY(QString sideLabel READ sideLabel)
    Q_PROPERTY(QString inputKey READ inputKey)
    Q_PROPERTY(QString directions READ directions)

public:
    Assessment assessment;
    std::vector<QString> answers;
    QString answer;
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    int statusValue() const { return int(status); }

    bool operator==(const AssessmentInputState&) const = default;

    struct Changes {
        std::optional<QString> answer;
        std::optional<std::vector<QString>> answers;
        std::optional<FormSubmissionStatus> status;
    };
    AssessmentInputState copyWith(const Changes& changes) const;

    // Something is picked on the current side: the confirm button exists.
    bool isValid() const;

    // One answer: { id: answer }; two: { id: { left, right } }; any other count: empty.
    AssessmentValues mapValues() const;

    // A bilateral assessment is on its right side once the left one was confirmed.
    bool isRightSide() const;
    // "Confirm", "Confirm Side" or "Confirm Values"; none while nothing is picked.
    std::optional<QString> confirmButtonLabel() const;
    // The label, empty while there is no button.
    QString confirmButtonText() const { return confirmButtonLabel().value_or(QString()); }
    // mapValues in the posted shape, for screens that hand the answer on.
    QVariantMap mapValuesMap() const { return assessmentValuesMap(mapValues()); }
    // "Left" or "Right" for a bilateral assessment, empty otherwise.
    QString sideLabel() const;
    // The key of the input area: a new key creates the input control afresh, so the right side
    // starts without the left side's pick.
    QString inputKey() const;
    // The text under the control: the answering directions, with a video or without. The
    // question stands above already; it is not said twice.
    QString directions() const { return assessment.answeringDirections; }

    QString toString() const;
};

size_t qHash(const AssessmentInputState& state, size_t seed = 0) noexcept;

} // namespace mh
