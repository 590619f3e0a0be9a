#pragma once

#include "api/assessment.h"
#include "api/assessment_values.h"
#include "api/assessments_dimensions.h"
#include "api/user_assessment_value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace mh {

class TavoApi;

// The assessment endpoints. Failures raise ApiClientError; transport failures pass through.
class AssessmentsResource {
public:
    explicit AssessmentsResource(const TavoApi& api)
        : m_api(api) {}

    QCoro::Task<std::vector<Assessment>> getAssessments() const;
    // None when the backend does not know the id (404).
    QCoro::Task<std::optional<Assessment>> getAssessment(qint64 id) const;
    QCoro::Task<std::vector<UserAssessmentValue>> getUserAssessmentsValues(QString userId) const;
    QCoro::Task<> submitAssessmentValue(AssessmentValues assessmentValues, QString userId) const;
    QCoro::Task<AssessmentsDimensions> getAssessmenstDimensions() const;

private:
    const TavoApi& m_api;
};

} // namespace mh
