/*
 * Answers two GET routes, the score and the body flags. Both handlers take the same path:
 * userValues reads the user's stored answers, m_scoring judges them, and resultReply wraps the
 * outcome.
 */
#include "health_score_endpoints.h"

#include "bad_request.h"
#include "json_reply.h"

namespace mh {

HealthScoreEndpoints::HealthScoreEndpoints(BodySegmentScoring scoring,
                                           const AssessmentValuesStore& values)
    : m_scoring(std::move(scoring))
    , m_values(values) {}

// The handlers capture this, so the object must stay alive at the same address for as long as the
// router can call them.
void HealthScoreEndpoints::addTo(ApiRouter& router) {
    using Method = ApiRouter::Method;
    using Request = QHttpServerRequest;
    router.route(Method::Get, QStringLiteral("/api/v1/movement_health/score"),
                 [this](const Request& request) {
                     return resultReply(m_scoring.score(userValues(request)));
                 });
    router.route(Method::Get, QStringLiteral("/api/v1/body_segments/user_body_flags"),
                 [this](const Request& request) {
                     return resultReply(m_scoring.flags(userValues(request)));
                 });
}

Json HealthScoreEndpoints::userValues(const QHttpServerRequest& request) const {
    const QString userId =
        request.query().queryItemValue(QStringLiteral("user_id"), QUrl::FullyDecoded);
    // queryItemValue gives an empty string for an absent key, so a missing "user_id" and an empty
    // one are refused alike.
    if (userId.isEmpty())
        throw BadRequest("the query needs \"user_id\"");
    return m_values.valuesJson(userId);
}

} // namespace mh
