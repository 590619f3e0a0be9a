/*
 * Checks the two expandable lists at two levels: the C++ state objects alone, then the QML
 * elements in a window worked by mouse and by touch. The state tests replay a row's presses or
 * taps and compare the whole sequence of signals or the order of open cards, so the order of
 * events counts as much as the end state. The window tests find items by objectName, tap them, and
 * read back what the scenes in kPanels and kTiles record.
 */
#include "module_fixture.h"

#include "ui/bridge/expanded_tile_list_state.h"
#include "ui/bridge/tavo_expansion_panel_list_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace mh;

namespace {

using Calls = QList<QPair<int, bool>>;

// Turns the spy's loosely typed arguments into pairs, so that one comparison checks the number,
// order and values of the signals together. The signal must carry an int first and a bool second.
Calls recordedCalls(const QSignalSpy& spy) {
    Calls calls;
    for (const auto& args : spy)
        calls.append({args.at(0).toInt(), args.at(1).toBool()});
    return calls;
}

// Three panels whose header taps toggle them; each callback is kept as "index:open".
const QByteArray kPanels = R"(
Item {
    property var calls: []
    TavoExpansionPanelList {
        width: 375
        onExpansionCallback: (index, isExpanded) => parent.calls.push(index + ":" + isExpanded)
        Repeater {
            model: 3
            TavoExpansionPanelRadio {
                required property int index
                objectName: "panel" + index
                value: index
                canTapOnHeader: index < 2
                header: Component { Text { text: "Answer" } }
                body: Component { Text { objectName: "body"; text: "More" } }
            }
        }
    }
}
)";

// Three cards, the last one disabled; taps on each card are counted.
const QByteArray kTiles = R"(
ExpandedTileList {
    id: tiles
    width: 375
    height: 600
    maxOpened: 1
    itemCount: 3
    property var taps: [0, 0, 0]
    itemBuilder: ExpandedTile {
        id: tile
        required property int index
        objectName: "tile" + index
        enabled: index < 2
        title: Text { text: "Question " + tile.index }
        content: Text { text: "Answers " + tile.index }
        onTap: {
            const t = tiles.taps.slice();
            t[tile.index] += 1;
            tiles.taps = t;
        }
    }
}
)";

// Names such as "panelHeader" recur in each panel, so the search starts at the named parent and
// not at the root. The result is null when the parent or the child is not found.
QQuickItem* child(ModuleFixture& m, const QString& parentName, const QString& childName) {
    QQuickItem* parent = m.find(parentName);
    return parent ? parent->findChild<QQuickItem*>(childName) : nullptr;
}

// The tile must exist, since the found item is used without a null check.
bool expanded(ModuleFixture& m, const QString& tile) {
    return m.find(tile)->property("isExpanded").toBool();
}

} // namespace

// Each test builds its own state or window, so no open item or recorded call carries over from one
// row to the next.
class TestExpandableLists : public QObject {
    Q_OBJECT
private slots:
    // Presses are panel indices; the panels' values decide which open together.
    void panelPressReportsClosingBeforeOpening_data() {
        // There is one value per panel. The calls are the signals expected over all the presses,
        // in order, and open is the value left open at the end, an invalid QVariant when nothing
        // is.
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<Calls>("calls");
        QTest::addColumn<QVariant>("open");
        QTest::newRow("first press opens")
            << QList<int>{0, 1, 2} << QList<int>{1} << Calls{{1, true}} << QVariant(1);
        // The press on 0 gives {0, true}. The press on 2 finds value 0 open, so {0, false} comes
        // before {2, true}, and 2 is the value left open.
        QTest::newRow("second panel closes the first, then opens")
            << QList<int>{0, 1, 2} << QList<int>{0, 2} << Calls{{0, true}, {0, false}, {2, true}}
            << QVariant(2);
        QTest::newRow("pressing the open panel closes it")
            << QList<int>{0, 1, 2} << QList<int>{1, 1} << Calls{{1, true}, {1, false}}
            << QVariant();
        // Panels 0 and 1 share the value 5, so they open together, yet the press on 0 reports
        // panel 0 alone. The press on 2 then closes the value 5 and reports both of its panels, 0
        // before 1, ahead of {2, true}.
        QTest::newRow("equal values close together")
            << QList<int>{5, 5, 7} << QList<int>{0, 2}
            << Calls{{0, true}, {0, false}, {1, false}, {2, true}} << QVariant(7);
        // The press on 1 opens the value 5. Panel 0 has the same value, so pressing it is a
        // closing: panel 1 is reported first and the pressed panel last.
        QTest::newRow("closing one of equal values reports the other first")
            << QList<int>{5, 5} << QList<int>{1, 0} << Calls{{1, true}, {1, false}, {0, false}}
            << QVariant();
        // With two panels the valid indices are 0 and 1, so 2 and -1 lie just outside either end.
        QTest::newRow("a press beside the list does nothing")
            << QList<int>{0, 1} << QList<int>{2, -1} << Calls{} << QVariant();
    }

    void panelPressReportsClosingBeforeOpening() {
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, presses);
        QFETCH(Calls, calls);
        QFETCH(QVariant, open);
        TavoExpansionPanelListState state;
        // "Nothing open" is an invalid QVariant and not 0, because 0 is a value that a panel can
        // have.
        QVERIFY(!state.openValue().isValid());
        QSignalSpy spy(&state, &TavoExpansionPanelListState::expansionCallback);
        for (int index : presses)
            state.press(index, values);
        QCOMPARE(recordedCalls(spy), calls);
        QCOMPARE(state.openValue(), open);
    }

    // Each tap toggles the card's controller, then runs the list's rule, as a card does.
    void tileListKeepsAtMostMaxOpened_data() {
        // The open order runs from the card opened longest ago to the one opened last.
        QTest::addColumn<int>("maxOpened");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QList<int>>("openOrder");
        QTest::newRow("one: opening the second closes the first")
            << 1 << QList<int>{0, 1} << QList<int>{1};
        QTest::newRow("one: closing the open card leaves none")
            << 1 << QList<int>{0, 1, 1} << QList<int>{};
        // Cards 0 and 1 fill the limit. Opening 2 closes 1, the latest before it, and the oldest
        // card stays, which leaves {0, 2}.
        QTest::newRow("two: a third closes the one opened last")
            << 2 << QList<int>{0, 1, 2} << QList<int>{0, 2};
        // The third tap closes 0 and leaves {1}. The fourth opens it again at the end of the order
        // and not in its old place, which gives {1, 0}.
        QTest::newRow("two: reopening keeps the order of opening")
            << 2 << QList<int>{0, 1, 0, 0} << QList<int>{1, 0};
        // A limit of 0 works like a limit of 1: the card just opened stays open and the one before
        // it closes.
        QTest::newRow("no limit below one card") << 0 << QList<int>{0, 1} << QList<int>{1};
    }

    void tileListKeepsAtMostMaxOpened() {
        QFETCH(int, maxOpened);
        QFETCH(QList<int>, taps);
        QFETCH(QList<int>, openOrder);
        ExpandedTileListState state;
        state.setMaxOpened(maxOpened);
        for (int index : taps) {
            state.controller(index)->toggle();
            state.tapped(index);
        }
        QCOMPARE(state.openOrder(), openOrder);
        // A card closed by the limit must also be collapsed in its own controller, not just
        // missing from the order. Indices 0 to 2 cover every card that the rows tap.
        for (int index = 0; index < 3; ++index)
            QCOMPARE(state.controller(index)->isExpanded(), openOrder.contains(index));
    }

    void tileControllersLastAndNotifyOnEveryChange() {
        ExpandedTileListState state;
        ExpandedTileController* first = state.controller(0);
        // Asking twice for an index must give the same object. Index 4 gets a controller although
        // no number of cards was ever set, while a negative index gets null.
        QCOMPARE(state.controller(0), first);
        QVERIFY(state.controller(4) != nullptr);
        QCOMPARE(state.controller(-1), nullptr);
        QSignalSpy spy(first, &ExpandedTileController::isExpandedChanged);
        first->collapse(); // already closed: listeners are told all the same
        first->toggle();
        // One signal comes from the collapse that changed nothing and one from the toggle, which
        // then leaves the card open.
        QCOMPARE(spy.count(), 2);
        QVERIFY(first->isExpanded());
    }

    void limitLoweredWhileOpenHoldsOnTheNextOpening() {
        ExpandedTileListState state;
        state.setMaxOpened(3);
        for (int index : {0, 1, 2}) {
            state.controller(index)->toggle();
            state.tapped(index);
        }
        // Nothing is checked at the moment the limit drops. The next opening has to close all
        // three earlier cards at once, not just one of them, so that card 3 alone is left.
        state.setMaxOpened(1);
        state.controller(3)->toggle();
        state.tapped(3);
        QCOMPARE(state.openOrder(), QList<int>{3});
    }

    void panelListInAWindow_data() { addPointerRows(); }
    void panelListInAWindow() {
        QFETCH(Pointer, pointer);
        ModuleFixture m;
        // Set before the first tap, because tap is not told which pointer to use.
        m.pointer = pointer;
        QQuickItem* root = m.show(kPanels);
        QVERIFY(root);
        // The scene pushes into its array in place, which sends no change signal, so the list is
        // read anew each time it is needed.
        const auto calls = [&] { return root->property("calls").toStringList(); };
        QVERIFY(!child(m, "panel0", "expandIconCheck")->isVisible());
        QVERIFY(!child(m, "panel1", "expandIconCheck")->isVisible());

        m.tap(child(m, "panel0", "panelHeader"));
        QCOMPARE(calls(), QStringList{"0:true"});
        QVERIFY(child(m, "panel0", "expandIconCheck")->isVisible());
        // Polled, since the body may take a few frames to show.
        QTRY_VERIFY(m.showsText("More"));

        m.tap(child(m, "panel1", "panelHeader"));
        // The values are the indices here, so no two panels open together, and the closing of 0 is
        // reported before the opening of 1, as in the state tests.
        QCOMPARE(calls(), (QStringList{"0:true", "0:false", "1:true"}));
        QVERIFY(!child(m, "panel0", "expandIconCheck")->isVisible());

        m.tap(child(m, "panel1", "panelHeader"));
        QCOMPARE(calls().last(), QStringLiteral("1:false"));

        // A header that does not take taps leaves its icon as the control.
        const int before = calls().size();
        QQuickItem* header = child(m, "panel2", "panelHeader");
        // The point, 20 pixels from the left edge at half the height, has to hit the header and
        // not its icon, as a tap on the icon would add a call. It is mapped to the scene because
        // the tap is given in the window's coordinates.
        tapAt(m.window(), header->mapToScene(QPointF(20, header->height() / 2)).toPoint(), pointer);
        QCOMPARE(calls().size(), before);
        m.tap(child(m, "panel2", "panelExpandIcon"));
        // Panel 1 was closed before, so this opening has no closing ahead of it.
        QCOMPARE(calls().last(), QStringLiteral("2:true"));
    }

    void tileListInAWindowKeepsOneOpen_data() { addPointerRows(); }
    void tileListInAWindowKeepsOneOpen() {
        QFETCH(Pointer, pointer);
        ModuleFixture m;
        m.pointer = pointer;
        QQuickItem* list = m.show(kTiles);
        QVERIFY(list);
        m.tap(child(m, "tile0", "expandedTileHeader"));
        QVERIFY(expanded(m, "tile0"));
        m.tap(child(m, "tile1", "expandedTileHeader"));
        QVERIFY(!expanded(m, "tile0"));
        QVERIFY(expanded(m, "tile1"));
        // Card 0 was closed by the limit of one, and that does not run its action: its count stays
        // at 1.
        QCOMPARE(list->property("taps").toList(), (QVariantList{1, 1, 0}));
        m.tap(child(m, "tile1", "expandedTileHeader"));
        // The limit is an upper bound only, so the last open card can be closed.
        QVERIFY(!expanded(m, "tile1"));
    }

    void disabledTileNeitherOpensNorRunsItsAction_data() { addPointerRows(); }
    void disabledTileNeitherOpensNorRunsItsAction() {
        QFETCH(Pointer, pointer);
        ModuleFixture m;
        m.pointer = pointer;
        QQuickItem* list = m.show(kTiles);
        QVERIFY(list);
        m.tap(child(m, "tile2", "expandedTileHeader"));
        QVERIFY(!expanded(m, "tile2"));
        QCOMPARE(list->property("taps").toList(), (QVariantList{0, 0, 0}));
        // The list's own state is checked too, so the tap must not have reached the rule that
        // keeps the order of open cards.
        QCOMPARE(list->property("listState").value<ExpandedTileListState*>()->openOrder(),
                 QList<int>{});
    }
};

QTEST_MAIN(TestExpandableLists)
#include "tst_expandable_lists.moc"
