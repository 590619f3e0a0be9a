#pragma once

#include "api_router.h"
#include "workout_catalogue.h"

namespace mh {

// The equipment, the builder's attributes, the pre-made templates, and workouts generated from
// chosen attributes or from a template.
class WorkoutEndpoints {
public:
    // Throws std::runtime_error when a seeded template generates no workout.
    explicit WorkoutEndpoints(const WorkoutCatalogue& catalogue);

    void addTo(ApiRouter& router);

private:
    QHttpServerResponse fromAttributes(const QHttpServerRequest& request);
    QHttpServerResponse fromTemplate(qint64 id, const QHttpServerRequest& request);
    QHttpServerResponse templates(const QHttpServerRequest& request) const;
    // A generated workout around body, with a new id and the time of now.
    QHttpServerResponse workoutReply(Json body);

    const WorkoutCatalogue& m_catalogue;
    Json m_templates; // with "num_exercises" as their generated workouts have
    qint64 m_lastWorkoutId = 1000;
};

} // namespace mh
