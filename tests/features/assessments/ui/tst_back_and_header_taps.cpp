#include "screens_fixture.h"

using namespace mh;
using namespace mh::test;

namespace {

// The platform's back as the desktop shell gets it: the Escape key or the window's close
// request. False when the page stack is still moving.
bool back(ScreensFixture& s, bool closeRequest) {
    if (!QTest::qWaitFor([&] { return !s.stackBusy(); }))
        return false;
    s.waitForFrame();
    if (closeRequest)
        s.module.window()->close();
    else
        QTest::keyClick(s.module.window(), Qt::Key_Escape);
    return true;
}

void addBackColumns() {
    QTest::addColumn<bool>("closeRequest");
    QTest::newRow("Escape") << false;
    QTest::newRow("close request") << true;
}

// The popup is shut, or gone with its page.
bool closed(ScreensFixture& s, const QString& popup) {
    return QTest::qWaitFor([&] {
        QObject* shown = s.object(popup);
        return !shown || !shown->property("visible").toBool();
    });
}

// One assessment on its own and a series of a multiple choice and a drop-down.
void serveAssessmentAndSeries(ScreensFixture& s) {
    s.serveList(Json::array({s.assessment(12, {{"assessment_category_id", 1}}),
                             s.assessment(20, {{"assessment_type", "Multiple Choice"},
                                               {"assessment_series_id", 1}}),
                             s.assessment(21, {{"assessment_series_id", 1}})}),
                Json::array({categoryJson(1, Json::array()),
                             categoryJson(2, Json::array({serieJson(1)}))}));
}

// The list row of the series, or of the single assessment, once the list shows.
QQuickItem* row(ScreensFixture& s, bool series) {
    QQuickItem* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QQuickItem* item : s.all("assessmentListItem"))
            if (item->property("title").toString().startsWith("Series") == series)
                found = item;
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

// Scrolls the list until a row lies under the scene point; that row, or null.
QQuickItem* scrollRowUnder(ScreensFixture& s, QPointF point) {
    auto* scroll = s.module.find("assessmentsScroll");
    if (!scroll)
        return nullptr;
    for (double y = 0; y < 600; y += 8) {
        scroll->setProperty("contentY", y);
        s.waitForFrame();
        for (QQuickItem* item : s.all("assessmentListItem"))
            if (item->contains(item->mapFromScene(point)))
                return item;
    }
    return nullptr;
}

} // namespace

class TestBackAndHeaderTaps : public QObject {
    Q_OBJECT
private slots:
    // Back closes the open information sheet and leaves the page where it is; the next back
    // pops the page, and the one after leaves the module.
    void backClosesTheSheetBeforeThePage_data() { addBackColumns(); }
    void backClosesTheSheetBeforeThePage() {
        QFETCH(bool, closeRequest);
        ScreensFixture s;
        serveAssessmentAndSeries(s);
        QVERIFY(s.open());
        QVERIFY(tapWhenStill(s, row(s, false)));
        QTRY_VERIFY(s.shows("assessmentQuestion"));
        QVERIFY(tapWhenStill(s, "assessmentInfoButton"));
        QTRY_VERIFY(s.opened("assessmentInfoSheet"));

        QVERIFY(back(s, closeRequest));
        QVERIFY(closed(s, "assessmentInfoSheet"));
        settle();
        QCOMPARE(s.topRoute(), QStringLiteral("assessment"));
        QCOMPARE(s.depth(), 2);

        QVERIFY(back(s, closeRequest));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QCOMPARE(s.module.pops, 0);
        QVERIFY(back(s, closeRequest));
        QTRY_COMPARE(s.module.pops, 1);
    }

    // On the question whether to leave the series, back is "Stay and Finish": the answers
    // stay. Once the dialog is shut, back pops the page.
    void backOnTheLeaveDialogStays_data() { addBackColumns(); }
    void backOnTheLeaveDialogStays() {
        QFETCH(bool, closeRequest);
        ScreensFixture s;
        serveAssessmentAndSeries(s);
        QVERIFY(s.open());
        QVERIFY(tapWhenStill(s, row(s, true)));
        QTRY_VERIFY(s.shows("multipleChoiceValues"));
        QVERIFY(tapNth(s, "multipleChoice", 0));
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));
        QVERIFY(tapWhenStill(s, "seriesCloseButton"));
        QTRY_VERIFY(s.opened("seriesLeaveDialog"));

        QVERIFY(back(s, closeRequest));
        QVERIFY(closed(s, "seriesLeaveDialog"));
        settle();
        QCOMPARE(s.topRoute(), QStringLiteral("assessment-series"));
        QVERIFY(s.shows("assessmentConfirmButton"));

        QVERIFY(back(s, closeRequest));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QVERIFY(s.posts().isEmpty());
        QCOMPARE(s.module.pops, 0);
    }

    // The answers are posted: back on the "Complete" dialog of an assessment or a series does
    // what "See All Assessments" does.
    void backOnTheCompleteDialogReturnsToTheList_data() {
        QTest::addColumn<bool>("series");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("assessment") << false << "assessmentCompleteDialog";
        QTest::newRow("series") << true << "seriesCompleteDialog";
    }
    void backOnTheCompleteDialogReturnsToTheList() {
        QFETCH(bool, series);
        QFETCH(QString, dialog);
        ScreensFixture s;
        serveAssessmentAndSeries(s);
        QVERIFY(s.open());
        QVERIFY(tapWhenStill(s, row(s, series)));
        if (series) {
            QTRY_VERIFY(s.shows("multipleChoiceValues"));
            QVERIFY(tapNth(s, "multipleChoice", 0));
            QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        }
        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(tapNth(s, "panelHeader", 0));
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));
        // The dialog is made when it first shows, not with the page.
        QVERIFY(!s.object(dialog));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.opened(dialog));

        QVERIFY(back(s, false));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QVERIFY(closed(s, dialog));
        QCOMPARE(s.depth(), 1);
        QCOMPARE(s.posts().size(), 1);
        QCOMPARE(s.module.pops, 0);
    }

    // The list scrolled so that a row lies under the back button: the tap goes back and
    // reaches nothing else, so no assessment opens and no start is counted.
    void backOverTheScrolledListTakesTheTapAlone_data() { addPointerRows(); }
    void backOverTheScrolledListTakesTheTapAlone() {
        QFETCH(Pointer, pointer);
        ScreensFixture s;
        Json assessments = Json::array();
        for (int id = 12; id < 20; ++id)
            assessments.push_back(s.assessment(id));
        s.serveList(assessments, Json::array());
        QVERIFY(s.open(R"("startingPage":"directory")"));
        QVERIFY(tapWhenStill(s, "directoryAssessmentsCard"));
        QTRY_COMPARE(s.all("assessmentListItem").size(), 8);
        QTRY_VERIFY(!s.stackBusy());
        QQuickItem* button = s.module.find("customBackButton");
        QVERIFY(button);
        const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
        QVERIFY(scrollRowUnder(s, centre));

        tapAt(s.module.window(), centre.toPoint(), pointer);
        QTRY_COMPARE(s.topRoute(), QStringLiteral("directory"));
        QTRY_VERIFY(!s.stackBusy());
        settle();
        QCOMPARE(s.depth(), 1);
        QCOMPARE(s.usage().assessmentsStarted, 0);
        for (const ReceivedRequest& r : s.backend.requests())
            QVERIFY2(!r.path.startsWith(assessmentsPath + "/"), qPrintable(r.path));
    }

    // Every shared round button over a tappable card takes the tap alone.
    void sharedButtonsTakeTheTapAlone_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("round button") << QByteArray("RoundedSvgButton { objectName: \"floating\"; "
                                                    "onTap: root.buttonTaps++ }")
                                      << "floating" << false;
        QTest::newRow("docked button") << QByteArray("FilledButton { objectName: \"floating\"; "
                                                     "text: \"Confirm\"; "
                                                     "onClicked: root.buttonTaps++ }")
                                       << "floating" << false;
        QTest::newRow("back button")
            << QByteArray("CustomBackButton {}") << "customBackButton" << true;
        QTest::newRow("close button")
            << QByteArray("CustomCloseButton {}") << "customCloseButton" << true;
        QTest::newRow("app bar close")
            << QByteArray("CloseSdkButton {}") << "closeSdkButton" << true;
    }
    void sharedButtonsTakeTheTapAlone() {
        QFETCH(QByteArray, button);
        QFETCH(QString, target);
        QFETCH(bool, leaves);
        ScreensFixture s;
        QQuickItem* root = s.module.show("Item { id: root; property int cardTaps: 0; "
                                         "property int buttonTaps: 0\n"
                                         "RoundedContainer { width: 375; height: 300; "
                                         "onTap: root.cardTaps++ }\n"
                                         "Item { x: 24; y: 48; width: 100; height: 72\n" +
                                         button + " } }");
        QVERIFY(root);
        s.waitForFrame();
        QVERIFY(s.module.tap(target));
        QCOMPARE(root->property("cardTaps").toInt(), 0);
        QCOMPARE(s.module.pops, leaves ? 1 : 0);
        QCOMPARE(root->property("buttonTaps").toInt(), leaves ? 0 : 1);
    }
};

QTEST_MAIN(TestBackAndHeaderTaps)
#include "tst_back_and_header_taps.moc"
