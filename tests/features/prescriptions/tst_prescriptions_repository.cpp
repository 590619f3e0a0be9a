// The prescription endpoints and the repository over them, on a loopback backend.

#include "api/api_client_error.h"
#include "api/http_error.h"
#include "api/prescriptions_resource.h"
#include "api/tavo_api.h"
#include "await_task.h"
#include "features/prescriptions/prescriptions_failures.h"
#include "features/prescriptions/prescriptions_repository.h"
#include "sample_json.h"
#include "test_backend.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// Drives PrescriptionsRepository through a real TavoApi and network manager against a loopback
// backend, with awaitTask running each request to its value or its exception. A bad status or an
// unreadable body arrives as a failure of the repository with the ApiClientError nested inside,
// which nestedMessage() takes out for comparison. A missing exercise also fails but has nothing
// nested, and transport errors come through as HttpError without a wrapper. The API object and
// repository are rebuilt for each test because the backend's address is handed over on
// construction.
const QString segmentsPath = QStringLiteral("/api/v1/body_segments/body_segment_exercises");

// Keeps the order of the segments, so comparing ids checks the order as well as the selection.
QList<qint64> idsOf(const std::vector<BodySegmentExercise>& segments) {
    QList<qint64> ids;
    for (const BodySegmentExercise& segment : segments)
        ids << segment.bodySegmentId;
    return ids;
}

// The message of the client error nested in a repository failure.
template <typename Failure> QString nestedMessage(const Failure& failure) {
    try {
        // Does nothing if the failure carries no nested exception, and the empty string is
        // returned. A nested exception of another type is not caught below and leaves this helper,
        // which fails the test.
        std::rethrow_if_nested(failure);
    } catch (const ApiClientError& error) {
        return error.message();
    }
    return {};
}

} // namespace

class TestPrescriptionsRepository : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    std::unique_ptr<TestBackend> m_backend;
    std::shared_ptr<TavoApi> m_api;
    std::unique_ptr<PrescriptionsRepository> m_repository;

private slots:
    void init() {
        m_backend = std::make_unique<TestBackend>();
        m_api = std::make_shared<TavoApi>(m_network, "k", m_backend->baseUrl());
        m_repository = std::make_unique<PrescriptionsRepository>(m_api);
    }

    void cleanup() {
        // Released from the user down to what it uses: the repository holds the API object, which
        // talks to the backend.
        m_repository.reset();
        m_api.reset();
        m_backend.reset();
    }

    void segmentsWithoutExercisesAreDropped() {
        m_backend->setResult(
            "GET", segmentsPath,
            {bodySegmentJson(3, {1, 2}), bodySegmentJson(1, {}), bodySegmentJson(2, {3})});

        // The space and the & in the user id must be percent-encoded in the query. With a bare &
        // the parameter would end early and the backend would see only "u 1".
        const auto segments = awaitTask(m_repository->getBodySegmentExercises("u 1&2"));

        // The backend sent 3, 1, 2; without the empty 1 this leaves 3, 2, so the list is filtered
        // but not sorted.
        QCOMPARE(idsOf(segments), (QList<qint64>{3, 2}));
        QCOMPARE(segments[0].prescribedExercises[1].id, 2);
        const ReceivedRequest request = m_backend->requests().constFirst();
        // Fully decoded, because the default form may leave characters such as & encoded.
        QCOMPARE(request.query.queryItemValue("user_id", QUrl::FullyDecoded), "u 1&2");
        QCOMPARE(request.query.queryItemValue("exclude_all_equipment"), "true");
        QCOMPARE(request.header("Authorization"), "Apikey k");
    }

    void everySegmentEmptyGivesAnEmptyList() {
        m_backend->setResult("GET", segmentsPath, {bodySegmentJson(1, {}), bodySegmentJson(2, {})});
        // A list with nothing left after the filter is a normal result, not a failure.
        QVERIFY(awaitTask(m_repository->getBodySegmentExercises("u1")).empty());
    }

    void segmentFailures_data() {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        // Messages for this endpoint name the path without /api/v1, unlike those for a single
        // exercise further down.
        const QString prefix = QStringLiteral("GET /body_segments/body_segment_exercises");
        QTest::newRow("500") << CannedReply{.status = 500, .body = "down"}
                             << prefix + " returned status 500 with the following response: "
                                         "\"down\"";
        // The parser expects the key prescribed_execises. The same array under
        // prescribed_exercises must be an invalid response; taken for a segment without exercises,
        // it would be dropped silently and the user would see an empty list.
        Json spelledRight = bodySegmentJson(1, {1});
        spelledRight["prescribed_exercises"] = spelledRight.at("prescribed_execises");
        spelledRight.erase("prescribed_execises");
        QTest::newRow("exercises under prescribed_exercises")
            << CannedReply{.body = QByteArray::fromStdString(
                               Json{{"result", Json::array({spelledRight})}}.dump())}
            << QString();
    }

    void segmentFailures() {
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        m_backend->setReply("GET", segmentsPath, reply);
        try {
            awaitTask(m_repository->getBodySegmentExercises("u1"));
            QFAIL("no failure");
        } catch (const GetBodySegmentExercisesFailure& failure) {
            // An empty message marks the row whose body is a whole dumped segment; there only the
            // start of the message is compared, as the rest quotes that body.
            if (message.isEmpty())
                QVERIFY(nestedMessage(failure).startsWith(
                    "GET /body_segments/body_segment_exercises returned invalid response "));
            else
                QCOMPARE(nestedMessage(failure), message);
        }
    }

    void exerciseById() {
        m_backend->setResult("GET", "/api/v1/partner_exercises/12", prescribedExerciseJson(12));
        const PrescribedExercise exercise = awaitTask(m_repository->getPrescribedExercise(12));
        QCOMPARE(exercise, PrescribedExercise::fromJson(prescribedExerciseJson(12)));
    }

    void exerciseFailures_data() {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message"); // of the nested client error; empty: none
        // Nothing is nested for a 404: the resource reports it as an empty optional, and the
        // repository makes the failure itself.
        QTest::newRow("404") << CannedReply{.status = 404, .body = "nope"} << QString();
        QTest::newRow("500") << CannedReply{.status = 500, .body = "down"}
                             << "GET /api/v1/partner_exercises/12 returned status 500 with the "
                                "following response: \"down\"";
        // The status is fine and the JSON parses, but an id alone does not make an exercise. The
        // message quotes the body as received, without escaping its quotes.
        QTest::newRow("not an exercise")
            << CannedReply{.body = "{\"result\": {\"id\": 12}}"}
            << "GET /api/v1/partner_exercises/12 returned invalid response "
               "\"{\"result\": {\"id\": 12}}\"";
    }

    void exerciseFailures() {
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        m_backend->setReply("GET", "/api/v1/partner_exercises/12", reply);
        try {
            awaitTask(m_repository->getPrescribedExercise(12));
            QFAIL("no failure");
        } catch (const GetPrescribedExerciseFailure& failure) {
            // For the 404 row both sides are empty, which shows that no client error was nested.
            QCOMPARE(nestedMessage(failure), message);
        }
        // The resource itself tells a missing exercise from a failure.
        if (reply.status == 404)
            QCOMPARE(awaitTask(m_api->prescriptionsResource().getPrescribedExercise(12)),
                     std::nullopt);
    }

    void transportFailuresPassThrough() {
        // Has its own API object aimed at a loopback port where no server is expected, so the
        // connection fails before there is any HTTP status. Callers must therefore handle
        // HttpError besides the two repository failures.
        auto repository = std::make_unique<PrescriptionsRepository>(
            std::make_shared<TavoApi>(m_network, "k", QStringLiteral("http://127.0.0.1:1")));
        QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(repository->getPrescribedExercise(1)));
        QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(repository->getBodySegmentExercises("u")));
    }

    void aRequestInFlightOutlivesTheRepository() {
        m_backend->setReply(
            "GET", "/api/v1/partner_exercises/3",
            {.body = QByteArray::fromStdString(Json{{"result", prescribedExerciseJson(3)}}.dump())},
            Delivery::held);
        auto task = m_repository->getPrescribedExercise(3);
        // Waits until the backend holds the request, so that the objects below are dropped while
        // it is truly in flight.
        QTRY_COMPARE(m_backend->heldCount(), 1);
        // The repository and m_api both own the API object. With both gone, the task can finish
        // only with what it keeps alive itself.
        m_repository.reset();
        m_api.reset();
        m_backend->releaseHeld();
        // The task is moved into awaitTask, so it cannot be used again afterwards.
        QCOMPARE(awaitTask(std::move(task)).id, 3);
    }
};

QTEST_GUILESS_MAIN(TestPrescriptionsRepository)
#include "tst_prescriptions_repository.moc"
