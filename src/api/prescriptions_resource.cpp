/*
 * Fetches prescription data for the app: each method awaits a GET through the TavoApi client and
 * passes the reply to the shared decoding helpers, which give back records or raise
 * ApiClientError.
 */
#include "api/prescriptions_resource.h"

#include "api/reply_handling.h"
#include "api/tavo_api.h"

namespace mh {

// As in the assessments resource, nothing of this resource is touched after a request is sent.

QCoro::Task<std::vector<BodySegmentExercise>>
PrescriptionsResource::getBodySegmentExercises(QString userId) const {
    TavoApi::QueryParameters query;
    query.insert(QStringLiteral("user_id"), userId);
    query.insert(QStringLiteral("exclude_all_equipment"), QStringLiteral("true"));
    const HttpReply reply =
        co_await m_api.get(QStringLiteral("/api/v1/body_segments/body_segment_exercises"), query);
    // This text only labels errors; unlike the request path it carries no "/api/v1".
    co_return decodeResult(
        reply, QStringLiteral("GET /body_segments/body_segment_exercises"),
        [](Json result) { return decodeList<BodySegmentExercise>(std::move(result), "result"); });
}

QCoro::Task<std::optional<PrescribedExercise>>
PrescriptionsResource::getPrescribedExercise(qint64 id) const {
    // Kept as a local because it is needed twice: in the path, and after the await in the error
    // prefix.
    const QString idText = QString::number(id);
    const HttpReply reply =
        co_await m_api.get(QStringLiteral("/api/v1/partner_exercises/") + idText);
    co_return decodeItemResult(
        reply, QStringLiteral("GET /api/v1/partner_exercises/") + idText,
        [](const Json& result) { return PrescribedExercise::fromJson(result); });
}

} // namespace mh
