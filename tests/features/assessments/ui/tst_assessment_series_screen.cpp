#include "screens_fixture.h"
#include "test_clip.h"

#include "theme/theme_notifiers.h"

#include <QFile>
#include <QPointer>

using namespace mh;
using namespace mh::test;

namespace {

// A series of a multiple-choice question and a drop-down one, the only row of its list.
struct SeriesScreen : ScreensFixture {
    explicit SeriesScreen(Players made)
        : ScreensFixture(made) {}
    SeriesScreen() {
        serveList(Json::array({assessment(20, {{"assessment_type", "Multiple Choice"},
                                               {"assessment_series_id", 1}}),
                               assessment(21, {{"assessment_series_id", 1}})}),
                  Json::array({categoryJson(
                      2, Json::array(
                             {serieJson(1, {{"thumbnail_url", media("s1.png").toStdString()}})}))}),
                  {Json::array(), Json::array({userValueJson(1, 20), userValueJson(2, 21)})});
    }

    // Opens the list and the series from its row.
    bool openSeries() {
        if (!open() || !QTest::qWaitFor([&] { return shows("assessmentListItem"); }))
            return false;
        return tapWhenStill(*this, "assessmentListItem") &&
               QTest::qWaitFor([&] { return shows("seriesQuestionHeader"); });
    }

    QColor borderOf(int choice) {
        return all("multipleChoiceBorder")
            .at(choice)
            ->property("border")
            .value<QObject*>()
            ->property("color")
            .value<QColor>();
    }
    QColor assessmentsColour() {
        return module.container.read(colorThemeNotifierProvider).assessments.color();
    }
};

// A series of every kind of question on real players: a multiple choice, a video slider on a
// 3 s clip the backend serves, a discrete slider and a drop-down.
struct FourKindsSeries : SeriesScreen {
    FourKindsSeries()
        : SeriesScreen(Players::real) {}

    // False when no clip can be made here.
    bool serve() {
        const QString clip = makeClip(cacheDir.path(), 3);
        QFile file(clip);
        if (clip.isEmpty() || !file.open(QIODevice::ReadOnly))
            return false;
        backend.setReply("GET", "/media/clip.mp4",
                         {.body = file.readAll(), .contentType = "video/mp4"});
        const auto member = [&](qint64 id, const std::string& type, const Json& more = {}) {
            Json changes = {{"assessment_type", type}, {"assessment_series_id", 1}};
            changes.update(more.is_object() ? more : Json::object());
            return assessment(id, changes);
        };
        serveList(Json::array({member(20, "Multiple Choice"),
                               member(30, "Video-Slider",
                                      {{"assessment_video", media("clip.mp4").toStdString()}}),
                               member(31, "Discrete slider"), member(32, "Drop-down")}),
                  Json::array({categoryJson(2, Json::array({serieJson(1)}))}));
        return true;
    }
};

} // namespace

class TestAssessmentSeriesScreen : public QObject {
    Q_OBJECT
private slots:
    // The series row counts a start and opens the questions; back drops the answer of the
    // question it leaves and shows the earlier answer again; the last question posts every
    // answer at once, and "See All Assessments" returns to the list, which marks the series.
    void answeringEveryQuestionPostsOnce() {
        SeriesScreen s;
        QVERIFY(s.openSeries());
        QCOMPARE(s.usage().assessmentsStarted, 1);
        QCOMPARE(s.topRoute(), QStringLiteral("assessment-series"));
        QCOMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 1/2"));
        QCOMPARE(s.textOf("assessmentQuestion"), QStringLiteral("Assessment 20"));
        QVERIFY(!s.shows("assessmentDirections"));
        QVERIFY(!s.shows("assessmentConfirmButton"));

        QVERIFY(tapNth(s, "multipleChoice", 1));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Continue"));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_COMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 2/2"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        QCOMPARE(s.textOf("assessmentQuestion"), QStringLiteral("Assessment 21"));
        QVERIFY(!s.shows("assessmentConfirmButton"));

        QVERIFY(tapNth(s, "panelHeader", 0));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Complete"));
        // Back: question 2 loses its answer, question 1 shows its own at once.
        QVERIFY(tapWhenStill(s, "seriesBackButton"));
        QTRY_COMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 1/2"));
        QTRY_VERIFY(s.shows("multipleChoiceValues"));
        QCOMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Continue"));
        QCOMPARE(s.borderOf(1), s.assessmentsColour());
        QVERIFY(s.borderOf(0) != s.assessmentsColour());

        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(!s.shows("assessmentConfirmButton"));
        QVERIFY(tapNth(s, "panelHeader", 2));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Complete"));
        QVERIFY(s.posts().isEmpty());
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));

        QTRY_COMPARE(s.textOf("completeDialogTitle"), QStringLiteral("Complete"));
        QCOMPARE(s.textOf("completeDialogName"), QStringLiteral("SERIES 1"));
        QVERIFY(!s.shows("nextAssessmentButton"));
        QCOMPARE(s.posts(), QList<QByteArray>{postOf({{"20", "2"}, {"21", "3"}})});
        QCOMPARE(s.usage().assessmentsSubmitted, 1);

        QVERIFY(tapWhenStill(s, "seeAllAssessmentsButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_VERIFY(!s.shows("completeDialogTitle"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("1/1 complete"));
        QCOMPARE(s.all("assessmentCompletedBadge").size(), 1);
        QCOMPARE(s.posts().size(), 1);
    }

    // Each control is made once per question and keeps what the user did to it: the dragged
    // video slider keeps its frame and position, the discrete slider its picture, the opened
    // panel stays open; every answer reaches the one post.
    void controlsKeepWhatTheUserDid() {
        FourKindsSeries s;
        if (!s.serve())
            QSKIP("ffmpeg with libx264 is needed to make a clip");
        QVERIFY(s.openSeries());
        QVERIFY(tapNth(s, "multipleChoice", 1));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_COMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 2/4"));

        // Back to the multiple choice: its answer shows, and it can go on at once.
        QVERIFY(tapWhenStill(s, "seriesBackButton"));
        QTRY_COMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 1/4"));
        QTRY_VERIFY(s.shows("multipleChoiceValues"));
        QCOMPARE(s.borderOf(1), s.assessmentsColour());
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));

        QTRY_VERIFY_WITH_TIMEOUT(s.shows("videoSlider"), 20000);
        const QPointer<QQuickItem> videoControl = s.module.find("videoSliderValues");
        QQuickItem* videoSlider = s.module.find("videoSlider");
        const double end = videoSlider->property("to").toDouble();
        QVERIFY2(end == 2 || end == 3, qPrintable(QString::number(end)));
        s.waitForFrame();
        dragSliderTo(s, videoSlider, 1.0);
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Continue"));
        s.waitForFrame();
        QCOMPARE(s.module.find("videoSliderValues"), videoControl.data());
        QVERIFY(s.shows("videoSlider"));
        QCOMPARE(s.module.find("videoSlider")->property("value").toDouble(), end);
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));

        QTRY_VERIFY(s.shows("discreteSlider"));
        const QPointer<QQuickItem> discreteControl = s.module.find("discreteSliderValues");
        s.waitForFrame();
        dragSliderTo(s, s.module.find("discreteSlider"), 1.0);
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));
        s.waitForFrame();
        QCOMPARE(s.module.find("discreteSliderValues"), discreteControl.data());
        QCOMPARE(s.module.find("discreteSliderImage")->property("url").toString(),
                 s.media("v313.png"));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));

        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(tapNth(s, "panelHeader", 1));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Complete"));
        s.waitForFrame();
        QCOMPARE(s.all("expandIconCheck").size(), 1);
        QTRY_VERIFY(s.shows("dropDownImage")); // as the panel starts to open
        QVERIFY(s.posts().isEmpty());
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));

        QTRY_VERIFY(s.shows("completeDialogTitle"));
        const QString slid = QString::number(int(end));
        QCOMPARE(s.posts(),
                 QList<QByteArray>{
                     postOf({{"20", "2"}, {"30", slid.toStdString()}, {"31", "3"}, {"32", "2"}})});
    }

    // Only the close button asks; staying keeps the answers, leaving posts nothing.
    void closingAsksBeforeItLeaves() {
        SeriesScreen s;
        QVERIFY(s.openSeries());
        QVERIFY(tapNth(s, "multipleChoice", 0));
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));

        QVERIFY(tapWhenStill(s, "seriesCloseButton"));
        QTRY_VERIFY(s.module.showsText("Leave without finishing?"));
        QVERIFY(s.module.showsText("If you leave now, your responses won't be saved."));
        QVERIFY(s.module.tap("alertStay"));
        QTRY_VERIFY(!s.module.showsText("Leave without finishing?"));
        QCOMPARE(s.topRoute(), QStringLiteral("assessment-series"));
        QVERIFY(s.shows("assessmentConfirmButton"));

        QVERIFY(tapWhenStill(s, "seriesCloseButton"));
        QTRY_VERIFY(s.shows("alertLeave"));
        QVERIFY(s.module.tap("alertLeave"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_VERIFY(!s.module.showsText("Leave without finishing?"));
        QVERIFY(s.posts().isEmpty());
        QCOMPARE(s.module.pops, 0);
    }

    // Back on the first question leaves at once.
    void backOnTheFirstQuestionLeaves() {
        SeriesScreen s;
        QVERIFY(s.openSeries());
        QVERIFY(tapWhenStill(s, "seriesBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QVERIFY(!s.module.showsText("Leave without finishing?"));
    }

    // A failed post shows no dialog; the button comes back and posts the same answers again.
    void failedPostCanBeSentAgain() {
        SeriesScreen s;
        s.backend.setReplySequence("POST", valuesPath,
                                   {{.status = 500, .body = "down"}, resultReply(Json::array())});
        QVERIFY(s.openSeries());
        QVERIFY(tapNth(s, "multipleChoice", 2));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(tapNth(s, "panelHeader", 1));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_COMPARE(s.posts().size(), 1);
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));
        QVERIFY(!s.shows("completeDialogTitle"));
        QCOMPARE(s.usage().assessmentsSubmitted, 0);

        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("completeDialogTitle"));
        const QByteArray posted = postOf({{"20", "3"}, {"21", "2"}});
        QCOMPARE(s.posts(), (QList<QByteArray>{posted, posted}));
        QCOMPARE(s.usage().assessmentsSubmitted, 1);
    }
};

QTEST_MAIN(TestAssessmentSeriesScreen)
#include "tst_assessment_series_screen.moc"
