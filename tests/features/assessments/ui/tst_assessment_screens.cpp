/*
 * Drives the assessment screens through taps, from opening the module to the messages it sends to
 * its host. Each test first gives the fixture's backend its replies, then opens the module on the
 * list or directly on one assessment, and finds items by their object names. What the user sees is
 * checked together with the posts the backend received, the usage counters and the depth of the
 * page stack. Held replies and a clock moved by hand stop the screens in states that would
 * otherwise pass too quickly to check.
 */
#include "screens_fixture.h"

#include "features/assessments/assessments_providers.h"
#include "theme/theme_notifiers.h"

using namespace mh;
using namespace mh::test;

namespace {

// The page puts the current side in place of {side}, so the text tells which side is being
// answered.
const std::string kLeftRightQuestion = "How far on the {side}?";

// The message is compared as a whole string, so the order of the keys counts too. counters(2, 1)
// stands for two assessments started and one submitted, with the other three counters at zero.
QString counters(int started, int submitted) {
    return QStringLiteral(R"(receiveResult {"assessmentsStarted":%1,"assessmentsSubmitted":%2,)"
                          R"("exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})")
        .arg(started)
        .arg(submitted);
}

// Opens the drop-down panel at index.
bool pick(ScreensFixture& s, int index) {
    // The panels appear only once the assessment has loaded. For index 2 at least three headers
    // have to be there.
    if (!QTest::qWaitFor([&] { return s.all(QStringLiteral("panelHeader")).size() > index; }))
        return false;
    s.waitForFrame();
    // Looked up again after the frame, as the items found during the wait may have been replaced.
    // The index is checked again for the same reason.
    const auto headers = s.all(QStringLiteral("panelHeader"));
    return index < headers.size() && tapWhenStill(s, headers[index]);
}

} // namespace

class TestAssessmentScreens : public QObject {
    Q_OBJECT
private slots:
    // From the list into a two-sided drop-down assessment, both sides, the "Complete" dialog,
    // on to the next assessment, back to the list and out of the module.
    void twoSidedAssessmentFromTheListToTheNext_data() { addPointerRows(); }
    void twoSidedAssessmentFromTheListToTheNext() {
        ScreensFixture s;
        QFETCH(Pointer, pointer);
        // Set before the first tap, so that the whole journey uses the row's kind of pointer.
        s.module.pointer = pointer;
        // The two lists of stored values answer successive loads: none at first, then one for
        // assessment 12. That is what takes the counter from 0/2 to 1/2 once the assessment is
        // finished.
        s.serveList(Json::array({s.assessment(12, {{"is_bilateral", true},
                                                   {"assessment_question", kLeftRightQuestion}}),
                                 s.assessment(13)}),
                    Json::array({categoryJson(1, Json::array(), {{"name", "movement screen"}})}),
                    {Json::array(), Json::array({userValueJson(1, 12)})});
        QVERIFY(s.open());
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("0/2 complete"));
        QVERIFY(s.module.showsText("Assessments"));
        // The backend sends the name in lower case; the screen capitalises each word.
        QCOMPARE(s.textOf("assessmentCategoryName"), QStringLiteral("Movement Screen"));
        QCOMPARE(s.all("assessmentListItem").size(), 2);
        QVERIFY(!s.shows("assessmentCompletedBadge"));

        QVERIFY(tapWhenStill(s, s.all("assessmentListItem").at(0)));
        // Opening an assessment from the list counts as a start, before anything is answered.
        QCOMPARE(s.usage().assessmentsStarted, 1);
        QTRY_COMPARE(s.textOf("assessmentLabel"), QStringLiteral("ASSESSMENT 12"));
        QCOMPARE(s.topRoute(), QStringLiteral("assessment"));
        QVERIFY(s.textOf("assessmentQuestion").contains("Left"));
        // There is no button until a value is picked.
        QVERIFY(!s.shows("assessmentConfirmButton"));

        QVERIFY(pick(s, 1));
        // The first side only moves on to the second, hence the different text; "Confirm Values"
        // appears when both sides can be sent.
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Confirm Side"));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        // The right side starts afresh: nothing open, nothing to confirm.
        QTRY_VERIFY(s.textOf("assessmentQuestion").contains("Right"));
        // Waited for, as the panel opened for the left side may still be closing.
        QTRY_VERIFY(!s.shows("expandIconCheck"));
        QVERIFY(!s.shows("assessmentConfirmButton"));
        // The left value is kept on the page until the right one is there; a post here would send
        // half an answer.
        QVERIFY(s.posts().isEmpty());

        QVERIFY(pick(s, 2));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Confirm Values"));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_COMPARE(s.textOf("completeDialogTitle"), QStringLiteral("Complete"));
        QCOMPARE(s.textOf("completeDialogName"), QStringLiteral("ASSESSMENT 12"));
        // One post carries both sides under the assessment's id. The panels at index 1 and 2 hold
        // the values "2" and "3", so the left pick gives "2" and the right pick "3".
        QCOMPARE(s.posts(),
                 QList<QByteArray>{postOf({{"12", {{"left_value", "2"}, {"right_value", "3"}}}})});
        QCOMPARE(s.usage().assessmentsSubmitted, 1);

        QVERIFY(tapWhenStill(s, "nextAssessmentButton"));
        // Going on from the dialog counts as a start as well, just like a tap in the list.
        QCOMPARE(s.usage().assessmentsStarted, 2);
        QTRY_COMPARE(s.textOf("assessmentLabel"), QStringLiteral("ASSESSMENT 13"));
        QTRY_VERIFY(!s.shows("completeDialogTitle"));
        // The list and one assessment. Had the next page been pushed on top, the depth would be 3
        // and the back button would lead to the finished assessment.
        QCOMPARE(s.depth(), 2); // in place of the finished one

        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("1/2 complete"));
        QCOMPARE(s.all("assessmentCompletedBadge").size(), 1);

        QVERIFY(tapWhenStill(s, "customBackButton"));
        // Back on the list, the lowest page, leaves the module: one pop, and one message with the
        // counters of the whole visit.
        QCOMPARE(s.module.pops, 1);
        QCOMPARE(s.module.sent, QStringList{counters(2, 1)});
    }

    // A failed post brings the button back and counts nothing; the next press posts the same
    // map. While a post is on its way there is a progress indicator and no button.
    void failedSubmissionCanBeSentAgain() {
        ScreensFixture s;
        s.serveList(Json::array({s.assessment(12)}), Json::array({categoryJson(1, Json::array())}));
        // This takes the place of the fixture's usual reply to posts. Both replies are held, so
        // the time during which a post is on its way lasts until the test releases it.
        s.backend.setReplySequence("POST", valuesPath,
                                   {{.status = 500, .body = "down"}, resultReply(Json::array())},
                                   Delivery::held);
        QVERIFY(s.open());
        QVERIFY(tapWhenStill(s, "assessmentListItem"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(pick(s, 0));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Confirm"));

        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        // The post has reached the backend by now, so the indicator below belongs to a request
        // that is really under way.
        QTRY_COMPARE(s.backend.heldCount(), 1);
        QVERIFY(s.shows("assessmentSubmitting"));
        QVERIFY(!s.shows("assessmentConfirmButton"));
        s.backend.releaseHeld();
        // The button comes back only after the failure has been handled, so the checks that follow
        // see the final state.
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));
        QVERIFY(!s.shows("assessmentSubmitting"));
        QVERIFY(!s.shows("completeDialogTitle"));
        QCOMPARE(s.usage().assessmentsSubmitted, 0);

        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_COMPARE(s.backend.heldCount(), 1);
        s.backend.releaseHeld();
        QTRY_VERIFY(s.shows("completeDialogTitle"));
        // The second press needs no new pick, as the answer outlives the failure. An assessment
        // without sides sends the bare value, "1" for the first panel, instead of a left and right
        // pair.
        QCOMPARE(s.posts(), (QList<QByteArray>{postOf({{"12", "1"}}), postOf({{"12", "1"}})}));
        QCOMPARE(s.usage().assessmentsSubmitted, 1);
        // The last of its category: no "Continue".
        QVERIFY(!s.shows("nextAssessmentButton"));

        QVERIFY(tapWhenStill(s, "seeAllAssessmentsButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        // The assessment was taken off the stack; no second list was put on top of it.
        QCOMPARE(s.depth(), 1);
        QTRY_VERIFY(!s.shows("completeDialogTitle"));
    }

    // Started on one assessment, the list is nowhere: no "Continue", and "See All Assessments"
    // puts the list in place of the assessment.
    void seeAllWithoutTheListBelowOpensTheList() {
        ScreensFixture s;
        s.serveList(Json::array({s.assessment(12), s.assessment(13)}),
                    Json::array({categoryJson(1, Json::array())}));
        // The argument is a piece of the host's settings in JSON, which makes the assessment the
        // first page.
        QVERIFY(s.open(R"("startingPage":"assessment","assessmentId":12)"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        // Only a start from within the module is counted, not a page that the host opened.
        QCOMPARE(s.usage().assessmentsStarted, 0);
        QVERIFY(pick(s, 2));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("completeDialogTitle"));
        QCOMPARE(s.posts(), QList<QByteArray>{postOf({{"12", "3"}})});
        // Assessment 13 would come next in the category, but without a loaded list the page does
        // not offer it.
        QVERIFY(!s.shows("nextAssessmentButton"));

        QVERIFY(tapWhenStill(s, "seeAllAssessmentsButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QCOMPARE(s.depth(), 1);
        // The counter follows the stored values that the backend serves, which are still none
        // here, and not the answer just posted.
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("0/2 complete"));
    }

    // Each row changes a few fields of the fixture's assessment. Rows that leave
    // answering_directions alone still expect "Pick one", the text it has by default.
    void questionAndDirections_data() {
        QTest::addColumn<Json>("changes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("directions");
        const std::string video = "http://127.0.0.1:1/a12.mp4";
        QTest::newRow("no video: the answering directions, not the question twice")
            << Json{{"assessment_question", "How far?"}} << "How far?"
            << "Pick one";
        QTest::newRow("video: the answering directions")
            << Json{{"assessment_question", "How far?"}, {"assessment_video", video}} << "How far?"
            << "Pick one";
        QTest::newRow("no question: the label")
            << Json{{"assessment_question", ""}, {"label", "Toe Touch"}} << "Toe Touch"
            << "Pick one";
        QTest::newRow("no directions: no directions line")
            << Json{{"assessment_question", "How far?"}, {"answering_directions", ""}} << "How far?"
            << "";
    }

    void questionAndDirections() {
        QFETCH(Json, changes);
        QFETCH(QString, question);
        QFETCH(QString, directions);
        ScreensFixture s;
        // No category is needed, since the assessment is opened directly and not through the list.
        s.serveList(Json::array({s.assessment(12, changes)}), Json::array());
        QVERIFY(s.open(R"("startingPage":"assessment","assessmentId":12)"));
        QTRY_VERIFY(s.shows("assessmentQuestion"));
        QCOMPARE(s.textOf("assessmentQuestion"), question);
        // For the row without directions this expects an empty text, the same result as for a line
        // that is not shown.
        QCOMPARE(s.textOf("assessmentDirections"), directions);
    }

    // The side is highlighted in the assessments colour, and markup in the question shows as
    // text.
    void sideIsHighlightedInTheQuestion() {
        ScreensFixture s;
        s.serveList(
            Json::array({s.assessment(
                12, {{"is_bilateral", true}, {"assessment_question", "<b>Reach</b> {side}"}})}),
            Json::array());
        QVERIFY(s.open(R"("startingPage":"assessment","assessmentId":12)"));
        QTRY_VERIFY(s.shows("assessmentQuestion"));
        // The name has the form #rrggbb, the same as in the markup compared below.
        const QString colour =
            s.module.container.read(colorThemeNotifierProvider).assessments.color().name();
        // The question's own markup is escaped while the font tag around the side is not. Escaping
        // the finished text instead would show that tag as text too.
        QCOMPARE(s.textOf("assessmentQuestion"),
                 QStringLiteral("&lt;b&gt;Reach&lt;/b&gt; <font color=\"%1\"> Left</font> Side")
                     .arg(colour));
    }

    // The information sheet opens by itself 700 ms after the first frame, with the close
    // button only when the host asks for it; the info button opens it again.
    void infoSheetOpensByItself_data() {
        QTest::addColumn<bool>("closeIcon");
        QTest::newRow("closed by a tap outside") << false;
        QTest::newRow("with its close button") << true;
    }

    void infoSheetOpensByItself() {
        QFETCH(bool, closeIcon);
        ScreensFixture s;
        s.serveList(
            Json::array({s.assessment(12, {{"cues", Json::array({"Stand tall", "Breathe"})}})}),
            Json::array());
        // The placeholder takes a bare true or false, as the setting is a JSON boolean and not a
        // string.
        QVERIFY(
            s.open(QStringLiteral(R"("startingPage":"assessment","assessmentId":12,)"
                                  R"("theme":{"colors":{"show_assessment_preview_close_icon":%1}})")
                       .arg(closeIcon ? "true" : "false")));
        QTRY_VERIFY(s.shows("assessmentQuestion"));
        // The page's delay has to be running before the clock moves, or the steps below would not
        // count towards it.
        QVERIFY(s.waitForDelays());
        // 699 and then 1 make exactly 700 ms, so a sheet that comes even one millisecond early is
        // caught. The pause between them gives such a sheet time to show.
        s.clock->advance(699);
        settle();
        QVERIFY(!s.shows("assessmentInfoCues"));
        s.clock->advance(1);
        QTRY_VERIFY(s.opened("assessmentInfoSheet"));
        // Once risen, the sheet hides the page below its top, which is then not drawn there.
        QQuickItem* pages = s.module.find("pagesArea");
        QVERIFY(pages);
        const qreal windowHeight = s.module.window()->height();
        // A range, as the sheet's height depends on its content: in a window 800 high, the page
        // keeps more than 80 and less than 400.
        QTRY_VERIFY(pages->clip() && pages->height() > windowHeight / 10 &&
                    pages->height() < windowHeight / 2);
        // ... and drawn once, into a texture, while it stands behind the sheet.
        const auto layered = [pages] {
            // The layer is a grouped property, reached as an object of its own; the null check
            // covers an item that gives none.
            const QObject* layer = pages->property("layer").value<QObject*>();
            return layer && layer->property("enabled").toBool();
        };
        QVERIFY(layered());
        QVERIFY(s.module.showsText("Stand tall"));
        QVERIFY(s.module.showsText("Breathe"));
        QVERIFY(s.module.showsText("Powered by"));
        // Only the button depends on the setting; the cues and the rest of the sheet are the same
        // in both rows.
        QCOMPARE(s.shows("assessmentInfoClose"), closeIcon);

        if (closeIcon)
            QVERIFY(s.module.tap("assessmentInfoClose"));
        else
            QTest::mouseClick(s.module.window(), Qt::LeftButton, Qt::NoModifier, QPoint(187, 40));
        // Checked on the sheet itself, which still exists after closing and is opened again below.
        QTRY_VERIFY(!s.object("assessmentInfoSheet")->property("visible").toBool());
        QCOMPARE(s.topRoute(), QStringLiteral("assessment"));
        // Everything done to the page for the sheet has to be undone, or it would stay cut off or
        // frozen as a texture.
        QCOMPARE(pages->height(), windowHeight);
        QVERIFY(!pages->clip());
        QVERIFY(!layered());

        // The clock does not move here: the button opens the sheet without the delay.
        QVERIFY(s.module.tap("assessmentInfoButton"));
        QTRY_VERIFY(s.opened("assessmentInfoSheet"));
    }

    // Without a video the sheet shows the empty-video stand-in at once; with one, the loading
    // skeleton lasts only until the clip is ready.
    void infoSheetVideoLoadsOrIsMissing_data() {
        QTest::addColumn<bool>("video");
        QTest::newRow("no video") << false;
        QTest::newRow("a video") << true;
    }

    void infoSheetVideoLoadsOrIsMissing() {
        QFETCH(bool, video);
        ScreensFixture s;
        const QString clip = video ? s.media("clip.mp4") : QString();
        s.serveList(Json::array({s.assessment(12, {{"assessment_video", clip.toStdString()}})}),
                    Json::array());
        QVERIFY(s.open(R"("startingPage":"assessment","assessmentId":12)"));
        // Opened with the button, so this test does not depend on the delay.
        QVERIFY(tapWhenStill(s, "assessmentInfoButton"));
        QTRY_VERIFY(s.opened("assessmentInfoSheet"));
        s.waitForFrame();
        QCOMPARE(s.shows("emptyVideoText"), !video);
        // Exactly one of the two shows at this point, as the clip has not yet been reported ready.
        QCOMPARE(s.shows("videoLoading"), video);
        if (!video)
            return;
        // The player may be made a little after the sheet opens, and reading the first of an empty
        // list would abort the test.
        QTRY_VERIFY(!s.players.isEmpty());
        s.players.constFirst().lock()->markInitialised(3000);
        QTRY_VERIFY(!s.shows("videoLoading"));
        QVERIFY(!s.shows("emptyVideoText"));
    }

    // A page that has left, or is leaving, opens no sheet.
    void infoSheetStaysShutWhenThePageIsGone_data() {
        QTest::addColumn<bool>("whileLeaving");
        QTest::newRow("page gone") << false;
        QTest::newRow("page on its way out") << true;
    }

    void infoSheetStaysShutWhenThePageIsGone() {
        QFETCH(bool, whileLeaving);
        ScreensFixture s;
        s.serveList(Json::array({s.assessment(12)}), Json::array({categoryJson(1, Json::array())}));
        QVERIFY(s.open());
        QVERIFY(tapWhenStill(s, "assessmentListItem"));
        QTRY_VERIFY(s.shows("assessmentQuestion"));
        // Makes sure that the delay is pending when the page is left; otherwise both rows would
        // pass without testing anything.
        QVERIFY(s.waitForDelays());
        QVERIFY(tapWhenStill(s, "customBackButton"));
        // In this row the page is gone before the clock moves, and it has to take its delay with
        // it. In the other row the delay runs out in the middle of the transition.
        if (!whileLeaving) {
            QTRY_VERIFY(!s.stackBusy());
            settle();
            QCOMPARE(s.clock->pendingCount(), 0);
        }
        // Well past the 700 ms, so a delay that was still alive would fire now.
        s.clock->advance(1000);
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_VERIFY(!s.stackBusy());
        settle();
        QVERIFY(!s.shows("assessmentInfoCues"));
    }

    // Embedded with a confirm action, the button hands over the values map and nothing else
    // happens: no post, no step to the right side.
    void embeddedContentHandsTheValuesOver() {
        ScreensFixture s;
        s.serveList(Json::array({s.assessment(12, {{"is_bilateral", true}})}), Json::array());
        // The module is not opened here: the keys are handed over directly, and the content stands
        // alone without pages around it.
        s.module.getResult(QStringLiteral(R"({"apiKey":"key","userId":"u1","apiBaseUrl":"%1"})")
                               .arg(s.backend.baseUrl()));
        // The loader makes the content only when assessment 12 has loaded, so it never sees a
        // missing one. Each report is added by assigning a new array, as a change inside the old
        // one would not be noticed by the property.
        QQuickItem* root = s.module.show(R"(
Item {
    id: root
    property var received: []
    AssessmentWatch { id: twelve; assessmentId: 12 }
    Loader {
        anchors.fill: parent
        active: twelve.hasValue
        sourceComponent: AssessmentContent {
            assessment: twelve.value
            handsValuesOver: true
            onValuesConfirmed: values => root.received = root.received.concat([values])
        }
    }
}
)");
        QVERIFY(root);
        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(pick(s, 1));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Confirm Side"));
        QVERIFY(s.module.tap("assessmentConfirmButton"));
        const QVariantList received = root->property("received").toList();
        QCOMPARE(received.size(), 1);
        // Although the assessment has two sides, the map holds the bare value of the side on show,
        // "2" for the panel at index 1.
        QCOMPARE(received.at(0).toMap(), (QVariantMap{{"12", "2"}}));
        QCOMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Confirm Side"));
        QVERIFY(s.textOf("assessmentQuestion").contains("Left"));
        // Gives a post sent by mistake time to reach the backend before its absence is checked.
        settle();
        QVERIFY(s.posts().isEmpty());
        QVERIFY(!s.shows("completeDialogTitle"));
    }

    // The skeleton shows while the list first loads; a reload keeps the list on screen until
    // the new one arrives; a failed load shows the common error screen.
    void listLoadsReloadsAndFails() {
        ScreensFixture s;
        // The stored values change between the loads: none at first, then one for assessment 13.
        // The counter therefore shows which load is on screen.
        s.serveList(Json::array({s.assessment(12), s.assessment(13)}),
                    Json::array({categoryJson(1, Json::array())}),
                    {Json::array(), Json::array({userValueJson(1, 13)})});
        // Comes after serveList, whose plain reply for this path it replaces. The three loads
        // below take the replies in turn: two lists, then a failure.
        s.backend.setReplySequence("GET", assessmentsPath,
                                   {resultReply(Json::array({s.assessment(12), s.assessment(13)})),
                                    resultReply(Json::array({s.assessment(12), s.assessment(13)})),
                                    {.status = 500, .body = "down"}},
                                   Delivery::held);
        QVERIFY(s.open());
        QTRY_COMPARE(s.backend.heldCount(), 1);
        QVERIFY(s.shows("assessmentsLoadingList"));
        QCOMPARE(s.all("listTileContentPlaceholder").size(), 5);
        QCOMPARE(s.textOf("assessmentCounter"), QString());
        s.backend.releaseHeld();
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("0/2 complete"));
        QVERIFY(!s.shows("assessmentsLoadingList"));

        s.module.container.invalidate(assessmentsProvider);
        QTRY_COMPARE(s.backend.heldCount(), 1);
        // A skeleton shown by mistake would have time to appear here, while the reload is still
        // held.
        settle();
        QCOMPARE(s.all("assessmentListItem").size(), 2);
        QVERIFY(!s.shows("assessmentsLoadingList"));
        // Still the first load's count; it turns to 1/2 only when the second reply is in.
        QCOMPARE(s.textOf("assessmentCounter"), QStringLiteral("0/2 complete"));
        s.backend.releaseHeld();
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("1/2 complete"));

        s.module.container.invalidate(assessmentsProvider);
        QTRY_COMPARE(s.backend.heldCount(), 1);
        s.backend.releaseHeld();
        QTRY_VERIFY(s.shows("errorScreenMessage"));
        // Unlike a reload in progress, a failed one does not keep the old list on screen.
        QVERIFY(!s.shows("assessmentListItem"));
    }

    // A failed load shows the common error screen.
    void failedLoadShowsTheErrorScreen() {
        ScreensFixture s;
        // Nothing is served for assessment 99, so loading it fails.
        s.serveList(Json::array(), Json::array());
        QVERIFY(s.open(R"("startingPage":"assessment","assessmentId":99)"));
        QTRY_VERIFY(s.shows("errorScreenMessage"));
        QVERIFY(!s.shows("assessmentQuestion"));
    }
};

// The screens need a window and input events, so this runs with a full GUI application.
QTEST_MAIN(TestAssessmentScreens)
#include "tst_assessment_screens.moc"
