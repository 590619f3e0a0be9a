#pragma once

#include "api_router.h"
#include "assessment_catalogue.h"
#include "assessment_values_store.h"

namespace mh {

// The assessment endpoints: the list, one assessment, the grouping, and the user's answers.
class AssessmentEndpoints {
public:
    AssessmentEndpoints(const AssessmentCatalogue& catalogue, AssessmentValuesStore& values);

    void addTo(ApiRouter& router);

private:
    QHttpServerResponse assessment(qint64 id) const;
    QHttpServerResponse userValues(const QHttpServerRequest& request) const;
    QHttpServerResponse submitValues(const QHttpServerRequest& request);

    const AssessmentCatalogue& m_catalogue;
    AssessmentValuesStore& m_values;
};

} // namespace mh
