// The prescriptions list and the prescription screen in a real window over a loopback backend,
// on virtual time: the playlist numbers, the end of an exercise, the preview that opens the next
// one in place of the page, the clip fetched meanwhile, the audio dialog and the empty list.

#include "screens_fixture.h"
#include "fake_audio_playlist_player.h"

#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "media/playback_providers.h"

#include <QGuiApplication>
#include <QStyleHints>

using namespace mh;
using namespace mh::test;

namespace {

const QString segmentsPath = QStringLiteral("/api/v1/body_segments/body_segment_exercises");

// The list's backend: every exercise lasts durationSeconds and its clip is served under
// /media/, so that the file cache can fetch it.
class PrescriptionScreens {
public:
    PrescriptionScreens() {
        s.module.container.provide(keepAwakeProvider,
                                   std::shared_ptr<KeepAwake>(std::make_shared<NoKeepAwake>()));
        s.module.container.provide(
            audioPlaylistPlayerFactoryProvider, AudioPlaylistPlayerFactory([this] {
                auto playlist = std::make_unique<FakeAudioPlaylistPlayer>();
                playlists << playlist.get();
                return std::unique_ptr<AudioPlaylistPlayer>(std::move(playlist));
            }));
    }

    Json exercise(qint64 id, qint64 durationSeconds = 10) const {
        const QString n = QString::number(id);
        return prescribedExerciseJson(id,
                                      {{"recommended_duration", durationSeconds},
                                       {"exercise_video", s.media("e" + n + ".mp4").toStdString()},
                                       {"exercise_image", ""}});
    }

    // Segments of these exercise ids; each exercise is served on its own too, with its clip.
    void serve(const std::vector<std::vector<qint64>>& segments) {
        Json list = Json::array();
        qint64 segmentId = 0;
        for (const auto& ids : segments) {
            Json exercises = Json::array();
            for (const qint64 id : ids) {
                exercises.push_back(exercise(id));
                s.backend.setResult("GET", "/api/v1/partner_exercises/" + QString::number(id),
                                    exercise(id));
                s.backend.setReply(
                    "GET", "/media/e" + QString::number(id) + ".mp4",
                    {.body = "clip " + QByteArray::number(id), .contentType = "video/mp4"});
            }
            ++segmentId;
            list.push_back({{"body_segment_id", segmentId},
                            {"status", "RED"},
                            {"label", std::string("Segment ") + char('A' + segmentId - 1)},
                            {"prescribed_execises", exercises}});
        }
        s.backend.setResult("GET", segmentsPath, list);
    }

    bool open() { return s.open(QStringLiteral(R"("startingPage":"prescriptions")")); }

    bool listShown(int tiles) {
        return QTest::qWaitFor([&] { return s.all("prescribedExerciseItem").size() == tiles; });
    }

    // Scrolls the segment's row to its end, so that its last tiles are on screen.
    void scrollRowToEnd(int segment) {
        QQuickItem* row = s.all("prescriptionSegmentRow").value(segment);
        QVERIFY(row);
        row->setProperty("contentX", row->property("contentWidth").toReal() - row->width());
        s.waitForFrame();
    }

    qint64 pageExerciseId() { return s.topPage()->property("exerciseId").toLongLong(); }

    // The fake player of the last view that showed this clip, streamed or from the cache.
    std::shared_ptr<FakeVideoPlayer> playerOf(qint64 id) {
        const QString url = s.media("e" + QString::number(id) + ".mp4");
        const QList<QUrl> sources{QUrl(url), QUrl::fromLocalFile(s.cache->filePath(url))};
        for (auto it = s.players.crbegin(); it != s.players.crend(); ++it)
            if (auto player = it->lock(); player && sources.contains(player->source()))
                return player;
        return nullptr;
    }

    // Waits for the exercise's screen to make its player, and makes the clip ready.
    std::shared_ptr<FakeVideoPlayer> startPlaying(qint64 id) {
        std::shared_ptr<FakeVideoPlayer> player;
        const bool made = QTest::qWaitFor([&] {
            player = playerOf(id);
            return player != nullptr && s.shows("prescriptionControls");
        });
        if (made)
            player->markInitialised(3000);
        return made ? player : nullptr;
    }

    int clipRequests(qint64 id) const {
        return int(s.requestsTo("GET", "/media/e" + QString::number(id) + ".mp4").size());
    }

    ScreensFixture s;
    QList<FakeAudioPlaylistPlayer*> playlists; // owned by their playbacks
};

} // namespace

class TestPrescriptionScreens : public QObject {
    Q_OBJECT

private slots:
    // Segments A (2) and B (3): the third tile of B is number 4, whose next is the first of A.
    void theEndOfTheLastExerciseOpensTheFirstAfterItsPreview() {
        PrescriptionScreens p;
        p.serve({{11, 12}, {21, 22, 23}});
        QVERIFY(p.open());
        QVERIFY(p.listShown(5));
        QCOMPARE(p.s.textOf("prescriptionSegmentLabel"), QStringLiteral("SEGMENT A"));

        p.scrollRowToEnd(1);
        QVERIFY(tapNth(p.s, "prescribedExerciseItem", 4));
        QTRY_COMPARE(p.s.topRoute(), QStringLiteral("prescription"));
        QCOMPARE(p.s.topPage()->property("index").toInt(), 4);
        QCOMPARE(p.pageExerciseId(), 23);
        QCOMPARE(p.s.depth(), 2);

        const auto first = p.startPlaying(23);
        QVERIFY(first);
        // Downloaded into the cache first and played from there: one request for the clip.
        QVERIFY(first->source().isLocalFile());
        QCOMPARE(p.clipRequests(23), 1);
        QTRY_COMPARE(p.s.textOf("prescriptionRemainingTime"), QStringLiteral("0:10"));
        QCOMPARE(p.s.usage().exercisesViewed, 1);

        p.s.clock->advance(10000);
        QTRY_VERIFY(p.s.opened("prescriptionPreviewDialog"));
        QCOMPARE(p.s.textOf("previewExerciseName"), QStringLiteral("Exercise 11"));
        QCOMPARE(p.s.textOf("previewRemainingTime"), QStringLiteral("0:05"));
        // The preview fetches the next clip into the cache while it counts down.
        QTRY_VERIFY(p.s.cache->lookup(p.s.media("e11.mp4")).has_value());
        QCOMPARE(p.pageExerciseId(), 23);

        p.s.clock->advance(4000);
        QTRY_COMPARE(p.s.textOf("previewRemainingTime"), QStringLiteral("0:01"));
        QCOMPARE(p.pageExerciseId(), 23);
        p.s.clock->advance(1000);
        QTRY_VERIFY(!p.s.stackBusy() && p.pageExerciseId() == 11);
        QCOMPARE(p.s.topPage()->property("index").toInt(), 0);
        QCOMPARE(p.s.depth(), 2); // in place of the page, not over it
        QVERIFY(!p.s.opened("prescriptionPreviewDialog"));

        const auto next = p.startPlaying(11);
        QVERIFY(next);
        QVERIFY(next->source().isLocalFile());
        QCOMPARE(p.clipRequests(11), 1);
        QTRY_COMPARE(p.s.usage().exercisesViewed, 2);

        QVERIFY(tapWhenStill(p.s, "customBackButton"));
        QTRY_COMPARE(p.s.topRoute(), QStringLiteral("prescriptions"));
        QCOMPARE(p.s.depth(), 1);
    }

    // The preview's back arrow leaves the user on the finished exercise; its next arrow does
    // not wait for the count-down.
    void thePreviewsArrows_data() { addPointerRows(); }
    void thePreviewsArrows() {
        PrescriptionScreens p;
        QFETCH(Pointer, pointer);
        p.s.module.pointer = pointer;
        p.serve({{11, 12}});
        QVERIFY(p.open());
        QVERIFY(p.listShown(2));
        QVERIFY(tapNth(p.s, "prescribedExerciseItem", 0));
        QVERIFY(p.startPlaying(11));

        QVERIFY(tapWhenStill(p.s, "nextButton"));
        QTRY_VERIFY(p.s.opened("prescriptionPreviewDialog"));
        QCOMPARE(p.s.textOf("previewExerciseName"), QStringLiteral("Exercise 12"));
        QVERIFY(tapWhenStill(p.s, "previewBackButton"));
        QTRY_VERIFY(!p.s.opened("prescriptionPreviewDialog"));
        p.s.clock->advance(6000);
        QTest::qWait(50);
        QCOMPARE(p.pageExerciseId(), 11);

        // A finger's second tap on a button within the double-tap interval is the second half of
        // a double tap, which a button without a double-tap action ignores; a mouse click in a
        // test carries a time stamp of its own, past that interval.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        QVERIFY(tapWhenStill(p.s, "nextButton"));
        QTRY_VERIFY(p.s.opened("prescriptionPreviewDialog"));
        QVERIFY(tapWhenStill(p.s, "previewNextButton"));
        QTRY_VERIFY(!p.s.stackBusy() && p.pageExerciseId() == 12);
        QCOMPARE(p.s.depth(), 2);
    }

    // A double tap on the previous button opens the exercise before in place of the page; on
    // the first exercise of the playlist there is none, and it only restarts.
    void aDoubleTapGoesBackToThePreviousExercise_data() { addPointerRows(); }
    void aDoubleTapGoesBackToThePreviousExercise() {
        PrescriptionScreens p;
        QFETCH(Pointer, pointer);
        p.s.module.pointer = pointer;
        p.serve({{11}, {21}});
        QVERIFY(p.open());
        QVERIFY(p.listShown(2));
        QVERIFY(tapNth(p.s, "prescribedExerciseItem", 1));
        QVERIFY(p.startPlaying(21));
        QTRY_VERIFY(!p.s.stackBusy());
        p.s.waitForFrame();
        p.s.module.doubleTap(p.s.module.find("previousButton"));
        QTRY_VERIFY(!p.s.stackBusy() && p.pageExerciseId() == 11);
        QCOMPARE(p.s.topPage()->property("index").toInt(), 0);
        QCOMPARE(p.s.depth(), 2);

        QVERIFY(p.startPlaying(11));
        p.s.clock->advance(3000);
        QTRY_COMPARE(p.s.textOf("prescriptionRemainingTime"), QStringLiteral("0:07"));
        p.s.waitForFrame();
        p.s.module.doubleTap(p.s.module.find("previousButton"));
        QTRY_COMPARE(p.s.textOf("prescriptionRemainingTime"), QStringLiteral("0:10"));
        QCOMPARE(p.pageExerciseId(), 11);
        QCOMPARE(p.s.depth(), 2);
    }

    // The sound button pauses the exercise; the dialog's switches requeue the cues when it
    // closes, and the count-down goes on from where it stopped.
    void theAudioDialogPausesAndRequeues() {
        PrescriptionScreens p;
        p.serve({{11}});
        QVERIFY(p.open());
        QVERIFY(p.listShown(1));
        QVERIFY(tapNth(p.s, "prescribedExerciseItem", 0));
        QVERIFY(p.startPlaying(11));
        QTRY_VERIFY(!p.playlists.isEmpty());
        FakeAudioPlaylistPlayer* audio = p.playlists.constLast();
        p.s.clock->advance(4000);
        QTRY_COMPARE(p.s.textOf("prescriptionRemainingTime"), QStringLiteral("0:06"));

        QVERIFY(tapWhenStill(p.s, "prescriptionSoundButton"));
        QTRY_VERIFY(p.s.opened("prescriptionAudioDialog"));
        QVERIFY(p.s.module.showsText("Audio Settings"));
        QVERIFY(!audio->isPlaying());
        p.s.clock->advance(3000); // paused: no time passes for the exercise
        QVERIFY(tapWhenStill(p.s, "audioNameSwitch"));
        QTRY_VERIFY(
            !p.s.module.container.read(prescriptionAudioSettingsControllerProvider).audioName);
        audio->clearCalls();
        QVERIFY(tapWhenStill(p.s, "audioSettingsConfirm"));
        QTRY_VERIFY(!p.s.opened("prescriptionAudioDialog"));
        QCOMPARE(audio->items(), QList<QUrl>{QUrl("https://media.test/e11-tips.mp3")});
        QVERIFY(audio->isPlaying());
        QCOMPARE(p.s.textOf("prescriptionRemainingTime"), QStringLiteral("0:06"));
    }

    // The instructions button swaps the time and the control bar for the written instructions.
    void theInstructionsReplaceTheControls() {
        PrescriptionScreens p;
        p.serve({{11}});
        QVERIFY(p.open());
        QVERIFY(p.listShown(1));
        QVERIFY(tapNth(p.s, "prescribedExerciseItem", 0));
        QVERIFY(p.startPlaying(11));
        QVERIFY(tapWhenStill(p.s, "prescriptionInstructionsButton"));
        QTRY_VERIFY(!p.s.shows("prescriptionControls"));
        QVERIFY(p.s.module.showsText("Tip 110"));
        QVERIFY(!p.s.shows("prescriptionRemainingTime"));
        QVERIFY(tapWhenStill(p.s, "prescriptionInstructionsButton"));
        QTRY_VERIFY(p.s.shows("prescriptionControls"));
    }

    // The first play of a clip waits for its one download, and the loading page says how much of
    // it has arrived; the screen plays the cached file once it is all there.
    void theLoadingPageShowsTheClipsDownload() {
        PrescriptionScreens p;
        p.serve({{21}});
        p.s.backend.setReply("GET", "/media/e21.mp4",
                             {.body = QByteArray(20, 'v'), .contentType = "video/mp4"},
                             Delivery::trickle);
        QVERIFY(p.open());
        QVERIFY(p.listShown(1));
        QVERIFY(tapWhenStill(p.s, "prescribedExerciseItem"));
        QTRY_VERIFY(p.s.shows("downloadProgressText"));
        QTRY_VERIFY(p.s.textOf("downloadProgressText").contains(QRegularExpression("[1-9]0?%$")));
        const QString early = p.s.textOf("downloadProgressText");
        QTRY_VERIFY_WITH_TIMEOUT(p.s.shows("prescriptionControls"), 5000);
        QVERIFY(!p.s.shows("downloadProgress"));
        QCOMPARE(p.clipRequests(21), 1);
        QVERIFY(p.startPlaying(21));
        QCOMPARE(p.playerOf(21)->source(),
                 QUrl::fromLocalFile(p.s.cache->filePath(p.s.media("e21.mp4"))));
        qInfo("seen while downloading: %s", qPrintable(early));
    }

    void segmentsWithoutExercisesShowTheEmptyList() {
        PrescriptionScreens p;
        p.serve({{}, {}});
        QVERIFY(p.open());
        QTRY_VERIFY(p.s.shows("prescriptionsEmptyList"));
        QVERIFY(p.s.module.showsText("You won't have any prescriptions… yet!"));
        QVERIFY(
            p.s.module.showsText("Complete your assessments to get exercises prescribed for you."));
        QVERIFY(p.s.module.showsText("Prescriptions"));
        QVERIFY(p.s.all("prescribedExerciseItem").isEmpty());
    }

    void aFailedLoadShowsTheErrorScreen() {
        PrescriptionScreens p;
        p.s.backend.setReply("GET", segmentsPath, {.status = 500, .body = "{}"});
        QVERIFY(p.open());
        QTRY_VERIFY(p.s.module.showsText("Something went wrong."));
    }
};

QTEST_MAIN(TestPrescriptionScreens)
#include "tst_prescription_screens.moc"
