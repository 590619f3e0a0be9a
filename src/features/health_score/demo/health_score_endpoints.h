#pragma once

#include "api_router.h"
#include "assessment_values_store.h"
#include "body_segment_scoring.h"

namespace mh {

// The movement health score and the body flags, both judged afresh from the user's answers at
// each request.
class HealthScoreEndpoints {
public:
    HealthScoreEndpoints(BodySegmentScoring scoring, const AssessmentValuesStore& values);

    void addTo(ApiRouter& router);

private:
    // The stored answers of the request's "user_id"; throws BadRequest without one.
    Json userValues(const QHttpServerRequest& request) const;

    BodySegmentScoring m_scoring;
    const AssessmentValuesStore& m_values;
};

} // namespace mh
