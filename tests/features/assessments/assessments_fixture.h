#pragma once

// A container whose keys point at a loopback backend that serves the assessments list and takes
// answers, and what the backend received.

#include "sample_json.h"
#include "test_backend.h"

#include "features/assessments/assessments_providers.h"
#include "host/usage_data_manager.h"

#include <QTest>

namespace mh::test {

inline const QString assessmentsPath = QStringLiteral("/api/v1/assessments");
inline const QString valuesPath = QStringLiteral("/api/v1/assessment_values");
inline const QString dimensionsPath = QStringLiteral("/api/v1/assessments_dimensions");

inline CannedReply resultReply(const Json& result) {
    return {.body = QByteArray::fromStdString(Json{{"result", result}}.dump())};
}

// Compact JSON text, to compare JSON with a readable difference.
inline QByteArray jsonText(const Json& json) {
    return QByteArray::fromStdString(json.dump());
}

inline const CannedReply serverError{.status = 500, .body = "down"};

class AssessmentsFixture {
public:
    using List = AsyncValue<std::vector<AssessmentCategory>>;

    AssessmentsFixture() {
        backend.setResult("POST", valuesPath, Json::array());
        updateKeys({.apiKey = QStringLiteral("key"), .userId = QStringLiteral("u1")});
    }

    // The list of the given assessments, dimensions and stored values.
    void serveList(const Json& assessments, const Json& categories,
                   const Json& values = Json::array()) {
        backend.setResult("GET", assessmentsPath, assessments);
        backend.setResult("GET", valuesPath, values);
        backend.setResult("GET", dimensionsPath, dimensionsJson(categories));
    }

    void updateKeys(ModuleKeysManager::Update update) {
        update.apiBaseUrl = update.apiBaseUrl.value_or(backend.baseUrl());
        container.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    }

    // Keeps the list alive, as the list page below the assessment page does, once loaded.
    [[nodiscard]] SubscriptionHandle watchLoadedList() {
        auto handle = container.listen(assessmentsProvider, [](const List&) {});
        if (!QTest::qWaitFor([this] { return !list().isLoading(); }))
            qWarning("the assessments list did not load");
        return handle;
    }

    List list() { return container.read(assessmentsProvider); }
    int submissions() { return container.read(usageDataManagerProvider).assessmentsSubmitted; }

    qsizetype requestsTo(const QString& method, const QString& path) const {
        qsizetype count = 0;
        for (const ReceivedRequest& request : backend.requests())
            count += request.method == method && request.path == path;
        return count;
    }

    // The bodies of every answer post, in order, as JSON.
    QList<Json> posts() const {
        QList<Json> bodies;
        for (const ReceivedRequest& request : backend.requests())
            if (request.method == QLatin1String("POST") && request.path == valuesPath)
                bodies << Json::parse(request.body.toStdString());
        return bodies;
    }

    TestBackend backend;
    Container container;
};

// Lets disposals run and deletes the controllers they gave up.
inline void settle() {
    QTest::qWait(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace mh::test
