/*
 * Sends key events to a window that shows small QML scenes, and checks where the focus goes and
 * what gets activated. The scenes count activations or collect values in properties of their root,
 * which the tests read back by name. Some tests walk the focus with Tab, while others set it
 * directly so as not to depend on the Tab order. Each test shows its own scene, so counters start
 * at 0.
 */
#include "module_fixture.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace mh;

namespace {

// One element of each kind that the keyboard works, each counting its activations, over a
// disabled card that Tab must pass by.
const QByteArray kControls =
    "Column {\n"
    "  property int round: 0\n"
    "  property int card: 0\n"
    "  property int filled: 0\n"
    "  property int checked: 0\n"
    "  property int twice: 0\n"
    "  width: 375\n"
    "  RoundedSvgButton { objectName: \"round\"; Accessible.name: \"Play\";"
    "    onTap: parent.round++ }\n"
    "  RoundedContainer { objectName: \"quiet\"; tappable: false;"
    "    width: 200; height: 40 }\n"
    "  RoundedContainer { objectName: \"card\"; width: 200; height: 40;"
    "    onTap: parent.card++ }\n"
    "  FilledButton { objectName: \"filled\"; text: \"CONFIRM\";"
    "    onClicked: parent.filled++ }\n"
    "  CircleCheckboxListTile { objectName: \"check\"; title: \"Form Tips\";"
    "    onChanged: parent.checked++ }\n"
    "  RoundedSvgButton { objectName: \"doubled\"; Accessible.name: \"Restart\";"
    "    doubleTappable: true; onDoubleTap: parent.twice++ }\n"
    "}\n";

// Null while no item in the window has the focus.
QQuickItem* focused(ModuleFixture& m) {
    return m.window()->activeFocusItem();
}

// An empty name means either that nothing has the focus or that the focused item has no
// objectName.
QString focusedName(ModuleFixture& m) {
    return focused(m) ? focused(m)->objectName() : QString();
}

// The focus ring drawn around the item, or null.
QQuickItem* ringOf(QQuickItem* item) {
    // The class name of a type written in QML can have a generated ending, so only its start is
    // compared. The ring has to be a direct child of the item.
    for (QQuickItem* child : item->childItems())
        if (QString::fromLatin1(child->metaObject()->className()).startsWith("FocusRing"))
            return child;
    return nullptr;
}

} // namespace

// The keyboard in the shared elements: Tab order, the focus ring, the keys that activate, the
// slider's arrows and the focus of dialogs.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabFollowsReadingOrderAndSkipsWhatTakesNoTaps() {
        ModuleFixture m;
        QVERIFY(m.show(kControls));
        QStringList order;
        // Five presses for the five controls that take taps. A stop at the disabled card would put
        // "quiet" second and leave "doubled" out of the list.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(m.window(), Qt::Key_Tab);
            order << focusedName(m);
        }
        QCOMPARE(order, (QStringList{"round", "card", "filled", "check", "doubled"}));
        // From "doubled", the last control, one step back leads to "check".
        QTest::keyClick(m.window(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedName(m), QStringLiteral("check"));
    }

    void focusRingShowsOnlyOnTheFocusedElement() {
        ModuleFixture m;
        QQuickItem* root = m.show(kControls);
        QVERIFY(root);
        QQuickItem* round = m.find("round");
        // The ring exists from the start and is only hidden, so the pointer taken here stays good
        // while the focus moves.
        QQuickItem* ring = ringOf(round);
        QVERIFY(ring);
        QVERIFY(!ring->isVisible());
        QTest::keyClick(m.window(), Qt::Key_Tab);
        QVERIFY(ring->isVisible());
        // The border is an object of its own, so its colour takes two property reads. Comparing
        // with the filled button keeps the colour value out of the test.
        QCOMPARE(ring->property("border").value<QObject*>()->property("color").value<QColor>(),
                 m.find("filled")->property("color").value<QColor>()); // the theme's primary
        // The focus moves on to the next control, and the ring has to go with it.
        QTest::keyClick(m.window(), Qt::Key_Tab);
        QVERIFY(!ring->isVisible());
    }

    void keysActivate_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The element's name and its counter are kept apart because they can differ: "check"
        // counts in "checked". Four elements with three keys each make twelve rows.
        const struct {
            const char* element;
            const char* counter;
        } elements[] = {
            {"round", "round"}, {"card", "card"}, {"filled", "filled"}, {"check", "checked"}};
        for (const auto& e : elements) {
            QTest::addRow("%s, Return", e.element)
                << e.element << e.counter << int(Qt::Key_Return) << Qt::KeyboardModifiers();
            // Qt reports the Enter key of the number pad with the keypad modifier, so a control
            // that accepts Return only without modifiers would fail this row.
            QTest::addRow("%s, Enter", e.element) << e.element << e.counter << int(Qt::Key_Enter)
                                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
            QTest::addRow("%s, Space", e.element)
                << e.element << e.counter << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        }
    }
    void keysActivate() {
        QFETCH(QString, element);
        QFETCH(QString, counter);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ModuleFixture m;
        QQuickItem* root = m.show(kControls);
        QVERIFY(root);
        // The focus is set directly, so a row does not depend on the Tab order. The reason tells
        // the control that the focus came by keyboard.
        m.find(element)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m.window(), Qt::Key(key), modifiers);
        QCOMPARE(root->property(qPrintable(counter)).toInt(), 1);
        // A held key is one activation.
        QTest::keyPress(m.window(), Qt::Key(key), modifiers);
        // Built by hand because keyClick and keyPress send fresh presses; the last argument marks
        // this one as the auto-repeat of a held key.
        QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
        QCoreApplication::sendEvent(m.window(), &repeat);
        QTest::keyRelease(m.window(), Qt::Key(key), modifiers);
        // The click before left the count at 1. The press, the repeat and the release together may
        // add just one, whether the control acts on the press or on the release, so 3 would mean
        // that the repeat counted.
        QCOMPARE(root->property(qPrintable(counter)).toInt(), 2);
    }

    void twoPressesAreADoubleTap() {
        ModuleFixture m;
        QQuickItem* root = m.show(kControls);
        QVERIFY(root);
        m.find("doubled")->forceActiveFocus(Qt::TabFocusReason);
        // The two clicks follow each other without a wait, well within the double-tap interval,
        // and make one double tap between them.
        QTest::keyClick(m.window(), Qt::Key_Return);
        QTest::keyClick(m.window(), Qt::Key_Return);
        QCOMPARE(root->property("twice").toInt(), 1);
    }

    // A reader's second press can come once the first has opened the next page, later than the
    // double-tap interval on a busy phone: the page left, still sliding out, takes it no more.
    void aPressOnAPageLeftOpensNothing() {
        ModuleFixture m;
        // The exit animation lasts 60 seconds, far longer than the test, so the second press
        // surely comes while the old page is still sliding out.
        QQuickItem* root =
            m.show("StackView {\n"
                   "  function back() { pop(StackView.Immediate) }\n"
                   "  width: 375; height: 600\n"
                   "  pushExit: Transition { NumberAnimation { property: \"x\"; to: -375;"
                   "    duration: 60000 } }\n"
                   "  initialItem: Item {\n"
                   "    RoundedContainer { objectName: \"opener\"; Accessible.name: \"Deep Squat\";"
                   "      width: 200; height: 40; onTap: parent.StackView.view.push(next) }\n"
                   "  }\n"
                   "  Component { id: next; Item {} }\n"
                   "}\n");
        QVERIFY(root);
        // The press goes through the accessibility action, as a screen reader sends it. It needs
        // no position, so it reaches the element even while its page is moving. Qt owns the
        // interface, so it must not be deleted here.
        QAccessibleInterface* opener = QAccessible::queryAccessibleInterface(m.find("opener"));
        QVERIFY(opener && opener->actionInterface());
        const auto press = [&] {
            opener->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        press();
        QCOMPARE(root->property("depth").toInt(), 2);
        // Waits 50 ms past the double-click interval, so that the second press can't be dropped
        // merely as the second half of a double tap.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        press();
        // A press that was taken would push another page and make the depth 3.
        QCOMPARE(root->property("depth").toInt(), 2);
        // Back on its page, it opens again.
        QVERIFY(QMetaObject::invokeMethod(root, "back"));
        // The pop is immediate, so the first page is current again at once and no wait is needed
        // before the next press.
        QCOMPARE(root->property("depth").toInt(), 1);
        press();
        QCOMPARE(root->property("depth").toInt(), 2);
    }

    void arrowsMoveTheSlider() {
        ModuleFixture m;
        QQuickItem* root =
            m.show("Item {\n"
                   "  property var moves: []\n"
                   "  CustomSlider { objectName: \"slider\"; Accessible.name: \"Depth\";"
                   "    min: 0; max: 100; values: [50];"
                   "    onDragging: value => parent.moves = parent.moves.concat([value]) }\n"
                   "}\n");
        QVERIFY(root);
        QQuickItem* slider = m.find("slider");
        QTest::keyClick(m.window(), Qt::Key_Tab);
        QCOMPARE(focused(m), slider);
        QTest::keyClick(m.window(), Qt::Key_Right);
        QTest::keyClick(m.window(), Qt::Key_Left);
        QTest::keyClick(m.window(), Qt::Key_Left);
        // Each arrow moves by 5 in a range of 0 to 100: 50 goes to 55, back to 50, then to 45. The
        // scene never writes the value back, so the slider has to step from its own last value and
        // not from the 50 it was given.
        QCOMPARE(root->property("moves").toList(), (QVariantList{55.0, 50.0, 45.0}));
    }

    // The dialog takes the focus when it opens and gives it back to the element that opened it.
    void dialogTakesAndGivesBackTheFocus() {
        ModuleFixture m;
        QQuickItem* root =
            m.show("Item {\n"
                   "  RoundedSvgButton { objectName: \"opener\"; Accessible.name: \"Information\";"
                   "    onTap: dialog.show() }\n"
                   "  TavoDialog { id: dialog; objectName: \"dialog\";"
                   "    Text { text: \"Inside\" } }\n"
                   "}\n");
        QVERIFY(root);
        QTest::keyClick(m.window(), Qt::Key_Tab);
        QCOMPARE(focusedName(m), QStringLiteral("opener"));
        QTest::keyClick(m.window(), Qt::Key_Return);
        auto* dialog = root->findChild<QObject*>("dialog");
        // Polled because opening may take time, and the focus is checked only once the dialog is
        // fully open.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("activeFocus").toBool());
        // Tab stays inside the dialog: its close button is the only control there.
        QTest::keyClick(m.window(), Qt::Key_Tab);
        QCOMPARE(focusedName(m), QStringLiteral("tavoDialogClose"));
        // A second Tab comes round to the same button. If the focus could leave the dialog, the
        // opener behind it would be next.
        QTest::keyClick(m.window(), Qt::Key_Tab);
        QCOMPARE(focusedName(m), QStringLiteral("tavoDialogClose"));
        QTest::keyClick(m.window(), Qt::Key_Space);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Polled apart from the closing, since the focus may come back a little after the dialog
        // has gone.
        QTRY_COMPARE(focusedName(m), QStringLiteral("opener"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
