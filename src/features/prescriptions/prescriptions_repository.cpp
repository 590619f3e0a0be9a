/*
 * Fetches prescriptions through the API client and translates its errors into the feature's own
 * failure types. Both operations await the request inside a try block that catches ApiClientError
 * only, so other exceptions reach the caller unchanged. What the reply itself lacks is dealt with
 * after that block.
 */
#include "features/prescriptions/prescriptions_repository.h"

#include "api/api_client_error.h"
#include "api/prescriptions_resource.h"
#include "api/tavo_api.h"
#include "features/prescriptions/prescriptions_failures.h"

#include <algorithm>
#include <exception>

namespace mh {

// Each operation copies the client pointer into its own frame before the first request and
// touches nothing of this repository afterwards.

QCoro::Task<std::vector<BodySegmentExercise>>
PrescriptionsRepository::getBodySegmentExercises(QString userId) const {
    const std::shared_ptr<TavoApi> api = m_api;
    std::vector<BodySegmentExercise> segments;
    try {
        segments = co_await api->prescriptionsResource().getBodySegmentExercises(userId);
    } catch (const ApiClientError&) {
        // Must run inside the handler, because it nests the exception currently being handled.
        std::throw_with_nested(GetBodySegmentExercisesFailure());
    }
    // Segments without exercises are dropped here, and the rest keep their order.
    std::erase_if(segments, [](const BodySegmentExercise& segment) {
        return segment.prescribedExercises.empty();
    });
    co_return segments;
}

QCoro::Task<PrescribedExercise> PrescriptionsRepository::getPrescribedExercise(qint64 id) const {
    const std::shared_ptr<TavoApi> api = m_api;
    std::optional<PrescribedExercise> exercise;
    try {
        exercise = co_await api->prescriptionsResource().getPrescribedExercise(id);
    } catch (const ApiClientError&) {
        std::throw_with_nested(GetPrescribedExerciseFailure());
    }
    // The request succeeded but brought no exercise. No client error is being handled at this
    // point, so the failure is thrown with nothing nested.
    if (!exercise)
        throw GetPrescribedExerciseFailure();
    PrescribedExercise found = *exercise;
    co_return found;
}

} // namespace mh
