/*
 * Turns each assessment call into one request through TavoApi and its reply into typed records.
 * Every operation has the same steps: send, await the reply, then pass it to a helper that checks
 * it and, where a result is expected, decodes it. The text given to that helper names the request.
 * QCoro tasks start running at once, so m_api is used during the call itself and not after the
 * wait.
 */
#include "api/assessments_resource.h"

#include "api/json_write.h"
#include "api/reply_handling.h"
#include "api/tavo_api.h"

namespace mh {

// Every operation finishes without touching this resource after its request is sent, so that a
// reply arriving after the client was replaced reads no freed memory.

QCoro::Task<std::vector<Assessment>> AssessmentsResource::getAssessments() const {
    const HttpReply reply = co_await m_api.get(QStringLiteral("/api/v1/assessments"));
    co_return decodeResult(reply, QStringLiteral("GET /assessments"), [](Json result) {
        return decodeList<Assessment>(std::move(result), "result");
    });
}

QCoro::Task<std::optional<Assessment>> AssessmentsResource::getAssessment(qint64 id) const {
    // Kept in the coroutine's frame, because it is needed again after the wait to name the
    // request.
    const QString idText = QString::number(id);
    const HttpReply reply = co_await m_api.get(QStringLiteral("/api/v1/assessments/") + idText);
    // The item variant of the decoder lets an unknown id come back as an empty optional, where the
    // list calls have no such case.
    co_return decodeItemResult(reply, QStringLiteral("GET /assessments/") + idText,
                               [](const Json& result) { return Assessment::fromJson(result); });
}

QCoro::Task<std::vector<UserAssessmentValue>>
AssessmentsResource::getUserAssessmentsValues(QString userId) const {
    TavoApi::QueryParameters query;
    query.insert(QStringLiteral("user_id"), userId);
    const HttpReply reply = co_await m_api.get(QStringLiteral("/api/v1/assessment_values"), query);
    co_return decodeResult(reply, QStringLiteral("GET /api/v1/assessment_values"), [](Json result) {
        return decodeList<UserAssessmentValue>(std::move(result), "result");
    });
}

QCoro::Task<> AssessmentsResource::submitAssessmentValue(AssessmentValues assessmentValues,
                                                         QString userId) const {
    // For user "u1" and the answer "3" to assessment 12 this holds "user_id": "u1" and
    // "assessment_values": {"12": "3"}.
    const Json submission = {
        {"user_id", jsonOf(userId)},
        {"assessment_values", assessmentValuesJson(assessmentValues)},
    };
    // The body is a list with this one submission. Json::array says so outright, since a braced
    // list around a single Json value can also be read as a copy of it.
    const Json body = Json::array({submission});
    const HttpReply reply = co_await m_api.post(QStringLiteral("/api/v1/assessment_values"),
                                                QString::fromStdString(body.dump()));
    // The reply's content is not used; the call only has to succeed.
    requireSuccess(reply, QStringLiteral("POST /api/v1/assessment_values"));
}

QCoro::Task<AssessmentsDimensions> AssessmentsResource::getAssessmenstDimensions() const {
    const HttpReply reply = co_await m_api.get(QStringLiteral("/api/v1/assessments_dimensions"));
    co_return decodeResult(
        reply, QStringLiteral("GET /api/v1/assessments_dimensions"),
        [](const Json& result) { return AssessmentsDimensions::fromJson(result); });
}

} // namespace mh
