#include "features/health_score/health_score_repository.h"

#include "api/api_providers.h"
#include "api/reply_envelope.h"
#include "foundation/json_read.h"

namespace mh {

namespace {

QueryItems userQuery(const QString& userId) {
    return {{QStringLiteral("user_id"), {userId}}};
}

qint64 decodeScore(const Json& result) {
    return readOptionalInt(result, "movement_health_score", 0);
}

std::vector<UserBodyFlag> decodeFlags(const Json& result) {
    return decodeList<UserBodyFlag>(result, "result");
}

} // namespace

// Neither operation is a coroutine itself: the client is read before the request starts, and
// the task that runs owns everything it needs, so the repository may go away meanwhile.

QCoro::Task<qint64> HealthScoreRepository::getUserHealthScore(QString userId) {
    return fetchEnvelopeResult(m_ref.read(httpClientProvider), QStringLiteral("getUserHealthScore"),
                               QStringLiteral("/api/v1/movement_health/score"), userQuery(userId),
                               &decodeScore);
}

QCoro::Task<std::vector<UserBodyFlag>> HealthScoreRepository::getUserBodyFlags(QString userId) {
    return fetchEnvelopeResult(m_ref.read(httpClientProvider), QStringLiteral("getUserBodyFlags"),
                               QStringLiteral("/api/v1/body_segments/user_body_flags"),
                               userQuery(userId), &decodeFlags);
}

} // namespace mh
