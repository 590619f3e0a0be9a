#pragma once

// The assessments' records, controllers and rules as QML reads them.

#include "features/assessments/assessment_input.h"
#include "features/assessments/assessment_series.h"
#include "features/assessments/assessments_counter.h"
#include "features/assessments/input_control_values.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

MH_QML_RECORD(AvailableAssessmentValue, availableAssessmentValue)
MH_QML_RECORD(Assessment, assessment)
MH_QML_RECORD(AssessmentInfo, assessmentInfo)
MH_QML_RECORD(AssessmentCategory, assessmentCategory)
MH_QML_RECORD(AssessmentsCounter, assessmentsCounter)
MH_QML_RECORD(AssessmentInputState, assessmentInputState)
MH_QML_RECORD(AssessmentSeriesState, assessmentSeriesState)

// The rows of a category share one list between categories.
struct AssessmentInfoQList {
    Q_GADGET
    QML_FOREIGN(QList<mh::AssessmentInfo>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(mh::AssessmentInfo)
};

namespace AssessmentTypeType {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::AssessmentTypeEnum)
QML_NAMED_ELEMENT(AssessmentType)
} // namespace AssessmentTypeType

MH_QML_CONTROLLER(AssessmentInput)
MH_QML_CONTROLLER(AssessmentSeries)

// The input controls' value rules as the singleton InputControlValues.
struct InputControlValuesType {
    Q_GADGET
    QML_FOREIGN(mh::InputControlValues)
    QML_NAMED_ELEMENT(InputControlValues)
    QML_SINGLETON
};

} // namespace mh::qml
