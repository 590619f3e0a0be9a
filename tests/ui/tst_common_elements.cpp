/*
 * Shows the module's shared QML elements, alone or in small groups, and checks what they report,
 * draw and send to the host. Each test builds its own ModuleFixture, shows a piece of QML, taps or
 * drags in its window, then reads back QML properties or the fixture's records of pops and sent
 * messages. Elements under test report through handlers that add to a counter or an array on the
 * root item, so a signal sent twice shows up as well as a missing one. A theme has to go in
 * through getResult before show.
 */
#include "module_fixture.h"
#include "test_backend.h"

#include "host/usage_data_manager.h"

#include <QTest>

using namespace mh;

namespace {

// The whole message expected when the module is left after one started assessment. It is compared
// as text, so the order of the keys and the lack of spaces count too.
const QString kCounters = QStringLiteral(
    R"(receiveResult {"assessmentsStarted":1,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");

// A stack whose first page holds the element under test; "pushSecond" puts a second page with
// the same element on top.
QByteArray stackWith(const QByteArray& element) {
    // The element's source is pasted in twice, so both pages hold items of the same object name.
    // The second page is created only when pushSecond runs.
    return R"(
StackView {
    id: stack
    width: 375
    height: 812
    function pushSecond() { stack.push(second) }
    Component { id: second; Item { objectName: "secondPage"; )" +
           element + R"( } }
    initialItem: Item { objectName: "firstPage"; )" +
           element + R"( }
}
)";
}

// The shadows drawn in the window: every visible shadow, effect or picture.
int visibleShadows(QQuickItem* item) {
    // An item's visibility in Qt Quick includes its parents', so nothing below a hidden item can
    // be visible and the whole branch is skipped.
    if (!item->isVisible())
        return 0;
    // The class name of a type written in QML carries a generated suffix, and that of a C++ class
    // its namespace in front; hence the match by start for some names and by end for the other.
    const QString type = QString::fromLatin1(item->metaObject()->className());
    int count = type.startsWith("TavoShadow") || type.startsWith("CastShadow") ||
                type.endsWith("TextShadowItem");
    for (QQuickItem* child : item->childItems())
        count += visibleShadows(child);
    return count;
}

} // namespace

class TestCommonElements : public QObject {
    Q_OBJECT
private slots:
    void backOnTheOnlyPageLeavesElseGoesBack_data() {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Pointer>("pointer");
        // Two elements by two pointers make four rows; the suffix keeps the row names apart.
        for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
            const char* by = pointer == Pointer::Mouse ? "" : ", touch";
            QTest::addRow("back button%s", by)
                << QByteArray("CustomBackButton { objectName: \"back\" }") << "back" << pointer;
            QTest::addRow("error screen%s", by)
                << QByteArray("ErrorScreen { anchors.fill: parent }") << "errorScreenGoBack"
                << pointer;
        }
    }

    void backOnTheOnlyPageLeavesElseGoesBack() {
        QFETCH(QByteArray, element);
        QFETCH(QString, button);
        QFETCH(Pointer, pointer);
        ModuleFixture m;
        m.pointer = pointer;
        QQuickItem* stack = m.show(stackWith(element));
        QVERIFY(stack);
        // Gives the counters something to tell, so the message sent on leaving can be recognised
        // by its one started assessment.
        m.container.notifier(usageDataManagerProvider).incrementAssessmentsStarted();

        // A StackView is busy while a page slides in or out. Both pages can be visible then, so
        // the search for a single button, and the tap on it, wait until it has settled.
        const auto settled = [stack] { return !stack->property("busy").toBool(); };
        QMetaObject::invokeMethod(stack, "pushSecond");
        QTRY_VERIFY(settled());
        QCOMPARE(m.findAll(button).size(), 1); // the page below is hidden once covered
        QVERIFY(m.tap(button));
        // With two pages the tap removes the upper one and the host hears nothing: no pop and no
        // message. The depth falls at once, while the slide may still run, hence the second wait
        // below.
        QCOMPARE(stack->property("depth").toInt(), 1);
        QCOMPARE(m.pops, 0);
        QVERIFY(m.sent.isEmpty());

        QTRY_VERIFY(settled());
        QCOMPARE(m.findAll(button).size(), 1);
        QVERIFY(m.tap(button));
        // The same button on the last page leaves the module: one pop, and the counters sent once.
        QCOMPARE(m.pops, 1);
        QCOMPARE(m.sent, QStringList{kCounters});
    }

    void closeButtonLeavesTheModule() {
        ModuleFixture m;
        // The stack stays at its first page here; leaving has to send the counters just as the
        // back button does there.
        QVERIFY(m.show(stackWith("CustomCloseButton { objectName: \"close\" }")));
        m.container.notifier(usageDataManagerProvider).incrementAssessmentsStarted();
        QVERIFY(m.tap("close"));
        QCOMPARE(m.pops, 1);
        QCOMPARE(m.sent, QStringList{kCounters});
    }

    void dialogWithoutOwnCloseClosesWithFalse() {
        ModuleFixture m;
        QQuickItem* page = m.show(R"(
Item {
    property var results: []
    function open() { dialog.show() }
    TavoDialog {
        id: dialog
        onFinished: result => results = results.concat([result])
        Text { text: "Inside" }
    }
})");
        QVERIFY(page);
        QMetaObject::invokeMethod(page, "open");
        QTRY_VERIFY(m.showsText("Inside"));
        QVERIFY(m.tap("tavoDialogClose"));
        // Waits for the dialog to be gone before reading the results, since closing may take a few
        // frames. The list must then be exactly [false]: finished was told once, and with false.
        QTRY_VERIFY(!m.showsText("Inside"));
        QCOMPARE(page->property("results").toList(), QVariantList{false});
        QVERIFY(m.sent.isEmpty());
    }

    void dialogWithOwnCloseOnlyTellsOfTheTap() {
        ModuleFixture m;
        QQuickItem* page = m.show(R"(
Item {
    property var results: []
    property int closeTaps: 0
    function open() { dialog.show() }
    TavoDialog {
        id: dialog
        ownClose: true
        onCloseRequested: closeTaps += 1
        onFinished: result => results = results.concat([result])
        Text { text: "Inside" }
    }
})");
        QVERIFY(page);
        QMetaObject::invokeMethod(page, "open");
        QTRY_VERIFY(m.showsText("Inside"));
        QVERIFY(m.tap("tavoDialogClose"));
        QCOMPARE(page->property("closeTaps").toInt(), 1);
        // That something does not happen can't be waited for with QTRY, which would pass at once.
        // The pause gives a wrongly started close time to take the text away.
        QTest::qWait(50);
        QVERIFY(m.showsText("Inside"));
        QCOMPARE(page->property("results").toList(), QVariantList{});
    }

    // The rows supply the pointer column fetched below, so the tap is tried with each kind of
    // pointer.
    void dialogIgnoresATapOutside_data() { addPointerRows(); }
    void dialogIgnoresATapOutside() {
        QFETCH(Pointer, pointer);
        ModuleFixture m;
        QQuickItem* page = m.show(R"(
Item {
    function open() { dialog.show() }
    TavoDialog { id: dialog; Text { text: "Inside" } }
})");
        QVERIFY(page);
        QMetaObject::invokeMethod(page, "open");
        QTRY_VERIFY(m.showsText("Inside"));
        // The point lies in the window's top left corner, away from the dialog's content.
        tapAt(m.window(), QPoint(5, 5), pointer);
        QTest::qWait(50);
        QVERIFY(m.showsText("Inside"));
    }

    void cachedImageWithoutAddressShowsTheStandInWithoutRequest() {
        mh::test::TestBackend backend;
        backend.setReply("GET", "/picture.png", {.status = 404, .body = "none"});
        ModuleFixture m;
        const QString missing = backend.baseUrl() + QStringLiteral("/picture.png");
        QVERIFY(m.show(QStringLiteral(R"(
Column {
    CachedImage { objectName: "empty"; width: 120; height: 120; url: "" }
    CachedImage { objectName: "failing"; width: 120; height: 120; url: "%1" }
})")
                           .arg(missing)
                           .toUtf8()));
        QVERIFY(m.showsText("No image found"));
        // Both elements hold a sign of the same object name, so the element is found first and the
        // search goes on inside it. No such child, or a hidden one, counts as no sign.
        const auto errorSign = [&](const char* name) {
            auto* sign = m.find(name)->findChild<QQuickItem*>("cachedImageError");
            return sign && sign->isVisible();
        };
        // This wait must stand before the request count: once the failing picture shows its sign,
        // its request has been made and answered.
        QTRY_VERIFY(errorSign("failing"));
        QVERIFY(!errorSign("empty"));
        QCOMPARE(backend.requests().size(), 1); // the failing picture's only; none for ""
        // Of the two elements, only the one with the empty address shows this text; the failed one
        // has the sign instead.
        QCOMPARE(m.texts().count("No image found"), 1);
    }

    void roundButtonTapsAndDoubleTaps() {
        ModuleFixture m;
        QQuickItem* root = m.show(R"(
Row {
    property int plainTaps: 0
    property int taps: 0
    property int doubleTaps: 0
    RoundedSvgButton { objectName: "plain"; assetPath: "qrc:/assets/icon_close.svg"; onTap: plainTaps += 1 }
    RoundedSvgButton {
        objectName: "both"
        assetPath: "qrc:/assets/icon_info.svg"
        onTap: taps += 1
        doubleTappable: true
        onDoubleTap: doubleTaps += 1
    }
})");
        QVERIFY(root);
        // Not double-tappable, a double tap is one tap.
        m.doubleTap(m.find("plain"));
        // The pause outlasts the time a button may wait for a second tap, so a tap reported late
        // would be counted before the comparison.
        QTest::qWait(600);
        QCOMPARE(root->property("plainTaps").toInt(), 1);

        m.doubleTap(m.find("both"));
        QTest::qWait(600);
        QCOMPARE(root->property("doubleTaps").toInt(), 1);
        // The first tap of a double tap must not be told as a tap of its own. The button can know
        // that only after waiting, which is why the single tap below is checked with QTRY.
        QCOMPARE(root->property("taps").toInt(), 0);

        m.tap(m.find("both"));
        QTRY_COMPARE(root->property("taps").toInt(), 1);
        QCOMPARE(root->property("doubleTaps").toInt(), 1);
    }

    void checkboxRowReportsTheNewValue_data() {
        QTest::addColumn<bool>("value");
        QTest::newRow("unchecked") << false;
        QTest::newRow("checked") << true;
    }

    void checkboxRowReportsTheNewValue() {
        QFETCH(bool, value);
        ModuleFixture m;
        QQuickItem* tile = m.show(QStringLiteral(R"(
CircleCheckboxListTile {
    property var reported: []
    width: 375
    title: "Mobility"
    subtitle: "Move freely"
    value: %1
    onChanged: newValue => reported = reported.concat([newValue])
})")
                                      .arg(value ? "true" : "false")
                                      .toUtf8());
        QVERIFY(tile);
        // The handler only records and never sets value, so the row reports the opposite of what
        // it was given: false yields [true], true yields [false].
        m.tap(tile);
        QCOMPARE(tile->property("reported").toList(), QVariantList{!value});
    }

    void sliderReportsEachDragPosition() {
        ModuleFixture m;
        QQuickItem* slider = m.show(R"(
CustomSlider {
    property var reported: []
    width: 300
    min: 1
    max: 5
    values: [1]
    onDragging: value => reported = reported.concat([value])
})");
        QVERIFY(slider);
        // The events below take window coordinates; half the slider's height meets its middle
        // because it stands at the top of the window.
        const int y = int(slider->height() / 2);
        QTest::mousePress(m.window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
        // Six moves, at x = 40, 90, 140, 190, 240 and 290, all to the right and within the width
        // of 300.
        for (int x = 40; x <= 290; x += 50)
            QTest::mouseMove(m.window(), QPoint(x, y), 10);
        QTest::mouseRelease(m.window(), Qt::LeftButton, Qt::NoModifier, QPoint(290, y));
        const QVariantList reported = slider->property("reported").toList();
        // A lower bound rather than six, as the first moves may go into recognising the drag. The
        // values must rise strictly, so a position reported twice fails too.
        QVERIFY2(reported.size() >= 3, qPrintable(QString::number(reported.size())));
        for (int i = 1; i < reported.size(); ++i)
            QVERIFY(reported[i].toDouble() > reported[i - 1].toDouble());
        QVERIFY(reported.last().toDouble() <= 5.0);
        QVERIFY(reported.first().toDouble() >= 1.0);
    }

    void hiddenShadowsAreGoneEverywhere_data() {
        QTest::addColumn<QString>("colors");
        QTest::addColumn<bool>("shadows");
        QTest::newRow("default") << "{}" << true;
        QTest::newRow("hidden") << R"({"hide_drop_shadow":true})" << false;
    }

    void hiddenShadowsAreGoneEverywhere() {
        QFETCH(QString, colors);
        QFETCH(bool, shadows);
        ModuleFixture m;
        // An empty answer means that the host's call was accepted. The colours must be in place
        // before the elements are shown.
        QCOMPARE(m.getResult(QStringLiteral(R"({"theme":{"colors":%1}})").arg(colors)), QString());
        QVERIFY(m.show(R"(
Column {
    width: 375
    RoundedContainer { width: 300; height: 50 }
    RoundedSvgButton { assetPath: "qrc:/assets/icon_close.svg" }
    CustomBackButton {}
    IconStatus { size: 24 }
    FilledButton { text: "GO" }
    CircleCheckboxListTile { width: 300; title: "Row" }
    CustomSlider { width: 300; values: [0.5] }
    InstructionsList { width: 300; items: ["One", "Two"] }
    TavoExpansionPanelList {
        TavoExpansionPanelRadio { value: 1; header: Component { Text { text: "Panel" } } }
    }
    ExpandedTile { title: Text { text: "Card" } }
})"));
        const int count = visibleShadows(m.window()->contentItem());
        // Ten elements are shown and at least ten shadows expected; some may draw several, so
        // there is no exact number. Hidden means exactly none, and the count is printed on
        // failure.
        QVERIFY2(shadows ? count >= 10 : count == 0, qPrintable(QString::number(count)));
    }

    // A heading's soft shadow is drawn once for each text, under its glyphs and one point
    // lower: a new text, as a count-down's tick, costs the window one frame and no more.
    void softShadowTextRedrawsOnceForANewText() {
        ModuleFixture m;
        QCOMPARE(m.getResult(QStringLiteral("{}")), QString());
        QQuickItem* label = m.show(R"(
Rectangle {
    width: 200
    height: 100
    color: "white"
    SoftShadowText { objectName: "time"; y: 20; text: "0:05"; font.pixelSize: 48; color: "white" }
})");
        QVERIFY(label);
        QQuickWindow* window = m.window();
        // Frames of the first showing must be over before counting starts, or they would be taken
        // for the new text's.
        QTest::qWait(300); // the first frames
        int frames = 0;
        // The connection ends with this object. Being declared after the counter, it is destroyed
        // before it, so the lambda can't touch a counter that is gone.
        QObject scope;
        connect(window, &QQuickWindow::frameSwapped, &scope, [&] { ++frames; });
        m.find("time")->setProperty("text", "0:04");
        QTRY_VERIFY(frames >= 1);
        // One frame has come; the half second lets any further ones arrive, so that the comparison
        // with 1 means something. It also has to precede grabWindow, which may render again.
        QTest::qWait(500);
        QCOMPARE(frames, 1);

        // White on white: all that shows is the shadow, darkest just below the glyphs.
        const QImage picture = window->grabWindow();
        // The text's box in scene points, used below as pixel positions in the grabbed picture;
        // the two agree at a device pixel ratio of 1.
        const QRectF box = m.find("time")->mapRectToScene(m.find("time")->boundingRect());
        int shaded = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                shaded += qRed(picture.pixel(x, y)) < 250;
        // White has red 255, and the limit of 250 leaves out the faintest tints. More than 100
        // such pixels show that a shadow is there at all.
        QVERIFY2(shaded > 100, qPrintable(QString::number(shaded)));
        // Adds up how far each pixel of one row is from white, across the text's width. The sum is
        // 0 only if the whole row is pure white.
        const auto darkness = [&](qreal y) {
            int sum = 0;
            for (int x = int(box.left()); x < int(box.right()); ++x)
                sum += 255 - qRed(picture.pixel(x, int(y)));
            return sum;
        };
        // Six points below and above the box nothing may be tinted: the shadow stays close to its
        // text.
        QVERIFY(darkness(box.bottom() + 6) == 0);
        QVERIFY(darkness(box.top() - 6) == 0);
    }

    void sliderTakesTheHostsColoursOrTheAssessmentsColour_data() {
        QTest::addColumn<QString>("colors");
        QTest::addColumn<QColor>("active");
        QTest::addColumn<QColor>("inactive");
        QTest::addColumn<QColor>("handle");
        // With only the assessments colour given, the active part and the handle take it, while
        // the inactive part has a fixed colour of its own.
        QTest::newRow("defaults") << R"({"assessments":"#102030"})" << QColor("#102030")
                                  << QColor("#F6E0A6") << QColor("#102030");
        QTest::newRow("host colours")
            << R"({"slider_input_color":"#112233","slider_input_background_color":"#445566","slider_input_icon_color":"#778899"})"
            << QColor("#112233") << QColor("#445566") << QColor("#778899");
    }

    void sliderTakesTheHostsColoursOrTheAssessmentsColour() {
        QFETCH(QString, colors);
        QFETCH(QColor, active);
        QFETCH(QColor, inactive);
        QFETCH(QColor, handle);
        ModuleFixture m;
        QCOMPARE(m.getResult(QStringLiteral(R"({"theme":{"colors":%1}})").arg(colors)), QString());
        QQuickItem* slider = m.show("CustomSlider { width: 300 }");
        QVERIFY(slider);
        QCOMPARE(slider->property("activeColor").value<QColor>(), active);
        QCOMPARE(slider->property("inactiveColor").value<QColor>(), inactive);
        QCOMPARE(slider->property("handleColor").value<QColor>(), handle);
        // A disabled slider turns to the same greys in both rows, whatever the host chose. The
        // bindings follow at once, so no wait is needed.
        slider->setEnabled(false);
        QCOMPARE(slider->property("activeColor").value<QColor>(), QColor("#B5B5B5"));
        QCOMPARE(slider->property("inactiveColor").value<QColor>(), QColor("#E5E5E5"));
        QCOMPARE(slider->property("handleColor").value<QColor>(), QColor("#B5B5B5"));
    }
};

QTEST_MAIN(TestCommonElements)
#include "tst_common_elements.moc"
