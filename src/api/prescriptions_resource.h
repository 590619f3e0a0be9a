#pragma once

#include "api/body_segment_exercise.h"
#include "api/prescribed_exercise.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace mh {

class TavoApi;

// The prescription endpoints. Failures raise ApiClientError; transport failures pass through.
class PrescriptionsResource {
public:
    explicit PrescriptionsResource(const TavoApi& api)
        : m_api(api) {}

    // Every body segment of the user with its exercises, equipment-bound exercises left out.
    QCoro::Task<std::vector<BodySegmentExercise>> getBodySegmentExercises(QString userId) const;
    // None when the backend does not know the id (404).
    QCoro::Task<std::optional<PrescribedExercise>> getPrescribedExercise(qint64 id) const;

private:
    const TavoApi& m_api;
};

} // namespace mh
