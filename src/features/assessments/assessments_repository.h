#pragma once

#include "api/assessment.h"
#include "api/assessment_values.h"
#include "features/assessments/assessment_category.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace mh {

class TavoApi;

// The domain side of assessments over the client's assessment endpoints. Client errors become
// the typed failures of assessments_failures.h; transport failures pass through unchanged.
// Requests run one after the other. A request in flight keeps the client alive, so the
// repository may be dropped or replaced at any time.
class AssessmentsRepository {
public:
    explicit AssessmentsRepository(std::shared_ptr<TavoApi> api)
        : m_api(std::move(api)) {}

    // Every assessment, in reply order, marked completed when the user has answered it.
    // Raises GetAssessmentsFailure.
    QCoro::Task<std::vector<Assessment>> getAssessments(QString userId) const;

    // The assessments page's groups. Raises GetAssessmentsFailure when the assessments or the
    // first read of the stored values fail, GetAssessmentCategoriesFailure when the dimensions or
    // the second read fail.
    QCoro::Task<std::vector<AssessmentCategory>> getAssessmentCategories(QString userId) const;

    // Raises GetAssessmentFailure, also when the backend does not know the id.
    QCoro::Task<Assessment> getAssessment(qint64 id) const;

    // Raises SubmitAssessmentValue.
    QCoro::Task<> submitAssessmentValue(QString userId, AssessmentValues values) const;

private:
    static QCoro::Task<std::vector<Assessment>> fetchAssessments(std::shared_ptr<TavoApi> api,
                                                                 QString userId);

    std::shared_ptr<TavoApi> m_api;
};

} // namespace mh
