/*
 * Tests the assessments repository against a local backend with canned replies. A category load
 * reads the assessments, the stored values, the dimensions and then the values again, and groups
 * the result into entries for series or single assessments. The tests check that grouping and the
 * completion marks, the order of the requests, and which failure a bad reply turns into. They also
 * cover submission, a backend that is gone, and a repository destroyed during a load. A new
 * backend and repository are set up for each run, and entryTexts turns a category into short texts
 * for comparison.
 */
#include "api/api_client_error.h"
#include "api/http_error.h"
#include "api/tavo_api.h"
#include "await_task.h"
#include "features/assessments/assessment_grouping.h"
#include "features/assessments/assessments_failures.h"
#include "features/assessments/assessments_repository.h"
#include "sample_json.h"
#include "test_backend.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <functional>

using namespace mh;
using namespace mh::test;

namespace {

// Has letters and a dash outside ASCII, so a wrong text encoding anywhere between the JSON and the
// result shows up as a different name.
const QString stretchName = QStringLiteral("Étirement du mollet – côté gauche");

const QString assessmentsPath = QStringLiteral("/api/v1/assessments");
// Used with two methods: GET reads the stored values and POST submits new ones, and the backend is
// given a separate reply for each.
const QString valuesPath = QStringLiteral("/api/v1/assessment_values");
const QString dimensionsPath = QStringLiteral("/api/v1/assessments_dimensions");

// Puts the value under "result", where the client looks for it; a body without that member counts
// as unreadable, as oneAssessment checks.
CannedReply resultReply(const Json& result) {
    return {.body = QByteArray::fromStdString(Json{{"result", result}}.dump())};
}

const CannedReply serverError{.status = 500, .body = "down"};

// The entries of a category as "s<id>:<completed>[members]" and "a<id>:<completed>" texts.
QStringList entryTexts(const AssessmentCategory& category) {
    QStringList texts;
    for (const AssessmentInfo& info : category.assessmentInfos) {
        // The kind is taken from whether a series id is set. A completed series 7 with members 1
        // and 4 becomes "s7:done[1,4]", and an open single assessment 2 becomes "a2:open".
        QString text = (info.assessmentSeriesId ? "s" : "a") + QString::number(info.id) + ':' +
                       (info.isCompleted ? "done" : "open");
        // The brackets are written for a series without members too, so "s6:open[]" stays distinct
        // from a single entry.
        if (info.assessmentSeriesId) {
            QStringList members;
            for (const Assessment& a : info.assessments)
                members << QString::number(a.id);
            text += '[' + members.join(',') + ']';
        }
        texts << text;
    }
    return texts;
}

} // namespace

class TestAssessmentsRepository : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    // Both are made anew by init() and released by cleanup(). The network manager above is shared
    // by all tests and, being declared first, is destroyed after them.
    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<AssessmentsRepository> m_repository;

    // Sets the GET replies a category load needs. Tests that want one of them held, failing or
    // changing between reads replace it after this call.
    void serve(const Json& assessments, const Json& values, const Json& categories) {
        m_backend->setResult("GET", assessmentsPath, assessments);
        m_backend->setResult("GET", valuesPath, values);
        m_backend->setResult("GET", dimensionsPath, dimensionsJson(categories));
    }

    // Runs a whole category load and waits for it; a failure of the load comes out of here as an
    // exception.
    std::vector<AssessmentCategory> categories() {
        return awaitTask(m_repository->getAssessmentCategories("u1"));
    }

private slots:
    // Qt Test calls this before each test function and each data row, so replies and recorded
    // requests do not carry over.
    void init() {
        m_backend = std::make_unique<TestBackend>();
        m_repository = std::make_unique<AssessmentsRepository>(
            std::make_shared<TavoApi>(m_network, "k", m_backend->baseUrl()));
    }

    void cleanup() {
        // The repository goes first, while the backend its client talks to still exists.
        m_repository.reset();
        m_backend.reset();
    }

    void completionFollowsStoredValuesInReplyOrder() {
        serve({assessmentJson(3), assessmentJson(1), assessmentJson(2)},
              {userValueJson(10, 1), userValueJson(11, 1), userValueJson(12, 999)}, Json::array());

        // The space in the user id checks that it is encoded in the query; the comparison below
        // decodes it again.
        const std::vector<Assessment> assessments = awaitTask(m_repository->getAssessments("u 1"));

        QCOMPARE(assessments.size(), size_t(3));
        QCOMPARE(assessments[0].id, 3);
        QCOMPARE(assessments[1].id, 1);
        QCOMPARE(assessments[2].id, 2);
        // Two values for 1 mark it once; the value for 999 names no assessment and is ignored.
        QCOMPARE(assessments[0].isCompleted, false);
        QCOMPARE(assessments[1].isCompleted, true);
        QCOMPARE(assessments[2].isCompleted, false);
        const QList<ReceivedRequest> requests = m_backend->requests();
        // Reading the assessments takes two requests, the assessments themselves and then the
        // user's values.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].path, assessmentsPath);
        QCOMPARE(requests[1].path, valuesPath);
        QCOMPARE(requests[1].query.queryItemValue("user_id", QUrl::FullyDecoded), "u 1");
    }

    // The marks by id, whether the ids are close together (looked up in a table) or far apart
    // (in a hash); repeated ids are all marked.
    void completionMarksEveryAssessmentOfAStoredId_data() {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<qint64>>("storedIds");
        QTest::addColumn<QList<bool>>("completed");
        // The ids span 1 to 3. The stored 0 and 999 lie below and above that span and must match
        // nothing, while the stored 1 marks both places where 1 occurs.
        QTest::addRow("close ids") << QList<qint64>{3, 1, 2, 1} << QList<qint64>{1, 999, 0}
                                   << QList<bool>{false, true, false, true};
        // The span from -7 to 5,000,000,000 is far too wide for a table. The stored 5,000,000,001
        // is one past the largest id, which therefore stays open.
        QTest::addRow("far apart")
            << QList<qint64>{5'000'000'000, -7, 12, -7} << QList<qint64>{-7, 5'000'000'001, 12}
            << QList<bool>{false, true, true, true};
        // The difference between these two ids does not fit in a qint64, so the choice between
        // table and hash must not depend on a signed subtraction that overflows.
        QTest::addRow("at the ends of the range")
            << QList<qint64>{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}
            << QList<qint64>{std::numeric_limits<qint64>::min(), 0} << QList<bool>{false, true};
        QTest::addRow("no values")
            << QList<qint64>{4, 5} << QList<qint64>{} << QList<bool>{false, false};
        // With no ids there is no smallest or largest one to work from; the result is just empty.
        QTest::addRow("no assessments") << QList<qint64>{} << QList<qint64>{8} << QList<bool>{};
    }

    void completionMarksEveryAssessmentOfAStoredId() {
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<qint64>, storedIds);
        QFETCH(QList<bool>, completed);
        std::vector<Assessment> assessments;
        for (qint64 id : ids)
            assessments.push_back({.id = id});
        std::vector<UserAssessmentValue> values;
        for (qint64 id : storedIds)
            values.push_back({.assessmentId = id, .value = QStringLiteral("2")});

        // The assessments are moved in and come back in the same order, so the marks can be
        // compared by position.
        const std::vector<Assessment> marked = markCompleted(std::move(assessments), values);

        QList<bool> marks;
        for (const Assessment& assessment : marked)
            marks.push_back(assessment.isCompleted);
        QCOMPARE(marks, completed);
    }

    void noStoredValuesLeaveEverythingOpen() {
        // Category 1 names series 5 and shows assessment 1 as its member. Category 2 names no
        // series and lists the assessments with a thumbnail, so 1 appears there a second time as a
        // single entry.
        serve({assessmentJson(1, {{"assessment_series_id", 5}}), assessmentJson(2)}, Json::array(),
              Json::array(
                  {categoryJson(1, Json::array({serieJson(5)})), categoryJson(2, Json::array())}));

        const std::vector<AssessmentCategory> result = categories();

        QCOMPARE(entryTexts(result[0]), QStringList{"s5:open[1]"});
        QCOMPARE(entryTexts(result[1]), (QStringList{"a1:open", "a2:open"}));
    }

    void noCategoriesGiveOneFallbackOfEveryAssessment() {
        // The three differ in what would matter in a real category: 2 belongs to a series, 1 has
        // an empty thumbnail and 3 has no thumbnail member at all.
        serve({assessmentJson(2, {{"assessment_series_id", 9}}),
               assessmentJson(1, {{"assessment_thumbnail", ""}}),
               without(assessmentJson(3), {"assessment_thumbnail"})},
              Json::array({userValueJson(1, 1)}), Json::array());

        const std::vector<AssessmentCategory> result = categories();

        QCOMPARE(result.size(), size_t(1));
        // The fallback is recognised by id 0, an empty name and order 0, as no category from the
        // backend stands behind it.
        QCOMPARE(result[0].id, 0);
        QCOMPARE(result[0].name, "");
        QCOMPARE(result[0].order, 0);
        // Every assessment, also without a thumbnail and also a series member, in reply order.
        QCOMPARE(entryTexts(result[0]), (QStringList{"a2:open", "a1:done", "a3:open"}));
    }

    void seriesEntriesKeepEmptySeriesAndMemberOrder() {
        // Assessments 1 and 4 belong to series 7 and 3 to series 8. Assessment 2 has a null series
        // id and appears nowhere, because the category lists series only. Assessment 4 remains a
        // member despite its empty thumbnail.
        serve({assessmentJson(1, {{"assessment_series_id", 7}}),
               assessmentJson(2, {{"assessment_series_id", nullptr}}),
               assessmentJson(3, {{"assessment_series_id", 8}}),
               assessmentJson(4, {{"assessment_series_id", 7}, {"assessment_thumbnail", ""}})},
              Json::array({userValueJson(1, 4)}),
              Json::array({categoryJson(
                  1, {serieJson(8, {{"order", 2}}), serieJson(6), serieJson(7, {{"order", 1}})},
                  {{"name", stretchName.toStdString()}, {"order", 5}})}));

        const std::vector<AssessmentCategory> result = categories();

        QCOMPARE(result.size(), size_t(1));
        QCOMPARE(result[0].name, stretchName);
        QCOMPARE(result[0].order, 5);
        // Series in reply order whatever their "order"; 6 has no members and is still listed.
        QCOMPARE(entryTexts(result[0]), (QStringList{"s8:open[3]", "s6:open[]", "s7:done[1,4]"}));
        // Only assessment 4 has a stored value, yet series 7 is done: one answered member out of
        // two is enough here.
        const AssessmentInfo& serie = result[0].assessmentInfos[2];
        QCOMPARE(serie.name, "Series 7");
        QCOMPARE(serie.order, 1);
        QCOMPARE(serie.description, "About series 7");
        QCOMPARE(serie.thumbnail, "https://media.test/s7.png");
        QCOMPARE(serie.assessmentSeriesId, 7);
        QCOMPARE(serie.assessmentId, std::nullopt);
        QCOMPARE(serie.assessments[1].isCompleted, true);
    }

    void categoriesWithoutSeriesListTheSameAssessments() {
        // Assessment 2 drops out for its empty thumbnail. Assessment 3 belongs to series 4 but is
        // still listed as a single entry, since neither category names a series.
        serve({assessmentJson(
                   1, {{"assessment_category_id", 20}, {"label", stretchName.toStdString()}}),
               assessmentJson(2, {{"assessment_thumbnail", ""}}),
               assessmentJson(3, {{"assessment_category_id", 10}, {"assessment_series_id", 4}})},
              Json::array({userValueJson(1, 3)}),
              Json::array({categoryJson(10, Json::array(), {{"order", 9}}),
                           categoryJson(20, Json::array(), {{"order", 1}})}));

        const std::vector<AssessmentCategory> result = categories();

        QCOMPARE(result.size(), size_t(2));
        // Categories stay in reply order: 10 comes before 20 although their order values are 9 and
        // 1.
        QCOMPARE(result[0].id, 10);
        QCOMPARE(result[1].id, 20);
        // Only assessments with a thumbnail; the category id of an assessment is not looked at.
        QCOMPARE(entryTexts(result[0]), (QStringList{"a1:open", "a3:done"}));
        // Both categories get the same entries, although assessment 1 names category 20 and
        // assessment 3 names category 10.
        QCOMPARE(result[0].assessmentInfos, result[1].assessmentInfos);
        const AssessmentInfo& single = result[0].assessmentInfos[0];
        QCOMPARE(single.name, stretchName);
        // For a single entry the label becomes the name, the order is 0 and the member list stays
        // empty.
        QCOMPARE(single.order, 0);
        QCOMPARE(single.description, "Description 1");
        QCOMPARE(single.thumbnail, "https://media.test/a1.png");
        QCOMPARE(single.assessmentId, 1);
        QCOMPARE(single.assessmentSeriesId, std::nullopt);
        QVERIFY(single.assessments.empty());
    }

    void requestsRunOneAfterTheOther() {
        serve(Json::array({assessmentJson(1)}), Json::array(), Json::array());
        // Holds back the very first reply, so any request sent without waiting for it would be
        // seen.
        m_backend->setReply("GET", assessmentsPath, resultReply(Json::array({assessmentJson(1)})),
                            Delivery::held);

        bool done = false;
        auto task = m_repository->getAssessmentCategories("u1");
        task.then([&](const std::vector<AssessmentCategory>&) { done = true; });
        QTRY_COMPARE(m_backend->heldCount(), 1);
        // Leaves time for a second request to turn up before the count is taken.
        QTest::qWait(30);
        QCOMPARE(m_backend->requests().size(), 1);

        m_backend->releaseHeld();
        QTRY_VERIFY(done);
        QStringList paths;
        for (const ReceivedRequest& request : m_backend->requests())
            paths << request.path;
        // The values are read twice, once to mark the assessments and once more after the
        // dimensions have arrived.
        QCOMPARE(paths, (QStringList{assessmentsPath, valuesPath, dimensionsPath, valuesPath}));
    }

    void theSecondValuesReadDecidesTheMarks() {
        serve({assessmentJson(1), assessmentJson(2)}, Json::array(), Json::array());
        // The first read has a value for 1 and the second for 2. Only 2 may end up done, so the
        // later marks replace the earlier ones and are not added to them.
        m_backend->setReplySequence("GET", valuesPath,
                                    {resultReply(Json::array({userValueJson(1, 1)})),
                                     resultReply(Json::array({userValueJson(2, 2)}))});

        QCOMPARE(entryTexts(categories()[0]), (QStringList{"a1:open", "a2:done"}));
    }

    void failures_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("failingPath");
        QTest::addColumn<int>("failingRequest"); // which request of that path fails, from 0
        QTest::addColumn<QString>("failure");

        QTest::newRow("assessments")
            << "getAssessments" << assessmentsPath << 0 << "GetAssessmentsFailure";
        QTest::newRow("values") << "getAssessments" << valuesPath << 0 << "GetAssessmentsFailure";
        QTest::newRow("categories: assessments")
            << "getAssessmentCategories" << assessmentsPath << 0 << "GetAssessmentsFailure";
        // Reading the assessments is the first half of a category load and keeps its own failure
        // type. Errors from the dimensions request onwards are reported as a category failure.
        QTest::newRow("categories: first values read")
            << "getAssessmentCategories" << valuesPath << 0 << "GetAssessmentsFailure";
        QTest::newRow("categories: dimensions")
            << "getAssessmentCategories" << dimensionsPath << 0 << "GetAssessmentCategoriesFailure";
        // The same path as in the first values row, but its second request fails, and that falls
        // into the second half of the load.
        QTest::newRow("categories: second values read")
            << "getAssessmentCategories" << valuesPath << 1 << "GetAssessmentCategoriesFailure";
        QTest::newRow("one assessment")
            << "getAssessment" << assessmentsPath + "/1" << 0 << "GetAssessmentFailure";
        // Here the text of the failure is the bare operation name, without the ending the others
        // have.
        QTest::newRow("submission")
            << "submitAssessmentValue" << valuesPath << 0 << "SubmitAssessmentValue";
    }

    void failures() {
        QFETCH(QString, operation);
        QFETCH(QString, failingPath);
        QFETCH(int, failingRequest);
        QFETCH(QString, failure);
        // Starts with good replies for each operation, so the one replaced below is the only cause
        // of the failure.
        serve(Json::array({assessmentJson(1)}), Json::array(), Json::array());
        m_backend->setResult("GET", assessmentsPath + "/1", assessmentJson(1));
        m_backend->setReply("POST", valuesPath, {.body = ""});
        const QString method = operation == "submitAssessmentValue" ? "POST" : "GET";
        // Puts as many good, empty replies ahead of the error as the row asks for: 0 gives just
        // the 500, 1 gives an empty list and then the 500.
        QList<CannedReply> replies(failingRequest, resultReply(Json::array()));
        replies << serverError;
        m_backend->setReplySequence(method, failingPath, replies);

        const QHash<QString, std::function<void()>> run{
            {"getAssessments", [&] { awaitTask(m_repository->getAssessments("u1")); }},
            {"getAssessmentCategories", [&] { categories(); }},
            {"getAssessment", [&] { awaitTask(m_repository->getAssessment(1)); }},
            {"submitAssessmentValue",
             [&] {
                 awaitTask(m_repository->submitAssessmentValue("u1", {{1, QStringLiteral("2")}}));
             }},
        };
        try {
            // A name that is not in the table gives an empty function; calling it throws a
            // standard exception whose text does not match the expected failure.
            run.value(operation)();
            QFAIL("no failure");
        } catch (const std::exception& error) {
            QCOMPARE(QString::fromLatin1(error.what()), failure);
            // The client's error travels along as the cause.
            try {
                // Throws the exception stored inside the failure. If none is stored the call
                // returns, and the next line reports the missing cause.
                std::rethrow_if_nested(error);
                QFAIL("no cause");
            } catch (const ApiClientError& cause) {
                QVERIFY2(cause.message().contains("returned status 500"),
                         qPrintable(cause.message()));
            }
        }
    }

    void oneAssessment_data() {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("found");
        QTest::newRow("found") << resultReply(
                                      assessmentJson(4, {{"label", stretchName.toStdString()}}))
                               << true;
        // A refused request and a readable reply without a result must both end in the same
        // failure type.
        QTest::newRow("unknown id") << CannedReply{.status = 404, .body = "{}"} << false;
        QTest::newRow("unreadable") << CannedReply{.body = "{}"} << false;
    }

    void oneAssessment() {
        QFETCH(CannedReply, reply);
        QFETCH(bool, found);
        m_backend->setReply("GET", assessmentsPath + "/4", reply);
        try {
            const Assessment assessment = awaitTask(m_repository->getAssessment(4));
            // Fails the test when an assessment comes back for a row that expects a failure; the
            // catch below covers the opposite case.
            QVERIFY(found);
            QCOMPARE(assessment.label, stretchName);
            // A single assessment is read without the user's values, so it is left open.
            QCOMPARE(assessment.isCompleted, false);
        } catch (const GetAssessmentFailure&) {
            QVERIFY(!found);
        }
    }

    void submissionPostsTheValues() {
        m_backend->setReply("POST", valuesPath, {.body = ""});
        // One value is plain text and the other has a left and a right side, which are written to
        // the body in different shapes.
        awaitTask(m_repository->submitAssessmentValue(
            "u1", {{12, QStringLiteral("3")}, {14, BilateralValue{"2", "4"}}}));

        // Parsing and dumping again removes differences in spacing, so the comparison is about
        // content. The body is an array with one object per user, and the assessment ids become
        // text keys.
        const Json body = Json::parse(m_backend->requests().value(0).body.toStdString());
        QCOMPARE(
            QString::fromStdString(body.dump()),
            R"([{"user_id":"u1","assessment_values":{"12":"3","14":{"left_value":"2","right_value":"4"}}}])");
    }

    void transportFailuresPassThrough() {
        // The URL has to be taken before the backend is destroyed; afterwards nothing listens
        // there and connecting fails.
        const QString closed = m_backend->baseUrl();
        m_backend.reset();
        AssessmentsRepository repository(std::make_shared<TavoApi>(m_network, "k", closed));
        // No reply means no failure of the repository's own: the transport error reaches the
        // caller with its type unchanged, for all four operations.
        QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(repository.getAssessments("u1")));
        QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(repository.getAssessmentCategories("u1")));
        QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(repository.getAssessment(1)));
        QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(repository.submitAssessmentValue("u1", {})));
    }

    void aRequestInFlightOutlivesTheRepository() {
        serve(Json::array({assessmentJson(1)}), Json::array(), Json::array());
        // By the time the dimensions are requested, the assessments and the first values are in.
        // The second values read is still to come and has to work after the repository is gone.
        m_backend->setReply("GET", dimensionsPath, resultReply(dimensionsJson(Json::array())),
                            Delivery::held);

        // Stays empty until the load has finished, so an unfinished load cannot be confused with
        // one that found 0 categories.
        std::optional<size_t> categoryCount;
        auto task = m_repository->getAssessmentCategories("u1");
        task.then(
            [&](const std::vector<AssessmentCategory>& result) { categoryCount = result.size(); });
        QTRY_COMPARE(m_backend->heldCount(), 1);
        // The keys changed: the repository and its client are replaced mid-request.
        m_repository.reset();

        m_backend->releaseHeld();
        QTRY_VERIFY(categoryCount.has_value());
        // With no categories in the reply, the one counted here is the fallback.
        QCOMPARE(*categoryCount, size_t(1));
    }
};

// Makes a main function with an event loop but no GUI, enough for network replies to arrive. The
// moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestAssessmentsRepository)
#include "tst_assessments_repository.moc"
