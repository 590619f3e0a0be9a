/*
 * Holds registration structs without data of their own: each points at an existing C++ type
 * through QML_FOREIGN and says how QML may use it. Two macros write the repeated shapes, one for
 * records with their lists and one for controllers, and each is undefined after its last use.
 * Types that fit neither shape are written out by hand. A type newly exposed to QML in a property,
 * argument or return value gets its entry here, next to those of its shape.
 */
#pragma once

// The C++ types the module's QML reads, registered from here so that the layers below know
// nothing of QML: records as value types with their lists as sequences, enumerations compared
// by name, and the controllers that pages call, which only holders make.

#include "features/assessments/assessment_input.h"
#include "features/assessments/assessment_series.h"
#include "features/assessments/assessments_counter.h"
#include "features/assessments/input_control_values.h"
#include "features/health_score/health_score_controller.h"
#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "features/prescriptions/prescription_neighbours.h"
#include "features/relief/relief_flow_controller.h"
#include "features/workout/buildr_session_input_controller.h"
#include "features/workout/buildr_session_loading_controller.h"
#include "features/workout/selected_workout_id.h"
#include "features/workout/session_builder_rules.h"
#include "features/workout/workout_pregenerated_controller.h"
#include "features/workout_session/audio_settings_controller.h"
#include "features/workout_session/workout_session_controller.h"
#include "host/usage_data_manager.h"
#include "media/audio_switches_controller.h"
#include "media/exercise_playback.h"
#include "ui/bridge/app_configuration.h"
#include "ui/bridge/dashboard_items.h"

#include <QtQml/qqml.h>

#include <vector>

namespace mh::qml {

// 64-bit ids: QML reads them as numbers.
struct Int64 {
    // qlonglong is the type behind qint64, as in the list that PlaylistNumbers returns. JavaScript
    // numbers hold whole values exactly up to 2^53 = 9007199254740992, which bounds the ids that
    // come through unchanged.
    Q_GADGET
    QML_FOREIGN(qlonglong)
    QML_ANONYMOUS
};

// Lets QML index a std::vector<QString> and read its length like an array. The element type has to
// be named again for the container macro.
struct Texts {
    Q_GADGET
    QML_FOREIGN(std::vector<QString>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(QString)
};

// A record as a value type and its list as a sequence.
#define MH_QML_RECORD(Type, name)                                                                  \
    struct Type##Value {                                                                           \
        Q_GADGET                                                                                   \
        QML_FOREIGN(mh::Type)                                                                      \
        QML_VALUE_TYPE(name)                                                                       \
    };                                                                                             \
    struct Type##List {                                                                            \
        Q_GADGET                                                                                   \
        QML_FOREIGN(std::vector<mh::Type>)                                                         \
        QML_ANONYMOUS                                                                              \
        QML_SEQUENTIAL_CONTAINER(mh::Type)                                                         \
    };

// The first argument is written without mh::, because the macro both adds that prefix and pastes
// the name into struct names. MH_QML_RECORD(Assessment, assessment) makes AssessmentValue, which
// registers mh::Assessment as the value type assessment, and AssessmentList, which registers
// std::vector<mh::Assessment>. The second argument starts in lower case, as QML asks of value
// types. The DashboardItem line is what makes the dashboardItems property of ModuleApi readable as
// a list.
MH_QML_RECORD(AvailableAssessmentValue, availableAssessmentValue)
MH_QML_RECORD(Assessment, assessment)
MH_QML_RECORD(AssessmentInfo, assessmentInfo)
MH_QML_RECORD(AssessmentCategory, assessmentCategory)
MH_QML_RECORD(AssessmentsCounter, assessmentsCounter)
MH_QML_RECORD(AssessmentInputState, assessmentInputState)
MH_QML_RECORD(AssessmentSeriesState, assessmentSeriesState)
MH_QML_RECORD(UserBodyFlag, userBodyFlag)
MH_QML_RECORD(HealthScoreState, healthScoreState)
MH_QML_RECORD(DashboardItem, dashboardItem)
MH_QML_RECORD(AppConfiguration, appConfiguration)
MH_QML_RECORD(ExerciseCue, exerciseCue)
MH_QML_RECORD(PrescribedExercise, prescribedExercise)
MH_QML_RECORD(BodySegmentExercise, bodySegmentExercise)
MH_QML_RECORD(NextPrescription, nextPrescription)
MH_QML_RECORD(PreviousPrescription, previousPrescription)
MH_QML_RECORD(AudioSettings, audioSettings)
MH_QML_RECORD(QuestionAnswer, questionAnswer)
MH_QML_RECORD(WorkoutQuestion, workoutQuestion)
MH_QML_RECORD(ExerciseData, exerciseData)
MH_QML_RECORD(WorkoutExercise, workoutExercise)
MH_QML_RECORD(WorkoutBlock, workoutBlock)
MH_QML_RECORD(WorkoutTemplateBody, workoutTemplateBody)
MH_QML_RECORD(Workout, workout)
MH_QML_RECORD(WorkoutTemplate, workoutTemplate)
MH_QML_RECORD(WorkoutCategory, workoutCategory)
MH_QML_RECORD(WorkoutPregeneratedState, workoutPregeneratedState)
MH_QML_RECORD(ReliefResponse, reliefResponse)
MH_QML_RECORD(WorkoutSessionState, workoutSessionState)

#undef MH_QML_RECORD

// The rows of a category share one list between categories.
struct AssessmentInfoQList {
    // A QList is another type than the std::vector that the macro registers, so it needs an entry
    // of its own. The name differs from AssessmentInfoList, which the macro has already made.
    Q_GADGET
    QML_FOREIGN(QList<mh::AssessmentInfo>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(mh::AssessmentInfo)
};

namespace FormSubmissionStatusType {
// The wrapper namespace only carries the macros. QML sees the enumerators of
// mh::FormSubmissionStatusEnum under the name FormSubmissionStatus.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::FormSubmissionStatusEnum)
QML_NAMED_ELEMENT(FormSubmissionStatus)
} // namespace FormSubmissionStatusType

namespace AssessmentTypeType {
// Each enumeration has its own wrapper, since one wrapper holds one foreign namespace and one QML
// name.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::AssessmentTypeEnum)
QML_NAMED_ELEMENT(AssessmentType)
} // namespace AssessmentTypeType

namespace PageTypeType {
// QML writes PageType before an enumerator, not the C++ name PageTypeEnum.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::PageTypeEnum)
QML_NAMED_ELEMENT(PageType)
} // namespace PageTypeType
namespace WorkoutSessionStepType {
// The enumerators come from the meta-object of the foreign namespace, so they are not listed again
// here.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::WorkoutSessionStepEnum)
QML_NAMED_ELEMENT(WorkoutSessionStep)
} // namespace WorkoutSessionStepType

// QML can name such a type and use an object it is handed, but creating one in a document fails
// with the text given here. MH_QML_CONTROLLER(AssessmentInput) makes the struct
// AssessmentInputController, which registers mh::AssessmentInput as AssessmentInput.
#define MH_QML_CONTROLLER(Type)                                                                    \
    struct Type##Controller {                                                                      \
        Q_GADGET                                                                                   \
        QML_FOREIGN(mh::Type)                                                                      \
        QML_NAMED_ELEMENT(Type)                                                                    \
        QML_UNCREATABLE("made by its holder")                                                      \
    };

// UsageDataManager is the type of ModuleApi's usage property, so QML needs it registered to reach
// its members.
MH_QML_CONTROLLER(AssessmentInput)
MH_QML_CONTROLLER(AssessmentSeries)
MH_QML_CONTROLLER(HealthScoreController)
MH_QML_CONTROLLER(UsageDataManager)
MH_QML_CONTROLLER(PrescriptionAudioSettingsController)
MH_QML_CONTROLLER(ExercisePlayback)

// The switches that every audio settings dialog shares.
struct AudioSwitchesControllerBase {
    // Anonymous, unlike the macro's types: QML code cannot write the name of this class.
    Q_GADGET
    QML_FOREIGN(mh::AudioSwitchesController)
    QML_ANONYMOUS
};
// The QML name is the class name itself, so renaming one of these classes also changes the name
// that pages must use.
MH_QML_CONTROLLER(BuildrSessionInputController)
MH_QML_CONTROLLER(SelectedWorkoutId)
MH_QML_CONTROLLER(ReliefFlowController)
MH_QML_CONTROLLER(WorkoutSessionController)
MH_QML_CONTROLLER(AudioSettingsController)

#undef MH_QML_CONTROLLER

// The input controls' value rules as the singleton InputControlValues.
struct InputControlValuesType {
    // As a singleton it has one instance per engine, which pages call by its name without creating
    // it.
    Q_GADGET
    QML_FOREIGN(mh::InputControlValues)
    QML_NAMED_ELEMENT(InputControlValues)
    QML_SINGLETON
};

// The session builder's tile and button rules as the singleton SessionBuilderRules.
struct SessionBuilderRulesType {
    // Pages see the name in QML_NAMED_ELEMENT, not that of this struct.
    Q_GADGET
    QML_FOREIGN(mh::SessionBuilderRules)
    QML_NAMED_ELEMENT(SessionBuilderRules)
    QML_SINGLETON
};

} // namespace mh::qml
