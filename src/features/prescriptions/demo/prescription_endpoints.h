#pragma once

#include "api_router.h"
#include "assessment_values_store.h"
#include "body_segment_scoring.h"
#include "prescription_catalogue.h"

namespace mh {

// The prescriptions by body segment, judged afresh from the user's answers at each request,
// and single exercises.
//
// Every segment of the catalogue is listed in its order with the status the user's answers
// give it ("RED", "YELLOW", "GREEN", or "NOT_ASSESSED" while none of its assessments is
// answered); only "RED" and "YELLOW" segments get their exercises, the others an empty list.
// With "exclude_all_equipment" = "true" exercises that need equipment are left out.
class PrescriptionEndpoints {
public:
    PrescriptionEndpoints(PrescriptionCatalogue catalogue, BodySegmentScoring scoring,
                          const AssessmentValuesStore& values);

    void addTo(ApiRouter& router);

private:
    QHttpServerResponse bodySegmentExercises(const QHttpServerRequest& request) const;
    QHttpServerResponse exercise(qint64 id) const;

    PrescriptionCatalogue m_catalogue;
    BodySegmentScoring m_scoring;
    const AssessmentValuesStore& m_values;
};

} // namespace mh
