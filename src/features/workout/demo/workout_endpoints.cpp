/*
 * Answers the demo's workout requests from the seeded catalogue. Equipment and attributes go out
 * as they are seeded, while both generating routes turn their input into a WorkoutChoice, pass it
 * to generateWorkoutBody and wrap the body in workoutReply. The constructor runs the same
 * generation once per template, so that the template list can state its exercise counts. Malformed
 * queries leave the handlers as BadRequest exceptions. The one thing that changes between requests
 * is the counter for workout ids.
 */
#include "workout_endpoints.h"

#include "bad_request.h"
#include "json_reply.h"
#include "workout_generator.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrlQuery>

#include <stdexcept>

namespace mh {

namespace {

// Only presence is checked: a missing and an empty user_id are refused alike. The handlers call
// this for the check and do not use the returned id.
QString requireUser(const QHttpServerRequest& request) {
    const QString userId =
        request.query().queryItemValue(QStringLiteral("user_id"), QUrl::FullyDecoded);
    if (userId.isEmpty())
        throw BadRequest("the query needs \"user_id\"");
    return userId;
}

// Reads without checks of its own, because the catalogue's constructor has tested these fields.
// The description is optional; left empty, it makes the generator write one.
WorkoutChoice templateChoice(const Json& entry) {
    WorkoutChoice choice{
        .duration = entry.at("duration").get<qint64>(),
        .areaOfBody = QString::fromStdString(entry.at("area_of_body").get<std::string>()),
        .modality = QString::fromStdString(entry.at("modality").get<std::string>()),
        .name = QString::fromStdString(entry.at("name").get<std::string>()),
        .description = QString::fromStdString(entry.value("description", std::string()))};
    for (const Json& id : entry.at("equipment_needed"))
        choice.equipment.insert(id.get<qint64>());
    return choice;
}

// "available_equipment[<id>]" = "<id>" for each piece at hand; anything else of that name is
// refused, so that a query that says more than it means is not half understood.
QSet<qint64> availableEquipment(const QUrlQuery& query, const WorkoutCatalogue& catalogue) {
    // At most nine digits, so the conversion to a number below cannot overflow.
    static const QRegularExpression key(QStringLiteral("^available_equipment\\[(\\d{1,9})\\]$"));
    QSet<qint64> equipment;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!name.startsWith(QLatin1String("available_equipment")))
            continue;
        // Key and value are compared as text: [7]=7 passes, while [7]=8 and [07]=7 are refused.
        const QRegularExpressionMatch match = key.match(name);
        if (!match.hasMatch() || match.captured(1) != value)
            throw BadRequest("equipment goes as available_equipment[<id>]=<id>");
        const qint64 id = value.toLongLong();
        if (!catalogue.knowsEquipment(id))
            throw BadRequest("available_equipment names unknown equipment");
        equipment.insert(id);
    }
    return equipment;
}

// Finding nothing is a valid outcome of a well-formed query, so the error body goes out with
// status 200 rather than 404.
QHttpServerResponse noMatch() {
    return errorReply(QHttpServerResponse::StatusCode::Ok,
                      QStringLiteral("no workout matches the selected attributes"));
}

} // namespace

// Keeps a reference to the catalogue, which must therefore outlive this object, but its own copy
// of the templates, because the counts are added to them.
WorkoutEndpoints::WorkoutEndpoints(const WorkoutCatalogue& catalogue)
    : m_catalogue(catalogue)
    , m_templates(catalogue.templates()) {
    for (Json& entry : m_templates) {
        // A template that yields nothing fails here, at construction, and not when somebody opens
        // it.
        const std::optional<Json> body = generateWorkoutBody(m_catalogue, templateChoice(entry));
        if (!body)
            throw std::runtime_error("workout seed: template " +
                                     std::to_string(entry.at("id").get<qint64>()) +
                                     " generates no workout");
        entry["num_exercises"] = exerciseEntryCount(*body);
    }
}

// The handlers capture this, so the object must stay at its address for as long as the router may
// call them.
void WorkoutEndpoints::addTo(ApiRouter& router) {
    using Method = ApiRouter::Method;
    using Request = QHttpServerRequest;
    router.route(Method::Get, QStringLiteral("/api/v1/exercises/equipment"),
                 [this](const Request&) { return resultReply(m_catalogue.equipment()); });
    router.route(Method::Get, QStringLiteral("/api/v1/workout_templates/attributes"),
                 [this](const Request&) { return resultReply(m_catalogue.attributes()); });
    router.route(Method::Get,
                 QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes"),
                 [this](const Request& request) { return fromAttributes(request); });
    router.route(Method::Get, QStringLiteral("/api/v1/workout_templates/<arg>/generate_workout"),
                 [this](qint64 id, const Request& request) { return fromTemplate(id, request); });
    router.route(Method::Get, QStringLiteral("/api/v1/workout_templates/list"),
                 [this](const Request& request) { return templates(request); });
}

QHttpServerResponse WorkoutEndpoints::fromAttributes(const QHttpServerRequest& request) {
    requireUser(request);
    const QUrlQuery query = request.query();
    bool ok = false;
    const qint64 duration =
        query.queryItemValue(QStringLiteral("duration"), QUrl::FullyDecoded).toLongLong(&ok);
    // A missing duration arrives as an empty string, fails the conversion and is refused here
    // together with text and values out of range.
    if (!ok || duration < 1 || duration > 180)
        throw BadRequest("the query needs \"duration\" in minutes, 1 to 180");
    // Area and modality may be absent: the generator takes an empty one as no restriction. Name
    // and description are left unset, so it composes both.
    const WorkoutChoice choice{
        .duration = duration,
        .areaOfBody = query.queryItemValue(QStringLiteral("area_of_body"), QUrl::FullyDecoded),
        .modality = query.queryItemValue(QStringLiteral("modality"), QUrl::FullyDecoded),
        .equipment = availableEquipment(query, m_catalogue)};
    std::optional<Json> body = generateWorkoutBody(m_catalogue, choice);
    return body ? workoutReply(std::move(*body)) : noMatch();
}

QHttpServerResponse WorkoutEndpoints::fromTemplate(qint64 id, const QHttpServerRequest& request) {
    requireUser(request);
    const Json* entry = m_catalogue.findTemplate(id);
    if (!entry)
        return errorReply(QHttpServerResponse::StatusCode::NotFound,
                          QStringLiteral("no workout template has the id %1").arg(id));
    // The result depends only on the catalogue and the choice, so a template that passed the
    // constructor generates again here, with as many entries as the list states.
    std::optional<Json> body = generateWorkoutBody(m_catalogue, templateChoice(*entry));
    return body ? workoutReply(std::move(*body)) : noMatch();
}

QHttpServerResponse WorkoutEndpoints::templates(const QHttpServerRequest& request) const {
    requireUser(request);
    // The tags parameter may be repeated, and a template with any one of the given tags is listed.
    // The comparison is exact, including case.
    const QStringList tags =
        request.query().allQueryItemValues(QStringLiteral("tags"), QUrl::FullyDecoded);
    if (tags.isEmpty())
        return resultReply(m_templates);
    // Starts as an explicit array so that no match is sent as an empty list and not as null.
    Json tagged = Json::array();
    for (const Json& entry : m_templates) {
        const bool wanted =
            std::any_of(entry.at("tags").begin(), entry.at("tags").end(), [&](const Json& tag) {
                return tags.contains(QString::fromStdString(tag.get<std::string>()));
            });
        if (wanted)
            tagged.push_back(entry);
    }
    return resultReply(tagged);
}

QHttpServerResponse WorkoutEndpoints::workoutReply(Json body) {
    const std::string now =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    // Incremented before use, so the first workout gets 1001. Asking for the same template twice
    // gives two different ids.
    return resultReply({{"id", ++m_lastWorkoutId},
                        {"workout_template_body", std::move(body)},
                        {"partner_id", 1},
                        {"created_at", now},
                        {"updated_at", now}});
}

} // namespace mh
