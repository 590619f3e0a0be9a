/*
 * Serves the prescriptions by body segment and single exercises by id. For the list, the user's
 * stored answers are turned into flags, the flags are joined to the catalogue's segments by id,
 * and the exercises are then picked by status. The catalogue decides which segments appear and in
 * what order; the flags only supply their statuses.
 */
#include "prescription_endpoints.h"

#include "bad_request.h"
#include "json_reply.h"

#include <QHash>

namespace mh {

PrescriptionEndpoints::PrescriptionEndpoints(PrescriptionCatalogue catalogue,
                                             BodySegmentScoring scoring,
                                             const AssessmentValuesStore& values)
    : m_catalogue(std::move(catalogue))
    , m_scoring(std::move(scoring))
    , m_values(values) {}

// Both handlers capture this, so the object must keep its address and outlive the router's use of
// them.
void PrescriptionEndpoints::addTo(ApiRouter& router) {
    using Method = ApiRouter::Method;
    using Request = QHttpServerRequest;
    router.route(Method::Get, QStringLiteral("/api/v1/body_segments/body_segment_exercises"),
                 [this](const Request& request) { return bodySegmentExercises(request); });
    router.route(Method::Get, QStringLiteral("/api/v1/partner_exercises/<arg>"),
                 [this](qint64 id, const Request&) { return exercise(id); });
}

QHttpServerResponse
PrescriptionEndpoints::bodySegmentExercises(const QHttpServerRequest& request) const {
    const QUrlQuery query = request.query();
    const QString userId = query.queryItemValue(QStringLiteral("user_id"), QUrl::FullyDecoded);
    if (userId.isEmpty())
        throw BadRequest("the query needs \"user_id\"");
    // Only the exact text "true" switches the filter on; an absent key, "True" or "1" leaves the
    // equipment exercises in.
    const bool withoutEquipment =
        query.queryItemValue(QStringLiteral("exclude_all_equipment")) == QLatin1String("true");

    // Flags arrive weakest first, so they are indexed by id to let the loop below follow catalogue
    // order. A flag whose segment the catalogue lacks is never looked up and so does not show.
    QHash<qint64, std::string> statuses;
    for (const Json& flag : m_scoring.flags(m_values.valuesJson(userId)))
        statuses.insert(flag.at("body_segment_id").get<qint64>(),
                        flag.at("status").get<std::string>());

    Json segments = Json::array();
    for (const PrescriptionCatalogue::Segment& segment : m_catalogue.segments()) {
        // With segments 5 and 7 in the catalogue and a single flag, "RED" for 7, segment 5 becomes
        // "NOT_ASSESSED" with an empty list and 7 is "RED" with its exercises.
        const std::string status = statuses.value(segment.id, "NOT_ASSESSED");
        Json exercises = Json::array();
        if (status == "RED" || status == "YELLOW") {
            // The catalogue's constructor refuses a segment that names an unknown exercise, so
            // find cannot return null for these ids.
            for (const qint64 id : segment.exerciseIds)
                if (!(withoutEquipment && m_catalogue.needsEquipment(id)))
                    exercises.push_back(*m_catalogue.find(id));
        }
        // The wire spells the key without the second r.
        segments.push_back({{"body_segment_id", segment.id},
                            {"status", status},
                            {"label", segment.label},
                            {"prescribed_execises", std::move(exercises)}});
    }
    return resultReply(segments);
}

// Unlike a segment's ids, this one comes from the request and may be unknown, so null is answered
// with a 404.
QHttpServerResponse PrescriptionEndpoints::exercise(qint64 id) const {
    if (const Json* found = m_catalogue.find(id))
        return resultReply(*found);
    return errorReply(QHttpServerResponse::StatusCode::NotFound,
                      QStringLiteral("no exercise has the id %1").arg(id));
}

} // namespace mh
