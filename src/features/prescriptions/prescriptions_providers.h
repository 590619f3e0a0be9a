#pragma once

#include "api/api_providers.h"
#include "features/prescriptions/prescription_neighbours.h"
#include "features/prescriptions/prescriptions_repository.h"

#include <vector>

namespace mh {

// The one repository, made anew with every new API client.
inline const Provider<std::shared_ptr<PrescriptionsRepository>> prescriptionsRepositoryProvider{
    "prescriptionsRepositoryProvider",
    [](Ref& ref) {
        return std::make_shared<PrescriptionsRepository>(ref.watch(apiClientProvider));
    },
    Lifetime::KeepAlive};

QCoro::Task<std::vector<BodySegmentExercise>> loadPrescriptions(Ref ref);

// The user's prescriptions by body segment. It reloads when the user id changes and on no other
// change of the keys.
inline const FutureProvider<std::vector<BodySegmentExercise>> prescriptionsProvider{
    "prescriptionsProvider", &loadPrescriptions};

QCoro::Task<PrescribedExercise> loadPrescribedExercise(Ref ref, qint64 id);

// One prescribed exercise by id, for the prescription screen.
inline const Family<qint64, FutureProvider<PrescribedExercise>> getPrescribedExerciseProvider{
    futureFamily<qint64, PrescribedExercise>("getPrescribedExerciseProvider",
                                             &loadPrescribedExercise)};

NextPrescription nextPrescriptionOf(Ref& ref, std::optional<qint64> index);
PreviousPrescription previousPrescriptionOf(Ref& ref, std::optional<qint64> index);

// The neighbours in the playlist that the list showed; (none, none) while it loads or failed.
inline const Family<PrescriptionPosition, Provider<NextPrescription>> nextPrescriptionProvider{
    [](const PrescriptionPosition& position) {
        return Provider<NextPrescription>("nextPrescriptionProvider", [position](Ref& ref) {
            return nextPrescriptionOf(ref, position.index);
        });
    }};

inline const Family<PrescriptionPosition, Provider<PreviousPrescription>>
    previousPrescriptionProvider{[](const PrescriptionPosition& position) {
        return Provider<PreviousPrescription>("previousPrescriptionProvider", [position](Ref& ref) {
            return previousPrescriptionOf(ref, position.index);
        });
    }};

} // namespace mh
