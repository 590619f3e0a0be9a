/*
 * Each test function drives one journey through a fresh screens fixture, while a single demo
 * backend and a single proxy serve the whole run. Qt Test calls the functions in the order they
 * are declared, and later ones build on what earlier ones left in the backend: the prescriptions
 * need the answers given in the first journey. The proxy's log grows across all of them, and
 * cleanupTestCase judges it as a whole.
 */
#include "prism_server.h"

#include "../features/workout/ui/workout_screens_fixture.h"
#include "demo_backend.h"

using namespace mh;
using namespace mh::test;

// The module's main journeys over the demo backend, through a proxy that checks every request
// and every reply against the contract: one violation ends its request with an error status,
// which also stops the journey that made it.
class TestContractProxy : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> demo;
    // Declared after demo, so it is destroyed first and stops before the backend it forwards to.
    std::unique_ptr<PrismServer> proxy;

    // Gives the module the proxy's address instead of the backend's. A request sent straight to
    // the backend would be neither checked nor counted.
    bool open(ScreensFixture& s, const QString& settings) {
        return s.open(settings, proxy->baseUrl());
    }

private slots:
    void initTestCase() {
        demo = std::make_unique<DemoBackend>(DemoBackendOptions{.apiKey = QStringLiteral("key")});
        // The backend has to exist first, because the proxy takes its address as the upstream.
        proxy = PrismServer::proxy(demo->baseUrl());
        // A failure here makes Qt Test skip the journeys, which could not open without an address.
        QVERIFY(!proxy->baseUrl().isEmpty());
    }

    // A one-sided assessment answered and the series of three; low answers, so that the
    // prescriptions below have exercises.
    void anAssessmentAndTheSeries() {
        ScreensFixture s;
        QVERIFY(open(s, R"("startingPage":"assessments")"));
        // Waits for the list to load before a row is looked up; the later "1/9 complete" shows
        // that the single answer was counted.
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("0/9 complete"));
        QVERIFY(tapWhenStill(s, assessmentRow(s, "Deep Squat")));
        QVERIFY(tapNthWhenShown(s, "multipleChoice", 0));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("completeDialogTitle"));
        QVERIFY(tapWhenStill(s, "nextAssessmentButton"));
        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("1/9 complete"));

        QVERIFY(answerTheDemoSeries(s));
        QTRY_VERIFY(s.shows("seeAllAssessmentsButton"));
        // Two submissions are expected: the single assessment is one and the whole series is the
        // other.
        QCOMPARE(s.usage().assessmentsSubmitted, 2);
    }

    void theHealthScore() {
        ScreensFixture s;
        QVERIFY(open(s, R"("startingPage":"movement-health-dashboard")"));
        QVERIFY(tapWhenStill(s, "dashboardCard-health-score"));
        QTRY_VERIFY(s.shows("scoreValue"));
        // The score and the body flag cards are awaited separately, so the order in which they
        // appear does not matter.
        QTRY_VERIFY(!s.all("bodyFlagCard").isEmpty());
    }

    void prescriptionsAndOneExercise() {
        ScreensFixture s;
        QVERIFY(open(s, R"("startingPage":"prescriptions")"));
        QTRY_VERIFY(!s.all("prescribedExerciseItem").isEmpty());
        // The name is read before the tap, to check that the screen that opens shows that same
        // exercise.
        const QString name = s.textOf("prescribedExerciseName");
        QVERIFY(tapWhenStill(s, "prescribedExerciseItem"));
        QTRY_COMPARE(s.textOf("prescriptionName"), name);
    }

    // The programme's first assessment answered with its last value leads to an exercise.
    void theReliefFlow() {
        ScreensFixture s;
        QVERIFY(open(s, R"("startingPage":"relief","reliefId":1)"));
        QVERIFY(tapWhenStill(s, "reliefGetStarted"));
        QVERIFY(tapNthWhenShown(s, "multipleChoice", 3));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(!s.textOf("prescriptionName").isEmpty());
    }

    void theBuilder() {
        WorkoutScreens s;
        QVERIFY(open(s, R"("startingPage":"workout")"));
        // The loop below answers questions 0 to 3, so the last tile must be there before it
        // starts.
        QTRY_VERIFY(s.tile(3) != nullptr);
        for (int question = 0; question < 4; ++question)
            QVERIFY(s.answer(question, 1));
        QTRY_VERIFY(s.buildEnabled());
        QVERIFY(tapWhenStill(s, "buildSessionButton"));
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QTRY_VERIFY(!s.all("listItemExercise").isEmpty());
    }

    void aPreMadeSession() {
        WorkoutScreens s;
        // The first piece ends with a comma because the categories setting is appended to the same
        // run of JSON members.
        QVERIFY(open(s, QStringLiteral(R"("startingPage":"minis",)") +
                            categoriesSetting(
                                Json::array({{{"name", "Quick Sessions"}, {"tags", {"quick"}}}}))));
        QVERIFY(tapWhenStill(s, "workoutRecommendedItem"));
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QTRY_VERIFY(!s.all("listItemExercise").isEmpty());
    }

    // Every endpoint was reached, and nothing broke the contract either way.
    void cleanupTestCase() {
        // The log covers the whole run, so a single journey run by itself fails below unless it
        // reaches every endpoint alone.
        const QStringList requests = proxy->requests();
        std::printf("%s", qPrintable(endpointTable(requests)));
        // The table and the count are printed before the checks, so they are in the output even
        // when a check fails.
        const QStringList violations = proxy->violations();
        std::printf("violations: %lld\n", static_cast<long long>(violations.size()));
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QStringLiteral(", "))));
        for (const ContractEndpoint& endpoint : contractEndpoints()) {
            // Has the same form as the names from requests(), method and template, so {id} is
            // compared literally.
            const QString name = endpoint.method + QLatin1Char(' ') + endpoint.path;
            QVERIFY2(requests.contains(name), qPrintable(name + " was not requested"));
        }
        // The filter keeps requests that contain the API prefix; one request elsewhere, say for a
        // media file, would make the filtered list shorter and fail the comparison.
        QCOMPARE(requests.size(), requests.filter(QStringLiteral("/api/v1/")).size());
    }
};

QTEST_MAIN(TestContractProxy)
#include "tst_contract_proxy.moc"
