/*
 * Turns each workout operation into one fetchEnvelopeResult call, made of the current client, an
 * operation name, a path, the query items and a decoder for the result. decodeOne serves the
 * replies that hold a single object and decodeMany those that hold a list. The functions pass the
 * resulting task straight on to the caller.
 */
#include "features/workout/workout_repository.h"

#include "api/api_providers.h"
#include "api/reply_envelope.h"
#include "foundation/json_read.h"

namespace mh {

namespace {

template <typename T> T decodeOne(const Json& result) {
    return T::fromJson(result);
}

template <typename T> std::vector<T> decodeMany(const Json& result) {
    return decodeList<T>(result, "result");
}

// Each query item pairs a name with a list of values, hence the inner braces around the single id.
QueryItems userQuery(const QString& userId) {
    return {{QStringLiteral("user_id"), {userId}}};
}

} // namespace

// None of the operations is a coroutine itself: the client is read before the request starts,
// and the task that runs owns everything it needs, so the repository may go away meanwhile.

QCoro::Task<std::vector<Equipment>> WorkoutRepository::fetchEquipment() {
    return fetchEnvelopeResult(m_ref.read(httpClientProvider), QStringLiteral("fetchEquipment"),
                               QStringLiteral("/api/v1/exercises/equipment"), {},
                               &decodeMany<Equipment>);
}

QCoro::Task<TemplateAttributes> WorkoutRepository::fetchTemplateAttributes() {
    return fetchEnvelopeResult(
        m_ref.read(httpClientProvider), QStringLiteral("fetchTemplateAttributes"),
        QStringLiteral("/api/v1/workout_templates/attributes"), {}, &decodeOne<TemplateAttributes>);
}

QCoro::Task<Workout> WorkoutRepository::getWorkoutFromAttributes(AttributeQuery query) {
    QueryItems items;
    // The strings are moved out of the function's own copy. Looping over a non-const QList
    // detaches it first, so a caller that shared its data keeps its strings.
    for (auto& [key, value] : query)
        items.append({std::move(key), {std::move(value)}});
    return fetchEnvelopeResult(
        m_ref.read(httpClientProvider), QStringLiteral("getWorkoutFromAttributes"),
        QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes"),
        std::move(items), &decodeOne<Workout>);
}

QCoro::Task<Workout> WorkoutRepository::getWorkout(QString userId, qint64 templateId) {
    return fetchEnvelopeResult(
        m_ref.read(httpClientProvider), QStringLiteral("getWorkout"),
        QStringLiteral("/api/v1/workout_templates/%1/generate_workout").arg(templateId),
        userQuery(userId), &decodeOne<Workout>);
}

QCoro::Task<std::vector<WorkoutTemplate>>
WorkoutRepository::getPregeneratedWorkouts(QString userId, std::optional<QString> tags) {
    QueryItems query = userQuery(userId);
    // An absent value leaves the parameter out altogether, which asks for all of the user's
    // templates; a present one is sent as it is.
    if (tags)
        query.append({QStringLiteral("tags"), {*tags}});
    return fetchEnvelopeResult(m_ref.read(httpClientProvider),
                               QStringLiteral("getPregeneratedWorkouts"),
                               QStringLiteral("/api/v1/workout_templates/list"), std::move(query),
                               &decodeMany<WorkoutTemplate>);
}

} // namespace mh
