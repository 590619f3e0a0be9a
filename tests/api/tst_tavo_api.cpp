/*
 * Sends requests from the API client and its assessments resource to a TestBackend, then checks
 * what the backend received and what the awaited task returned or threw. The two data-driven tests
 * look an operation up by name in a shared table, register one reply for it and compare the error
 * text literally. A reply has to be registered before the call that needs it. Tests build their
 * own backend and client, while one network manager is shared by the whole class.
 */
#include "api/api_client_error.h"
#include "api/assessments_resource.h"
#include "api/http_error.h"
#include "api/tavo_api.h"
#include "await_task.h"
#include "sample_json.h"
#include "test_backend.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <functional>

using namespace mh;
using namespace mh::test;

namespace {

// The accented letters and the en dash take several bytes in UTF-8, so a wrong encoding in either
// direction changes this text.
const QString stretchName = QStringLiteral("Étirement du mollet – côté gauche");

// The reply is registered under method and path, so both must match what run sends. The path
// leaves out the query, such as the user_id of getUserAssessmentsValues.
struct Operation {
    QString method;
    QString path;
    // Waits for the task and drops its result, so a failed operation throws straight into the
    // caller's try block.
    std::function<void(const AssessmentsResource&)> run;
};

// The five operations by name, with the request each one sends.
const QHash<QString, Operation>& operations() {
    static const QHash<QString, Operation> table{
        {"getAssessments",
         {"GET", "/api/v1/assessments", [](auto& r) { awaitTask(r.getAssessments()); }}},
        {"getAssessment",
         {"GET", "/api/v1/assessments/12", [](auto& r) { awaitTask(r.getAssessment(12)); }}},
        {"getUserAssessmentsValues",
         {"GET", "/api/v1/assessment_values",
          [](auto& r) { awaitTask(r.getUserAssessmentsValues("u1")); }}},
        {"submitAssessmentValue",
         {"POST", "/api/v1/assessment_values",
          [](auto& r) {
              awaitTask(r.submitAssessmentValue({{12, QStringLiteral("3")}}, "u1"));
          }}},
        {"getAssessmenstDimensions",
         {"GET", "/api/v1/assessments_dimensions",
          [](auto& r) { awaitTask(r.getAssessmenstDimensions()); }}},
    };
    return table;
}

} // namespace

// m_network belongs to the test object, so it is still there when a test destroys its TavoApi with
// a request in flight.
class TestTavoApi : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;

private slots:
    void requestsGoToTheBaseHostWithoutItsPath() {
        TestBackend backend;
        backend.setReply("GET", "/api/v1/assessments", {.body = "{}"});
        backend.setReply("POST", "/api/v1/assessment_values", {.body = "{}"});
        // The base has a path and a query, to show which part survives: /tenant/v9/ is dropped,
        // and base=1 stays on calls made without parameters.
        TavoApi api(m_network, "key-1", backend.baseUrl() + "/tenant/v9/?base=1");

        awaitTask(api.get("/api/v1/assessments"));
        // Unescaped, "&x=y" would arrive as a third parameter and the plus could turn into a
        // space. The expected list has b ahead of user_id although the call names user_id first,
        // so the order sent is checked too.
        awaitTask(api.get("/api/v1/assessments", {{{"user_id", "u 1+2&x=y"}, {"b", "é"}}}));
        awaitTask(api.post("/api/v1/assessment_values", "[]"));

        const QList<ReceivedRequest> requests = backend.requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[0].path, "/api/v1/assessments");
        QCOMPARE(requests[0].query.query(), "base=1");
        // Parameters replace the base query, each value arriving exactly as given.
        QCOMPARE(requests[1].query.queryItems(QUrl::FullyDecoded),
                 (QList<std::pair<QString, QString>>{{"b", "é"}, {"user_id", "u 1+2&x=y"}}));
        QCOMPARE(requests[2].path, "/api/v1/assessment_values");
        QCOMPARE(requests[2].query.query(), "base=1");
    }

    void everyRequestCarriesTheKeyAndPostsJson() {
        TestBackend backend;
        backend.setReply("GET", "/g", {.body = "{}"});
        backend.setReply("POST", "/p", {.body = "{}"});
        TavoApi api(m_network, "key-1", backend.baseUrl());
        QCOMPARE(api.headers(), (HttpHeaders{{"Authorization", "Apikey key-1"}}));
        QCOMPARE(
            TavoApi::addContentTypeJson(api.headers()),
            (HttpHeaders{{"Authorization", "Apikey key-1"}, {"content-type", "application/json"}}));

        awaitTask(api.get("/g"));
        const QString body = QStringLiteral("{\"name\":\"%1\"}").arg(stretchName);
        awaitTask(api.post("/p", body));

        const QList<ReceivedRequest> requests = backend.requests();
        QCOMPARE(requests[0].header("Authorization"), "Apikey key-1");
        QVERIFY(!requests[0].hasHeader("content-type"));
        QCOMPARE(requests[1].header("Authorization"), "Apikey key-1");
        QCOMPARE(requests[1].header("content-type"), "application/json");
        // "É" is two bytes in UTF-8, so a body sent in a one-byte encoding would differ here.
        QCOMPARE(requests[1].body, body.toUtf8());
    }

    // Five operations times six statuses, less the one skipped pair, give 29 rows.
    void statusesOtherThan200AreErrors_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        // The first two labels leave out /api/v1 although the requests go to the full path.
        // Messages are compared literally, so these texts must follow the client's wording, not
        // the URL.
        const QHash<QString, QString> prefixes{
            {"getAssessments", "GET /assessments"},
            {"getAssessment", "GET /assessments/12"},
            {"getUserAssessmentsValues", "GET /api/v1/assessment_values"},
            {"submitAssessmentValue", "POST /api/v1/assessment_values"},
            {"getAssessmenstDimensions", "GET /api/v1/assessments_dimensions"},
        };
        for (auto it = prefixes.begin(); it != prefixes.end(); ++it) {
            // 201 and 204 are in the list because only 200 counts as success, not the whole 2xx
            // range.
            for (int status : {201, 204, 400, 401, 404, 500}) {
                if (status == 404 && it.key() == "getAssessment")
                    continue; // none, see singleItemNotFoundIsNone
                // The first arg fills %1 and the second fills both %2, so getAssessments with 500
                // expects: GET /assessments returned status 500 with the following response: "oops
                // – 500".
                QTest::addRow("%s %d", qPrintable(it.key()), status)
                    << it.key() << status
                    << QStringLiteral("%1 returned status %2 with the following response: "
                                      "\"oops – %2\"")
                           .arg(it.value())
                           .arg(status);
            }
        }
    }

    void statusesOtherThan200AreErrors() {
        QFETCH(QString, operation);
        QFETCH(int, status);
        QFETCH(QString, message);
        TestBackend backend;
        // value() returns a copy, which the reference keeps alive. A name missing from the table
        // would give an empty run, and calling that throws std::bad_function_call.
        const Operation& op = operations().value(operation);
        const QByteArray body =
            status == 204 ? QByteArray() : ("oops – " + QByteArray::number(status));
        backend.setReply(
            op.method, op.path,
            {.status = status, .body = body, .contentType = "text/plain; charset=utf-8"});
        TavoApi api(m_network, "k", backend.baseUrl());

        // Exceptions of unrelated types are not caught here, so they cannot pass for the expected
        // error.
        try {
            op.run(api.assessmentsResource());
            QFAIL("no error");
        } catch (const ApiClientError& error) {
            // A 204 has no body by definition.
            QCOMPARE(error.message(),
                     status == 204 ? QString(message).replace("oops – 204", "") : message);
        }
        // An error status must not lead to a second attempt.
        QCOMPARE(backend.requests().size(), 1);
    }

    // submitAssessmentValue has no row because it does not read the reply, see
    // submissionReadsNoBody.
    void unreadableRepliesAreInvalid_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("prefix");

        const Json good = assessmentJson(1);
        QTest::newRow("empty object") << "getAssessments" << QByteArray("{}") << "GET /assessments";
        QTest::newRow("not json") << "getAssessments" << QByteArray("<html>") << "GET /assessments";
        QTest::newRow("top level array")
            << "getAssessments" << QByteArray("[]") << "GET /assessments";
        QTest::newRow("result not a list")
            << "getAssessments" << QByteArray(R"({"result": {}})") << "GET /assessments";
        // The first element is valid, so this row fails if bad elements are skipped and the rest
        // returned.
        QTest::newRow("one bad element fails the list")
            << "getAssessments"
            << QByteArray::fromStdString(
                   Json{{"result", {good, withChanges(good, {{"assessment_type", "Dropdown"}})}}}
                       .dump())
            << "GET /assessments";
        QTest::newRow("single item empty object")
            << "getAssessment" << QByteArray("{}") << "GET /assessments/12";
        // A null result is an error, whereas a 404 for the same operation means none.
        QTest::newRow("single item null result")
            << "getAssessment" << QByteArray(R"({"result": null})") << "GET /assessments/12";
        // The dump keeps the decimal point, so the id arrives as 1.0 and is refused although its
        // value is whole.
        QTest::newRow("values with a real id")
            << "getUserAssessmentsValues"
            << QByteArray::fromStdString(
                   Json{{"result", Json::array({withChanges(userValueJson(1, 1), {{"id", 1.0}})})}}
                       .dump())
            << "GET /api/v1/assessment_values";
        QTest::newRow("dimensions without categories")
            << "getAssessmenstDimensions" << QByteArray(R"({"result": {"assessment_series": []}})")
            << "GET /api/v1/assessments_dimensions";
        // The expected message holds 500 of the '#' characters and an ellipsis, not the million
        // sent.
        QTest::newRow("a megabyte of junk")
            << "getAssessments" << QByteArray(1'000'000, '#') << "GET /assessments";
    }

    void unreadableRepliesAreInvalid() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, body);
        QFETCH(QString, prefix);
        TestBackend backend;
        const Operation& op = operations().value(operation);
        backend.setReply(op.method, op.path, {.body = body});
        TavoApi api(m_network, "k", backend.baseUrl());

        try {
            op.run(api.assessmentsResource());
            QFAIL("no error");
        } catch (const ApiClientError& error) {
            // The error quotes the reply's first 500 characters, however long it is.
            const QString text = QString::fromUtf8(body);
            const QString quoted = text.size() <= 500 ? text : text.left(500) + "…";
            QCOMPARE(error.message(), prefix + " returned invalid response \"" + quoted + "\"");
        }
    }

    // Nothing is compared: the test passes if awaitTask returns without throwing. The empty set of
    // values must be accepted as well.
    void submissionReadsNoBody() {
        TestBackend backend;
        backend.setReply("POST", "/api/v1/assessment_values", {.body = "not json at all"});
        TavoApi api(m_network, "k", backend.baseUrl());
        awaitTask(api.assessmentsResource().submitAssessmentValue({}, "u1"));
    }

    void submissionBodyIsOneObjectInAList() {
        TestBackend backend;
        backend.setReply("POST", "/api/v1/assessment_values", {.body = ""});
        TavoApi api(m_network, "k", backend.baseUrl());

        // A value is either one text or a left and right pair. The integer ids become text keys in
        // the body, so 12 is sent as "12", and the pair under "14" becomes an object with
        // left_value and right_value.
        const AssessmentValues values{{12, QStringLiteral("3")},
                                      {14, BilateralValue{"2", stretchName}}};
        awaitTask(api.assessmentsResource().submitAssessmentValue(values, "u1"));

        // value(0) gives an empty request if none arrived, and parsing its empty body then throws
        // instead of reading past the end of the list.
        const ReceivedRequest request = backend.requests().value(0);
        const Json body = Json::parse(request.body.toStdString());
        const Json expected = Json::array(
            {{{"user_id", "u1"},
              {"assessment_values",
               {{"12", "3"},
                {"14", {{"left_value", "2"}, {"right_value", stretchName.toStdString()}}}}}}});
        QCOMPARE(QString::fromStdString(body.dump()), QString::fromStdString(expected.dump()));
    }

    void singleItemNotFoundIsNone() {
        TestBackend backend;
        backend.setReply("GET", "/api/v1/assessments/12", {.status = 404, .body = "nope"});
        TavoApi api(m_network, "k", backend.baseUrl());
        QCOMPARE(awaitTask(api.assessmentsResource().getAssessment(12)), std::nullopt);
    }

    void repliesDecodeIntoRecords() {
        TestBackend backend;
        // UTF-8 without a charset in the content type.
        backend.setResult(
            "GET", "/api/v1/assessments",
            {assessmentJson(1, {{"label", stretchName.toStdString()}}), assessmentJson(2)});
        backend.setResult("GET", "/api/v1/assessments/2", assessmentJson(2));
        backend.setResult("GET", "/api/v1/assessment_values", Json::array({userValueJson(5, 1)}));
        backend.setResult(
            "GET", "/api/v1/assessments_dimensions",
            dimensionsJson(Json::array({categoryJson(3, Json::array({serieJson(4)}))})));
        TavoApi api(m_network, "k", backend.baseUrl());
        const AssessmentsResource& resource = api.assessmentsResource();

        const std::vector<Assessment> assessments = awaitTask(resource.getAssessments());
        QCOMPARE(assessments.size(), size_t(2));
        QCOMPARE(assessments[0].label, stretchName);
        QCOMPARE(assessments[1].id, 2);
        // The list and the single item are read from the same JSON, so the two decoding routes
        // must give equal records.
        QCOMPARE(awaitTask(resource.getAssessment(2)), assessments[1]);
        const auto values = awaitTask(resource.getUserAssessmentsValues("u 1"));
        QCOMPARE(values.size(), size_t(1));
        QCOMPARE(values[0].assessmentId, 1);
        // This has to come before the dimensions call, which would then be the last request.
        QCOMPARE(backend.requests().last().query.queryItemValue("user_id"), "u 1");
        const AssessmentsDimensions dimensions = awaitTask(resource.getAssessmenstDimensions());
        QCOMPARE(dimensions.assessmentCategories.size(), size_t(1));
        QCOMPARE(dimensions.assessmentCategories[0].assessmentSeries[0].id, 4);
    }

    void aRequestInFlightOutlivesTheClient() {
        TestBackend backend;
        // The held reply waits for releaseHeld, which leaves time to destroy the client in
        // between.
        backend.setReply("GET", "/api/v1/assessments/3", {.status = 404}, Delivery::held);
        auto api = std::make_unique<TavoApi>(m_network, "k", backend.baseUrl());

        // The outer optional tells whether the callback has run, the inner one is its answer. A
        // single optional could not tell "not yet" from "not found".
        std::optional<std::optional<Assessment>> result;
        auto task = api->assessmentsResource().getAssessment(3);
        task.then([&](std::optional<Assessment> assessment) { result = std::move(assessment); });
        // The client may go only once the backend has the request, otherwise the test would not
        // cover one in flight.
        QTRY_COMPARE(backend.heldCount(), 1);
        api.reset();

        backend.releaseHeld();
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, std::nullopt);
    }

    void transportFailuresPassThrough() {
        // The backend is destroyed when the lambda returns, which leaves a base URL whose server
        // is gone.
        const QString closed = [] {
            TestBackend gone;
            return gone.baseUrl();
        }();
        for (const QString& base : {closed, QString()}) {
            TavoApi api(m_network, "k", base);
            // A request that gets no reply surfaces as HttpError, while bad statuses and
            // unreadable bodies are caught as ApiClientError in the tests above.
            QVERIFY_THROWS_EXCEPTION(HttpError,
                                     awaitTask(api.assessmentsResource().getAssessments()));
            QVERIFY_THROWS_EXCEPTION(HttpError,
                                     awaitTask(api.assessmentsResource().submitAssessmentValue(
                                         {{1, QStringLiteral("1")}}, "u1")));
        }
    }
};

// Starts a core application without a GUI, whose event loop the network requests need. The moc
// include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTavoApi)
#include "tst_tavo_api.moc"
