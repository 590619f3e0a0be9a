// The relief flow's pages in a real window over a loopback backend, on virtual time: a programme
// walked from the welcome to the confirmation with every step's body, a flow left and opened
// again, another round, and the failures the flow page shows.

#include "screens_fixture.h"
#include "fake_audio_playlist_player.h"

#include "media/playback_providers.h"

using namespace mh;
using namespace mh::test;

namespace {

const QString nextPagePath = QStringLiteral("/api/v1/relief/1/next_page");

CannedReply step(const Json& response) {
    return resultReply(response);
}
CannedReply pageAt(qint64 node, const char* type, qint64 id) {
    return step({{"node_id", node}, {"page", {{"type", type}, {"id", id}}}});
}
CannedReply theEnd() {
    return step({{"node_id", nullptr}, {"page", nullptr}});
}

QString body(qint64 node, const Json& values) {
    return QString::fromStdString(
        Json{{"current_node", node}, {"assessment_values", values}}.dump());
}

// Opens the drop-down panel at index, which picks the value index + 1.
bool pick(ScreensFixture& s, int index) {
    if (!QTest::qWaitFor([&] { return s.all(QStringLiteral("panelHeader")).size() > index; }))
        return false;
    s.waitForFrame();
    const auto headers = s.all(QStringLiteral("panelHeader"));
    return index < headers.size() && tapWhenStill(s, headers[index]);
}

// The module started on a relief programme whose steps the test gives; its assessments are
// drop-downs of the values 1 to 3, its exercises last 10 seconds with their clips served.
class ReliefScreens {
public:
    ReliefScreens() {
        s.module.container.provide(keepAwakeProvider,
                                   std::shared_ptr<KeepAwake>(std::make_shared<NoKeepAwake>()));
        s.module.container.provide(audioPlaylistPlayerFactoryProvider,
                                   AudioPlaylistPlayerFactory([] {
                                       return std::unique_ptr<AudioPlaylistPlayer>(
                                           std::make_unique<FakeAudioPlaylistPlayer>());
                                   }));
    }

    void serve(const QList<CannedReply>& steps, const QList<qint64>& bilateral = {}) {
        s.backend.setReplySequence("POST", nextPagePath, steps);
        for (const qint64 id : {12, 13, 14})
            s.backend.setResult("GET", "/api/v1/assessments/" + QString::number(id),
                                s.assessment(id, {{"is_bilateral", bilateral.contains(id)}}));
        const QString clip = s.media("e21.mp4");
        s.backend.setResult("GET", "/api/v1/partner_exercises/21",
                            prescribedExerciseJson(21, {{"recommended_duration", 10},
                                                        {"exercise_video", clip.toStdString()},
                                                        {"exercise_image", ""}}));
        s.backend.setReply("GET", "/media/e21.mp4", {.body = "clip", .contentType = "video/mp4"});
    }

    bool open() {
        return s.open(QStringLiteral(R"("startingPage":"relief","reliefId":1)")) &&
               QTest::qWaitFor([&] { return s.topRoute() == QLatin1String("relief"); });
    }

    bool getStarted() {
        return tapWhenStill(s, "reliefGetStarted") &&
               QTest::qWaitFor([&] { return s.topRoute() == QLatin1String("relief-flow"); });
    }

    bool assessmentShown(qint64 id) {
        const QString label = QStringLiteral("ASSESSMENT %1").arg(id);
        return QTest::qWaitFor([&] { return s.textOf("assessmentLabel") == label; });
    }

    // Picks the value index + 1 and confirms the current side with the button of that label.
    bool answer(int index, const QString& button) {
        if (!pick(s, index) ||
            !QTest::qWaitFor([&] { return s.textOf("assessmentConfirmButton") == button; }))
            return false;
        return tapWhenStill(s, "assessmentConfirmButton");
    }

    // Waits for the exercise's screen and its player, and makes the clip ready.
    bool playing() {
        std::shared_ptr<FakeVideoPlayer> player;
        const bool made = QTest::qWaitFor([&] {
            for (const auto& weak : s.players)
                if (auto p = weak.lock())
                    player = p;
            return player && s.shows("prescriptionControls");
        });
        if (made)
            player->markInitialised(3000);
        return made;
    }

    QStringList bodies() const {
        QStringList result;
        for (const ReceivedRequest& r : s.requestsTo("POST", nextPagePath))
            result << QString::fromUtf8(r.body);
        return result;
    }
    bool stepsSent(qsizetype count) {
        return QTest::qWaitFor([&] { return bodies().size() >= count; });
    }

    ScreensFixture s;
};

} // namespace

class TestReliefScreens : public QObject {
    Q_OBJECT

private slots:
    // Welcome, a one-sided and a two-sided assessment, an exercise played to its end, the
    // confirmation and out of the module: the backend hears of every step and of nothing else.
    void aProgrammeFromTheWelcomeToTheConfirmation_data() { addPointerRows(); }
    void aProgrammeFromTheWelcomeToTheConfirmation() {
        ReliefScreens r;
        ScreensFixture& s = r.s;
        QFETCH(Pointer, pointer);
        s.module.pointer = pointer;
        r.serve({pageAt(1, "Assessment", 12), pageAt(2, "Assessment", 14),
                 pageAt(3, "Prescription", 21), theEnd()},
                {14});
        QVERIFY(r.open());
        QCOMPARE(s.textOf("reliefTitle"), QStringLiteral("Welcome message"));
        QCOMPARE(s.textOf("reliefMessage"),
                 QStringLiteral("A bit of context to let them know what they're in for."));
        QTest::qWait(50);
        QVERIFY(r.bodies().isEmpty()); // the welcome asks for nothing

        QVERIFY(r.getStarted());
        QCOMPARE(s.depth(), 2);
        QVERIFY(r.assessmentShown(12));
        QCOMPARE(r.bodies(), QStringList{body(0, Json::object())});
        QVERIFY(r.answer(1, "Confirm"));

        QVERIFY(r.assessmentShown(14));
        QVERIFY(s.textOf("assessmentQuestion").contains("Left"));
        QVERIFY(r.answer(0, "Confirm Side"));
        // The right side is asked for before anything goes to the backend.
        QTRY_VERIFY(s.textOf("assessmentQuestion").contains("Right"));
        QCOMPARE(r.bodies().size(), 2);
        QVERIFY(r.answer(2, "Confirm Values"));

        QTRY_COMPARE(s.textOf("prescriptionName"), QStringLiteral("Exercise 21"));
        QVERIFY(r.playing());
        QTRY_COMPARE(s.textOf("prescriptionRemainingTime"), QStringLiteral("0:10"));
        s.clock->advance(10000);

        QTRY_VERIFY(s.shows("reliefFlowSuccessPage"));
        QVERIFY(!s.opened("prescriptionPreviewDialog"));
        QCOMPARE(s.textOf("reliefTitle"), QStringLiteral("Confirmation message"));
        QCOMPARE(s.textOf("reliefMessage"),
                 QStringLiteral("Based on user responses and re-assessments, giving option to "
                                "go through another circuit or leave for now."));
        QCOMPARE(s.textOf("reliefTryAnotherMove"), QStringLiteral("TRY ANOTHER MOVE"));
        QCOMPARE(s.textOf("reliefLeaveForNow"), QStringLiteral("LEAVE FOR NOW"));
        QCOMPARE(s.depth(), 2);

        const Json one = {{"12", "2"}};
        const Json both = {{"12", "2"}, {"14", "{left_value: 1, right_value: 3}"}};
        QCOMPARE(r.bodies(), (QStringList{body(0, Json::object()), body(1, one), body(2, both),
                                          body(3, both)}));
        // The answers went to the flow only, and no assessment counter moved; the flow's
        // prescription counts as a viewed exercise, as one of the list does.
        QVERIFY(s.posts().isEmpty());
        QCOMPARE(s.usage().assessmentsStarted, 0);
        QCOMPARE(s.usage().assessmentsSubmitted, 0);
        QCOMPARE(s.usage().exercisesViewed, 1);

        QVERIFY(tapWhenStill(s, "reliefLeaveForNow"));
        QTRY_COMPARE(s.module.pops, 1);
        QVERIFY(s.module.sent.constLast().startsWith("receiveResult "));
        QCOMPARE(r.bodies().size(), 4);
    }

    // Back to the welcome and "GET STARTED" again: the same page, not asked for again. The
    // exercise's next button goes on; another move starts over with the answers so far.
    void aFlowLeftIsWhereItStoppedAndAnotherMoveStartsOver() {
        ReliefScreens r;
        ScreensFixture& s = r.s;
        r.serve({pageAt(1, "Assessment", 12), pageAt(2, "Prescription", 21), theEnd(),
                 pageAt(1, "Assessment", 13)});
        QVERIFY(r.open());
        QVERIFY(r.getStarted());
        QVERIFY(r.assessmentShown(12));
        QVERIFY(r.answer(0, "Confirm"));
        QTRY_COMPARE(s.textOf("prescriptionName"), QStringLiteral("Exercise 21"));

        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("relief"));
        QCOMPARE(s.depth(), 1);
        QVERIFY(r.getStarted());
        QTRY_COMPARE(s.textOf("prescriptionName"), QStringLiteral("Exercise 21"));
        QCOMPARE(r.bodies().size(), 2);

        QVERIFY(r.playing());
        QVERIFY(tapWhenStill(s, "nextButton"));
        QTRY_VERIFY(s.shows("reliefFlowSuccessPage"));
        QVERIFY(!s.opened("prescriptionPreviewDialog"));

        QVERIFY(tapWhenStill(s, "reliefTryAnotherMove"));
        QVERIFY(r.assessmentShown(13));
        QCOMPARE(s.depth(), 2);
        const Json answered = {{"12", "1"}};
        QCOMPARE(r.bodies(), (QStringList{body(0, Json::object()), body(1, answered),
                                          body(2, answered), body(0, answered)}));
        QCOMPARE(s.module.pops, 0);
    }

    // What the flow page shows for pages it has no way on from.
    void pagesWithoutAWayOn_data() {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("infographic") << pageAt(1, "Infographic", 5) << "reliefInfographic";
        QTest::newRow("the end at once") << theEnd() << "reliefFlowSuccessPage";
    }
    void pagesWithoutAWayOn() {
        QFETCH(CannedReply, reply);
        QFETCH(QString, shown);
        ReliefScreens r;
        r.serve({reply});
        QVERIFY(r.open());
        QVERIFY(r.getStarted());
        QTRY_VERIFY(r.s.shows(shown));
        if (shown == QLatin1String("reliefInfographic"))
            QCOMPARE(r.s.textOf(shown), QStringLiteral("Infographic"));
        QCOMPARE(r.bodies().size(), 1);
    }

    // A failed step, a node without a page, or a page whose content cannot load shows the common
    // error screen in the flow; "GO BACK" leads to the welcome, and "GET STARTED" tries again.
    void failuresShowTheErrorScreen_data() {
        QTest::addColumn<QList<CannedReply>>("steps");
        QTest::addColumn<QString>("failingGet"); // answered 500 once, then as served
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("the step fails")
            << QList<CannedReply>{{.status = 500, .body = "down"}, pageAt(1, "Assessment", 12)}
            << QString() << "assessmentLabel";
        QTest::newRow("a node without a page")
            << QList<CannedReply>{step({{"node_id", 1}}), pageAt(1, "Assessment", 12)} << QString()
            << "assessmentLabel";
        QTest::newRow("the assessment cannot load")
            << QList<CannedReply>{pageAt(1, "Assessment", 12)} << "/api/v1/assessments/12"
            << "assessmentLabel";
        QTest::newRow("the exercise cannot load")
            << QList<CannedReply>{pageAt(1, "Prescription", 21)} << "/api/v1/partner_exercises/21"
            << "prescriptionName";
    }
    void failuresShowTheErrorScreen() {
        QFETCH(QList<CannedReply>, steps);
        QFETCH(QString, failingGet);
        QFETCH(QString, shownAfter);
        ReliefScreens r;
        ScreensFixture& s = r.s;
        r.serve(steps);
        if (!failingGet.isEmpty()) {
            const CannedReply served = [&] {
                const Json json = failingGet.contains("assessments")
                                      ? s.assessment(12)
                                      : prescribedExerciseJson(21, {{"exercise_image", ""}});
                return resultReply(json);
            }();
            s.backend.setReplySequence("GET", failingGet,
                                       {{.status = 500, .body = "down"}, served});
        }
        QVERIFY(r.open());
        QVERIFY(r.getStarted());
        QTRY_VERIFY(s.shows("errorScreenMessage"));
        QCOMPARE(s.textOf("errorScreenMessage"), QStringLiteral("Something went wrong."));
        QCOMPARE(s.topRoute(), QStringLiteral("relief-flow"));

        QVERIFY(tapWhenStill(s, "errorScreenGoBack"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("relief"));
        QVERIFY(r.getStarted());
        QTRY_VERIFY(s.shows(shownAfter));
        QVERIFY(!s.shows("errorScreenMessage"));
        // A failed step is sent again; a page that only failed to load is loaded again.
        const QStringList expected =
            failingGet.isEmpty() ? QStringList{body(0, Json::object()), body(0, Json::object())}
                                 : QStringList{body(0, Json::object())};
        QCOMPARE(r.bodies(), expected);
    }
};

QTEST_MAIN(TestReliefScreens)
#include "tst_relief_screens.moc"
