/*
 * Binds the assessment routes to the catalogue and the values store. Reads of the list, one
 * assessment and the grouping come from the catalogue; a user's answers come from the store. A
 * post is parsed against the catalogue first and stored only when the whole body is accepted.
 */
#include "assessment_endpoints.h"

#include "assessment_submission.h"
#include "bad_request.h"
#include "json_reply.h"

namespace mh {

// Both arguments are kept as references, so they must outlive this object.
AssessmentEndpoints::AssessmentEndpoints(const AssessmentCatalogue& catalogue,
                                         AssessmentValuesStore& values)
    : m_catalogue(catalogue)
    , m_values(values) {}

// The handlers capture this, so the object must stay alive and at the same address for as long as
// the router can call them.
void AssessmentEndpoints::addTo(ApiRouter& router) {
    using Method = ApiRouter::Method;
    using Request = QHttpServerRequest;
    router.route(Method::Get, QStringLiteral("/api/v1/assessments"),
                 [this](const Request&) { return resultReply(m_catalogue.assessments()); });
    router.route(Method::Get, QStringLiteral("/api/v1/assessments/<arg>"),
                 [this](qint64 id, const Request&) { return assessment(id); });
    router.route(Method::Get, QStringLiteral("/api/v1/assessments_dimensions"),
                 [this](const Request&) { return resultReply(m_catalogue.dimensions()); });
    router.route(Method::Get, QStringLiteral("/api/v1/assessment_values"),
                 [this](const Request& request) { return userValues(request); });
    router.route(Method::Post, QStringLiteral("/api/v1/assessment_values"),
                 [this](const Request& request) { return submitValues(request); });
}

QHttpServerResponse AssessmentEndpoints::assessment(qint64 id) const {
    if (const Json* found = m_catalogue.find(id))
        return resultReply(*found);
    return errorReply(QHttpServerResponse::StatusCode::NotFound,
                      QStringLiteral("no assessment has the id %1").arg(id));
}

QHttpServerResponse AssessmentEndpoints::userValues(const QHttpServerRequest& request) const {
    // Decoded fully so that the id compares equal to the plain text a post carries in its JSON
    // body. A missing parameter also reads as empty and is refused below.
    const QString userId =
        request.query().queryItemValue(QStringLiteral("user_id"), QUrl::FullyDecoded);
    if (userId.isEmpty())
        throw BadRequest("the query needs \"user_id\"");
    return resultReply(m_values.valuesJson(userId));
}

QHttpServerResponse AssessmentEndpoints::submitValues(const QHttpServerRequest& request) {
    const auto submission = parseAssessmentSubmission(request.body(), m_catalogue);
    // Reached only if parsing did not throw, so a refused submission leaves the stored values as
    // they were.
    m_values.store(submission.userId, submission.answers);
    return resultReply(m_values.valuesJson(submission.userId));
}

} // namespace mh
