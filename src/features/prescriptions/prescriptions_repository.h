#pragma once

#include "api/body_segment_exercise.h"
#include "api/prescribed_exercise.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace mh {

class TavoApi;

// The domain side of prescriptions over the client's prescription endpoints. Client errors
// become the typed failures of prescriptions_failures.h; transport failures pass through. A
// request in flight keeps the client alive, so the repository may be dropped at any time.
class PrescriptionsRepository {
public:
    explicit PrescriptionsRepository(std::shared_ptr<TavoApi> api)
        : m_api(std::move(api)) {}

    // The user's segments that have at least one exercise, in reply order.
    // Raises GetBodySegmentExercisesFailure.
    QCoro::Task<std::vector<BodySegmentExercise>> getBodySegmentExercises(QString userId) const;

    // Raises GetPrescribedExerciseFailure, also when the backend does not know the id.
    QCoro::Task<PrescribedExercise> getPrescribedExercise(qint64 id) const;

private:
    std::shared_ptr<TavoApi> m_api;
};

} // namespace mh
