#include "api/relief_resource.h"

#include "api/json_write.h"
#include "api/reply_handling.h"
#include "api/tavo_api.h"

namespace mh {

// As in the assessments resource, nothing of this resource is touched after a request is sent.

QCoro::Task<ReliefResponse> ReliefResource::nextPage(ReliefAssessmentValues assessmentValues,
                                                     qint64 currentNode, qint64 reliefId) const {
    Json values = Json::object();
    for (auto it = assessmentValues.cbegin(); it != assessmentValues.cend(); ++it)
        values[it.key().toStdString()] = jsonOf(it.value());
    const Json body = {{"current_node", currentNode}, {"assessment_values", std::move(values)}};
    const QString path = QStringLiteral("/api/v1/relief/") + QString::number(reliefId) +
                         QStringLiteral("/next_page");
    QCoro::Task<HttpReply> posting = m_api.post(path, QString::fromStdString(body.dump()));
    const HttpReply reply = co_await std::move(posting);
    // The prefix names the route, not this relief id.
    co_return decodeResult(reply, QStringLiteral("POST /api/v1/relief/:reliefId/next_page"),
                           [](const Json& result) { return ReliefResponse::fromJson(result); });
}

} // namespace mh
