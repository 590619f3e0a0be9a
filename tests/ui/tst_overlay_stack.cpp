#include "ui/bridge/overlay_stack.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace mh;

namespace {

// An overlay that records each back it is asked for.
class Overlay : public QObject {
    Q_OBJECT
public:
    int backs = 0;
    Q_INVOKABLE void back() { ++backs; }
};

} // namespace

// The order back closes open overlays in: newest first, whatever opened or closed in between.
class TestOverlayStack : public QObject {
    Q_OBJECT
private slots:
    void backGoesToTheNewestOpenOverlay() {
        OverlayStack stack;
        Overlay sheet;
        Overlay dialog;
        QVERIFY(!stack.backTopmost());

        QCOMPARE(stack.topmost(), nullptr);
        stack.opened(&sheet);
        stack.opened(&dialog);
        QCOMPARE(stack.count(), 2);
        QCOMPARE(stack.topmost(), &dialog);
        QVERIFY(stack.backTopmost());
        QCOMPARE(dialog.backs, 1);
        QCOMPARE(sheet.backs, 0);

        // Shown again, the sheet is the newest; the dialog once shut is out.
        stack.opened(&sheet);
        QCOMPARE(stack.count(), 2);
        QCOMPARE(stack.topmost(), &sheet);
        QVERIFY(stack.backTopmost());
        QCOMPARE(sheet.backs, 1);
        stack.closed(&sheet);
        QVERIFY(stack.backTopmost());
        QCOMPARE(dialog.backs, 2);
        stack.closed(&dialog);
        stack.closed(&dialog);
        QCOMPARE(stack.count(), 0);
        QVERIFY(!stack.backTopmost());
    }

    // An overlay that goes away with its page, open or not, leaves the stack.
    void aDestroyedOverlayLeaves() {
        OverlayStack stack;
        Overlay under;
        auto gone = std::make_unique<Overlay>();
        stack.opened(&under);
        stack.opened(gone.get());
        QSignalSpy counts(&stack, &OverlayStack::countChanged);
        gone.reset();
        QCOMPARE(counts.size(), 1);
        QCOMPARE(stack.topmost(), &under);
        QCOMPARE(stack.count(), 1);
        QVERIFY(stack.backTopmost());
        QCOMPARE(under.backs, 1);
        stack.opened(nullptr);
        QCOMPARE(stack.count(), 1);
    }
};

QTEST_MAIN(TestOverlayStack)
#include "tst_overlay_stack.moc"
