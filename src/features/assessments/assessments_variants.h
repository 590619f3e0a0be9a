#pragma once

// The assessment records as the screens read them: each one a QVariantMap whose keys are the
// record's field names, plus the derived values the screens show (labels, header, validity).
// Optional fields are null when empty.

#include "api/assessment.h"
#include "features/assessments/assessment_category.h"
#include "features/assessments/assessment_input_state.h"
#include "features/assessments/assessment_input_values.h"
#include "features/assessments/assessment_series_state.h"
#include "features/assessments/assessments_counter.h"

#include <QVariant>

namespace mh {

// "initial", "inProgress", "success", "failure".
QString statusName(FormSubmissionStatus status);

QVariant toVariant(const AvailableAssessmentValue& value);
// assessmentType is the wire label ("Drop-down", "Video-Slider", ...).
QVariant toVariant(const Assessment& assessment);
QVariant toVariant(const AssessmentInfo& info);
QVariant toVariant(const AssessmentCategory& category);
// completed, total and text ("3/10 complete").
QVariant toVariant(const AssessmentsCounter& counter);
// The fields, status by name, and isValid, mapValues (in the posted shape, ids as decimal text),
// confirmButtonLabel (null while there is no button), sideLabel and inputKey.
QVariant toVariant(const AssessmentInputState& state);
// The fields (answers keyed by id as decimal text), status by name, and isValid, questionHeader,
// buttonLabel (null while there is no button) and inputKey (the current assessment's id as
// text: a new question creates its input control afresh).
QVariant toVariant(const AssessmentSeriesState& state);

// The inverse of toVariant for the records a screen hands back: an assessment as the key of its
// answer holder, and the available values of an input control. Raises DecodeError for an unknown
// assessment type.
Assessment assessmentFromVariant(const QVariant& variant);
AvailableValues availableValuesFromVariant(const QVariant& variant);

} // namespace mh
