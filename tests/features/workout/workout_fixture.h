/*
 * Routes the controllers' HTTP traffic to canned replies: the constructor puts the virtual clock
 * in the container, then writes module keys whose base URL is the backend's. A test registers
 * replies under the paths, starts a holder, advances the clock past any delay and calls settled,
 * which runs the event loop until the load ends. Virtual time and network events move separately,
 * so both steps are needed. Afterwards requestsTo and paths tell what reached the backend.
 */
#pragma once

// A container on a loopback backend with a virtual clock, for the workout controllers' tests.

#include "test_backend.h"
#include "workout_json.h"

#include "foundation/clock.h"
#include "host/module_keys_manager.h"
#include "state/clock_provider.h"
#include "state/state.h"

#include <QTest>

#include <memory>

namespace mh::test {

inline const QString equipmentPath = QStringLiteral("/api/v1/exercises/equipment");
inline const QString attributesPath = QStringLiteral("/api/v1/workout_templates/attributes");
inline const QString generatePath =
    QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes");
inline const QString listPath = QStringLiteral("/api/v1/workout_templates/list");

inline QString templateWorkoutPath(qint64 id) {
    return QStringLiteral("/api/v1/workout_templates/%1/generate_workout").arg(id);
}

inline CannedReply envelope(const Json& result) {
    return {.body = QByteArray::fromStdString(Json{{"success", true}, {"result", result}}.dump())};
}

// The refusal is in the body alone; the other reply fields keep their defaults.
inline CannedReply refusal() {
    return {.body = QByteArrayLiteral("{\"success\": false}")};
}

struct WorkoutFixture {
    WorkoutFixture() {
        container.provide(clockProvider, std::shared_ptr<Clock>(clock));
        setKeys();
    }

    void setKeys(const QString& userId = QStringLiteral("u1"),
                 const Json& categories = Json::array()) {
        container.notifier(moduleKeysManagerProvider)
            .updateModuleKeys({.apiKey = QStringLiteral("key"),
                               .userId = userId,
                               .workoutCategories = categories,
                               .apiBaseUrl = backend.baseUrl()});
    }

    // Requests of one path, in the order they came.
    QList<ReceivedRequest> requestsTo(const QString& path) const {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& request : backend.requests())
            if (request.path == path)
                found << request;
        return found;
    }

    QStringList paths() const {
        QStringList result;
        for (const ReceivedRequest& request : backend.requests())
            result << request.path;
        return result;
    }

    // Waits until the holder has finished loading and gives its value.
    template <typename P> typename P::Value settled(const P& provider) {
        // A timeout only warns, and the value returned is then still loading. The wait does not
        // advance the virtual clock.
        if (!QTest::qWaitFor([&] { return !container.read(provider).isLoading(); }))
            qWarning("%s is still loading", provider.name());
        return container.read(provider);
    }

    // Members are destroyed in reverse order, so the container goes before the clock and backend
    // its holders use.
    TestBackend backend;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    Container container;
};

// Keeps a holder alive as a page watching it does.
struct Watcher {
    template <typename P>
    Watcher(Container& container, const P& provider)
        : handle(container.listen(provider, [](const typename P::Value&) {})) {}
    // Destroying the watcher ends the subscription, which lets an otherwise unwatched holder be
    // disposed.
    SubscriptionHandle handle;
};

} // namespace mh::test
