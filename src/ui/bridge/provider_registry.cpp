/*
 * Holds a table from provider names to binding factories, so that a provider can be chosen at run
 * time by a string. The constructor fills the table; bind() then looks a name up and runs its
 * factory with the container, an argument and a change callback. Single providers go in through
 * bindingFor and families through bindingForFamily, so the helper must match the provider's kind.
 * The keys are spelled like the C++ variables, but nothing ties the two: renaming a variable
 * leaves its key as it was.
 */
#include "ui/bridge/provider_registry.h"

#include "features/assessments/assessment_input.h"
#include "features/assessments/assessment_series.h"
#include "features/assessments/assessments_counter.h"
#include "features/assessments/next_assessment.h"
#include "features/health_score/health_score_controller.h"
#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "features/prescriptions/prescriptions_providers.h"
#include "features/relief/relief_flow_controller.h"
#include "media/file_cache_providers.h"

#include "features/workout/buildr_session_input_controller.h"
#include "features/workout/buildr_session_loading_controller.h"
#include "features/workout/selected_workout_id.h"
#include "features/workout/workout_pregenerated_controller.h"
#include "features/workout_session/audio_settings_controller.h"
#include "features/workout_session/workout_session_controller.h"
#include <QJSValue>

namespace mh {

// A provider without an add() here cannot be reached by name, as bind() returns null for it. A new
// one needs its header included above and a line in this list.
ProviderRegistry::ProviderRegistry() {
    add(QStringLiteral("healthScoreControllerProvider"), bindingFor(healthScoreControllerProvider));
    add(QStringLiteral("assessmentsProvider"), bindingFor(assessmentsProvider));
    add(QStringLiteral("assessmentsCounterProvider"), bindingFor(assessmentsCounterProvider));
    add(QStringLiteral("nextAssessmentIdProvider"), bindingForFamily(nextAssessmentIdProvider));
    add(QStringLiteral("getAssessmentProvider"), bindingForFamily(getAssessmentProvider));
    add(QStringLiteral("assessmentInputProvider"), bindingForFamily(assessmentInputProvider));
    add(QStringLiteral("assessmentSeriesProvider"), bindingForFamily(assessmentSeriesProvider));
    // Pages name a playlist position as {"exerciseId": id, "index": index}.
    static const bool positionConverts =
        QMetaType::registerConverter<QJSValue, PrescriptionPosition>([](const QJSValue& value) {
            // The JavaScript object is unwrapped to a QVariant and then to a map. A value that is
            // no object, such as a number, arrives at fromMap() as an empty map.
            return PrescriptionPosition::fromMap(value.toVariant().toMap());
        });
    // Converters belong to the whole process, while each registry runs this constructor. The
    // static registers the converter once, since Qt refuses a second one for the same pair of
    // types; the bool exists only to run that initializer.
    Q_UNUSED(positionConverts)
    add(QStringLiteral("prescriptionsProvider"), bindingFor(prescriptionsProvider));
    add(QStringLiteral("getPrescribedExerciseProvider"),
        bindingForFamily(getPrescribedExerciseProvider));
    add(QStringLiteral("nextPrescriptionProvider"), bindingForFamily(nextPrescriptionProvider));
    add(QStringLiteral("previousPrescriptionProvider"),
        bindingForFamily(previousPrescriptionProvider));
    add(QStringLiteral("prescriptionAudioSettingsControllerProvider"),
        bindingFor(prescriptionAudioSettingsControllerProvider));
    add(QStringLiteral("cachedFileProvider"), bindingForFamily(cachedFileProvider));
    add(QStringLiteral("buildrSessionInputControllerProvider"),
        bindingFor(buildrSessionInputControllerProvider));
    add(QStringLiteral("validWorkoutBuildrProvider"), bindingFor(validWorkoutBuildrProvider));
    add(QStringLiteral("selectedWorkoutIdProvider"), bindingFor(selectedWorkoutIdProvider));
    add(QStringLiteral("buildrSessionLoadingControllerProvider"),
        bindingFor(buildrSessionLoadingControllerProvider));
    add(QStringLiteral("totalWorkoutExercisesCountProvider"),
        bindingFor(totalWorkoutExercisesCountProvider));
    add(QStringLiteral("totalWorkoutMovesCountProvider"),
        bindingFor(totalWorkoutMovesCountProvider));
    add(QStringLiteral("workoutPregeneratedControllerProvider"),
        bindingFor(workoutPregeneratedControllerProvider));
    add(QStringLiteral("reliefFlowControllerProvider"),
        bindingForFamily(reliefFlowControllerProvider));
    add(QStringLiteral("workoutSessionControllerProvider"),
        bindingFor(workoutSessionControllerProvider));
    add(QStringLiteral("audioSettingsControllerProvider"),
        bindingFor(audioSettingsControllerProvider));
}

void ProviderRegistry::add(const QString& name, BindingFactory factory) {
    // Inserting a name that is already there replaces its factory without notice, so the last
    // add() wins.
    m_factories.insert(name, std::move(factory));
}

std::unique_ptr<Binding> ProviderRegistry::bind(const QString& name, Container& container,
                                                const QVariant& argument,
                                                std::function<void()> onChange) const {
    const auto it = m_factories.find(name);
    // Null is the only sign of a misspelled name, so the caller must check the result before using
    // it; onChange is then dropped without being called.
    if (it == m_factories.end())
        return nullptr;
    return (*it)(container, argument, std::move(onChange));
}

QStringList ProviderRegistry::names() const {
    // These are the keys that bind() searches, so each name listed here has a factory.
    return m_factories.keys();
}

} // namespace mh
