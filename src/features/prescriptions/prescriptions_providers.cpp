#include "features/prescriptions/prescriptions_providers.h"

namespace mh {

namespace {

// The playlist of the list's current value; none while it loads or after it failed.
std::optional<std::vector<PrescribedExercise>> loadedPlaylist(Ref& ref) {
    const auto segments = ref.watch(prescriptionsProvider);
    if (segments.isLoading() || segments.hasError() || !segments.hasValue())
        return std::nullopt;
    return prescriptionPlaylist(segments.value());
}

} // namespace

QCoro::Task<std::vector<BodySegmentExercise>> loadPrescriptions(Ref ref) {
    const QString userId =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.userId; });
    const auto repository = ref.read(prescriptionsRepositoryProvider);
    co_return co_await repository->getBodySegmentExercises(userId);
}

QCoro::Task<PrescribedExercise> loadPrescribedExercise(Ref ref, qint64 id) {
    // Read, not watched: a new repository must not reload an exercise that is playing.
    const auto repository = ref.read(prescriptionsRepositoryProvider);
    co_return co_await repository->getPrescribedExercise(id);
}

NextPrescription nextPrescriptionOf(Ref& ref, std::optional<qint64> index) {
    const auto playlist = loadedPlaylist(ref);
    return playlist ? nextPrescription(*playlist, index) : NextPrescription{};
}

PreviousPrescription previousPrescriptionOf(Ref& ref, std::optional<qint64> index) {
    const auto playlist = loadedPlaylist(ref);
    return playlist ? previousPrescription(*playlist, index) : PreviousPrescription{};
}

} // namespace mh
