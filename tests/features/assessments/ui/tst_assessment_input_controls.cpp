#include "screens_fixture.h"

#include "features/assessments/assessment_input_values.h"
#include "theme/theme_notifiers.h"

#include <QPointer>
#include <QQmlContext>

#include <algorithm>

using namespace mh;
using namespace mh::test;

namespace {

// Three available values as the assessment holders give them to QML: ids 1 to 3, values "10",
// "20", "30", pictures p1 to p3. The component reads them as threeValues.
QByteArray threeValues(ScreensFixture& s) {
    AvailableValues values;
    for (int i = 1; i <= 3; ++i)
        values.push_back({.id = i,
                          .description = QStringLiteral("Choice %1").arg(i),
                          .assessmentId = 5,
                          .value = QString::number(i * 10),
                          .assessmentValueImage = s.media(QStringLiteral("p%1.png").arg(i))});
    s.module.engine().rootContext()->setContextProperty(QStringLiteral("threeValues"),
                                                        QVariant::fromValue(values));
    return "threeValues";
}

// The control of that type with those properties, in a column that records in `reported`
// every value the control reports.
QByteArray recording(const QByteArray& type, const QByteArray& properties) {
    return "Column { id: root; width: 375; property var reported: []\n" + type +
           " { width: 375; onChanged: value => root.reported = root.reported.concat([value]); " +
           properties + " } }";
}

QStringList reported(QQuickItem* root) {
    return root->property("reported").toStringList();
}

} // namespace

class TestAssessmentInputControls : public QObject {
    Q_OBJECT
private slots:
    // Opening a panel reports its value and closes the open one; closing reports nothing and
    // the pick stays, so the picked panel's header no longer toggles it.
    void dropDownReportsTheOpenedValue() {
        ScreensFixture s;
        QQuickItem* root = s.module.show(recording("DropDownValues", "values: " + threeValues(s)));
        QVERIFY(root);
        s.waitForFrame();
        const auto headers = s.all("panelHeader");
        QCOMPARE(headers.size(), 3);
        QVERIFY(!s.shows("expandIconCheck"));

        s.module.tap(headers[0]);
        QCOMPARE(reported(root), QStringList{"10"});
        s.waitForFrame();
        s.module.tap(s.all("panelHeader")[1]);
        QCOMPARE(reported(root), (QStringList{"10", "20"}));
        QTRY_COMPARE(s.all("expandIconCheck").size(), 1);

        // The picked panel: its header does nothing, its icon closes it without a report.
        s.waitForFrame();
        s.module.tap(s.all("panelHeader")[1]);
        QCOMPARE(reported(root), (QStringList{"10", "20"}));
        QCOMPARE(s.all("expandIconCheck").size(), 1);
        s.module.tap(s.all("panelExpandIcon")[1]);
        QTRY_VERIFY(!s.shows("expandIconCheck"));
        QCOMPARE(reported(root), (QStringList{"10", "20"}));
        s.waitForFrame();
        s.module.tap(s.all("panelExpandIcon")[1]);
        QCOMPARE(reported(root), (QStringList{"10", "20", "20"}));
    }

    void multipleChoiceReportsTheTappedValue_data() {
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("columns");
        QTest::newRow("without video, one column") << false << "" << 1;
        QTest::newRow("with video, two columns") << true << "" << 2;
        QTest::newRow("a selected answer shows without a report") << false << "20" << 1;
    }

    void multipleChoiceReportsTheTappedValue() {
        QFETCH(bool, video);
        QFETCH(QString, selected);
        QFETCH(int, columns);
        ScreensFixture s;
        const QString url = video ? s.media("clip.mp4") : QString();
        QQuickItem* root = s.module.show(recording(
            "MultipleChoiceValues", "values: " + threeValues(s) + "; videoUrl: \"" + url.toUtf8() +
                                        "\"; selectedAnswer: \"" + selected.toUtf8() + "\""));
        QVERIFY(root);
        s.waitForFrame();
        const QColor picked =
            s.module.container.read(colorThemeNotifierProvider).assessments.color();
        const auto borders = [&] {
            QList<bool> lit;
            for (QQuickItem* border : s.all("multipleChoiceBorder"))
                lit << (border->property("border")
                            .value<QObject*>()
                            ->property("color")
                            .value<QColor>() == picked);
            return lit;
        };
        const auto choices = s.all("multipleChoice");
        QCOMPARE(choices.size(), 3);
        const double gridWidth = s.module.find("multipleChoiceGrid")->width();
        QCOMPARE(qRound(choices[0]->width() * columns + (columns - 1) * 8), qRound(gridWidth));
        QCOMPARE(s.shows("multipleChoiceVideo"), video);
        QCOMPARE(borders(), (QList<bool>{false, !selected.isEmpty(), false}));
        QVERIFY(reported(root).isEmpty());

        const QList<QPointer<QQuickItem>> made(choices.begin(), choices.end());
        s.module.tap(choices[2]);
        QCOMPARE(reported(root), QStringList{"30"});
        QTRY_COMPARE(borders(), (QList<bool>{false, false, true}));
        // A pick redraws the choices; it does not make them again.
        QVERIFY(std::all_of(made.begin(), made.end(), [](const auto& c) { return !c.isNull(); }));
    }

    // Nothing is reported before the handle moves; each position it passes reports the value
    // under it, and the picture follows. The position never goes below the first value.
    void discreteSliderReportsTheValueAtItsPosition_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("picture");
        QTest::newRow("to the middle") << 0.5 << "20"
                                       << "p2.png";
        QTest::newRow("to the end") << 1.0 << "30"
                                    << "p3.png";
        QTest::newRow("past the start") << -0.5 << "10"
                                        << "p1.png";
    }

    void discreteSliderReportsTheValueAtItsPosition() {
        QFETCH(double, fraction);
        QFETCH(QString, last);
        QFETCH(QString, picture);
        ScreensFixture s;
        QQuickItem* root =
            s.module.show(recording("DiscreteSliderValues", "values: " + threeValues(s)));
        QVERIFY(root);
        s.waitForFrame();
        QQuickItem* slider = s.module.find("discreteSlider");
        QVERIFY(slider);
        QCOMPARE(slider->property("from").toDouble(), 1.0);
        QCOMPARE(slider->property("to").toDouble(), 3.0);
        QCOMPARE(s.module.find("discreteSliderImage")->property("url").toString(),
                 s.media("p1.png"));
        QVERIFY(reported(root).isEmpty());

        // From the far end, so that every row moves the handle.
        dragSliderTo(s, slider, 1.0);
        QCOMPARE(reported(root).last(), QStringLiteral("30"));
        s.waitForFrame();
        dragSliderTo(s, slider, fraction);
        QCOMPARE(reported(root).last(), last);
        QCOMPARE(s.module.find("discreteSliderImage")->property("url").toString(),
                 s.media(picture));
        QVERIFY(slider->property("value").toDouble() >= 1.0);
        for (const QString& value : reported(root))
            QVERIFY2(QStringList({"10", "20", "30"}).contains(value), qPrintable(value));
    }

    // Without values there is nothing to pick: the empty picture, no slider, and no failure.
    void discreteSliderWithoutValuesShowsTheEmptyPicture() {
        ScreensFixture s;
        QQuickItem* root = s.module.show(recording("DiscreteSliderValues", "values: []"));
        QVERIFY(root);
        QVERIFY(s.module.showsText("No image found"));
        QVERIFY(!s.shows("discreteSlider"));
        QVERIFY(reported(root).isEmpty());
    }

    // The slider runs over the whole seconds of the clip, which never plays; a drag reports
    // the whole seconds and shows that second.
    void videoSliderReportsWholeSeconds() {
        ScreensFixture s;
        const QString clip = s.media("clip.mp4");
        QQuickItem* root =
            s.module.show(recording("VideoSliderValues", "videoUrl: \"" + clip.toUtf8() + "\""));
        QVERIFY(root);
        QTRY_COMPARE(s.players.size(), 1);
        auto player = s.players[0].lock();
        QCOMPARE(player->source(), QUrl(clip));
        QVERIFY(!s.shows("videoSlider"));

        player->markInitialised(12900);
        QTRY_VERIFY(s.shows("videoSlider"));
        QQuickItem* slider = s.module.find("videoSlider");
        QCOMPARE(slider->property("to").toDouble(), 12.0);
        QCOMPARE(slider->property("from").toDouble(), 0.0);

        QVERIFY(QMetaObject::invokeMethod(slider, "dragging", Q_ARG(double, 7.6)));
        QCOMPARE(reported(root), QStringList{"7"});
        QVERIFY(player->calls().contains("seek 7000"));
        QVERIFY(!player->calls().contains("play"));
        QVERIFY(!player->isPlaying());
    }

    // A control that goes before its clip is ready releases its player.
    void videoSliderReleasesAPlayerThatWasNotReady() {
        ScreensFixture s;
        QVERIFY(s.module.show("VideoSliderValues { width: 375; videoUrl: \"" +
                              s.media("clip.mp4").toUtf8() + "\" }"));
        QTRY_COMPARE(s.players.size(), 1);
        QVERIFY(!s.players[0].lock()->initialised());
        QVERIFY(s.module.show("Item {}"));
        settle();
        QVERIFY(s.players[0].expired());
    }
};

QTEST_MAIN(TestAssessmentInputControls)
#include "tst_assessment_input_controls.moc"
