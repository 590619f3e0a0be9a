/*
 * Serves the demo's relief flow over HTTP: a request names a programme, the node the user is on
 * and the answers so far, and the reply names the next node and its page. parseStep() turns the
 * body into a checked Step, nextPage() walks the node's rules with holds(), and pageAt() writes
 * the result. The programmes are only read, so requests share no changing state.
 */
#include "relief_endpoints.h"

#include "bad_request.h"
#include "foundation/json_parse.h"
#include "json_reply.h"

#include <algorithm>

namespace mh {

namespace {

struct Step {
    qint64 currentNode;
    QHash<QString, QString> answers;
};

// {"current_node": integer, "assessment_values": {id: text}}; anything else is refused.
Step parseStep(const QByteArray& body) {
    Json json;
    try {
        // The view points into body's own bytes without copying them, so it is good only while
        // body lives.
        json = parseJson(std::string_view(body.constData(), size_t(body.size())), "body");
    } catch (const DecodeError& error) {
        throw BadRequest(error.what());
    }
    // This check comes first because indexing a JSON array or number by a key, as below, would
    // throw a different exception.
    if (!json.is_object())
        throw BadRequest("the body must be a JSON object");
    // contains() has to be asked before the index: on a non-const object operator[] would insert a
    // null under a missing key. A number such as 3.0 is refused too, as it is not stored as an
    // integer.
    if (!json.contains("current_node") || !json["current_node"].is_number_integer())
        throw BadRequest("\"current_node\" must be an integer");
    if (!json.contains("assessment_values") || !json["assessment_values"].is_object())
        throw BadRequest("\"assessment_values\" must be an object");
    Step step{json["current_node"].get<qint64>(), {}};
    for (const auto& [key, value] : json["assessment_values"].items()) {
        if (!value.is_string())
            throw BadRequest("every answer in \"assessment_values\" must be a text");
        step.answers.insert(QString::fromStdString(key),
                            QString::fromStdString(value.get<std::string>()));
    }
    return step;
}

// Answers are keyed by the assessment id as text: a rule on assessment 12 looks up "12". The match
// is on the exact text, and an assessment without an answer makes the rule fail.
bool holds(const ReliefProgrammes::Rule& rule, const QHash<QString, QString>& answers) {
    if (!rule.assessmentId)
        return true;
    const auto answer = answers.constFind(QString::number(*rule.assessmentId));
    return answer != answers.cend() &&
           std::find(rule.answers.begin(), rule.answers.end(), *answer) != rule.answers.end();
}

// The end is written with both members null, not left out. A given node must exist, since value()
// would return an empty Node for an unknown id; the ReliefProgrammes constructor has checked this
// for start nodes and rules.
Json pageAt(const ReliefProgrammes::Programme& programme, std::optional<qint64> nodeId) {
    if (!nodeId)
        return {{"node_id", nullptr}, {"page", nullptr}};
    return {{"node_id", *nodeId}, {"page", programme.nodes.value(*nodeId).page}};
}

} // namespace

ReliefEndpoints::ReliefEndpoints(ReliefProgrammes programmes)
    : m_programmes(std::move(programmes)) {}

void ReliefEndpoints::addTo(ApiRouter& router) {
    // The handler captures this, so the object must stay alive and in place for as long as the
    // router may call it.
    router.route(ApiRouter::Method::Post, QStringLiteral("/api/v1/relief/<arg>/next_page"),
                 [this](qint64 reliefId, const QHttpServerRequest& request) {
                     return nextPage(reliefId, request);
                 });
}

QHttpServerResponse ReliefEndpoints::nextPage(qint64 reliefId,
                                              const QHttpServerRequest& request) const {
    const ReliefProgrammes::Programme* programme = m_programmes.find(reliefId);
    if (!programme)
        return errorReply(QHttpServerResponse::StatusCode::NotFound,
                          QStringLiteral("no relief programme has the id %1").arg(reliefId));
    const Step step = parseStep(request.body());
    // The rules are not consulted for the first page, so answers sent with node 0 have no effect.
    if (step.currentNode == 0)
        return resultReply(pageAt(*programme, programme->startNode));
    const auto node = programme->nodes.constFind(step.currentNode);
    if (node == programme->nodes.cend())
        throw BadRequest("the programme has no node " + std::to_string(step.currentNode));
    // Order decides. With the rules "assessment 12 answered yes, go to 4" and then an
    // unconditional "go to 5", the answer yes leads to 4 and any other to 5; the other way round,
    // 4 would never be reached.
    for (const ReliefProgrammes::Rule& rule : node->next)
        if (holds(rule, step.answers))
            return resultReply(pageAt(*programme, rule.nodeId));
    // A node whose rules all fail leads nowhere: the programme ends there.
    return resultReply(pageAt(*programme, std::nullopt));
}

} // namespace mh
