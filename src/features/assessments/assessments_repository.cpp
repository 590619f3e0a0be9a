/*
 * Runs the assessment requests as coroutines and turns client errors into this feature's own
 * failure types. Lists go through fetchAssessments(), which joins the assessments with the user's
 * stored values; the page's groups build on that result and add the dimensions. Awaits are
 * sequential, so a failure stops the requests after it.
 */
#include "features/assessments/assessments_repository.h"

#include "api/api_client_error.h"
#include "api/assessments_resource.h"
#include "api/tavo_api.h"
#include "features/assessments/assessment_grouping.h"
#include "features/assessments/assessments_failures.h"

#include <exception>

namespace mh {

// Each operation copies the client pointer into its own frame before the first request and
// touches nothing of this repository afterwards.

QCoro::Task<std::vector<Assessment>> AssessmentsRepository::getAssessments(QString userId) const {
    // Not a coroutine itself: it passes a copy of m_api by value, so the static helper's frame
    // owns the client and never needs this object.
    return fetchAssessments(m_api, std::move(userId));
}

QCoro::Task<std::vector<Assessment>>
AssessmentsRepository::fetchAssessments(std::shared_ptr<TavoApi> api, QString userId) {
    try {
        const AssessmentsResource& resource = api->assessmentsResource();
        std::vector<Assessment> assessments = co_await resource.getAssessments();
        const std::vector<UserAssessmentValue> values =
            co_await resource.getUserAssessmentsValues(userId);
        co_return markCompleted(std::move(assessments), values);
    } catch (const ApiClientError&) {
        // Must be called inside the handler, since throw_with_nested attaches the exception being
        // handled. Other exception types are not caught here.
        std::throw_with_nested(GetAssessmentsFailure());
    }
}

QCoro::Task<std::vector<AssessmentCategory>>
AssessmentsRepository::getAssessmentCategories(QString userId) const {
    const std::shared_ptr<TavoApi> api = m_api;
    // Stays outside the try block, so its GetAssessmentsFailure reaches the caller as it is.
    // userId is copied, not moved, because the second read of the values below needs it again.
    std::vector<Assessment> assessments = co_await fetchAssessments(api, userId);
    try {
        const AssessmentsResource& resource = api->assessmentsResource();
        const AssessmentsDimensions dimensions = co_await resource.getAssessmenstDimensions();
        const std::vector<UserAssessmentValue> values =
            co_await resource.getUserAssessmentsValues(userId);
        // The list was already marked in fetchAssessments(); it is marked again here with the
        // values just read, then grouped.
        co_return groupAssessments(markCompleted(std::move(assessments), values),
                                   dimensions.assessmentCategories);
    } catch (const ApiClientError&) {
        std::throw_with_nested(GetAssessmentCategoriesFailure());
    }
}

QCoro::Task<Assessment> AssessmentsRepository::getAssessment(qint64 id) const {
    const std::shared_ptr<TavoApi> api = m_api;
    std::optional<Assessment> assessment;
    try {
        assessment = co_await api->assessmentsResource().getAssessment(id);
    } catch (const ApiClientError&) {
        std::throw_with_nested(GetAssessmentFailure());
    }
    // An empty reply is no client error, so this failure has nothing nested in it and
    // rethrow_if_nested does nothing for it.
    if (!assessment)
        throw GetAssessmentFailure();
    co_return std::move(*assessment);
}

QCoro::Task<> AssessmentsRepository::submitAssessmentValue(QString userId,
                                                           AssessmentValues values) const {
    const std::shared_ptr<TavoApi> api = m_api;
    try {
        // The client call takes the values first and the user id second, the reverse of this
        // method's parameters.
        co_await api->assessmentsResource().submitAssessmentValue(std::move(values),
                                                                  std::move(userId));
    } catch (const ApiClientError&) {
        std::throw_with_nested(SubmitAssessmentValue());
    }
}

} // namespace mh
