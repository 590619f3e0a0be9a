// The list view that keeps its place: across new rows, at its top and further down, and under a
// header that grows.

#include "module_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace mh;

namespace {

// 200 rows of 50 under a header of 100 that grows by the header's "extra".
const QByteArray kList = R"(
SteadyListView {
    objectName: "list"
    width: 300
    height: 400
    property real extra: 0
    rows: 200
    header: Rectangle { width: 300; height: 100 + ListView.view.extra }
    delegate: Rectangle { width: 300; height: 50 }
}
)";

void waitForFrame(ModuleFixture& m) {
    QSignalSpy frames(m.window(), &QQuickWindow::frameSwapped);
    m.window()->update();
    frames.wait(1000);
}

// The header's top lies at the view's top.
bool headerAtTop(QQuickItem* list) {
    auto* header = list->property("headerItem").value<QQuickItem*>();
    return header && qAbs(header->mapToItem(list, QPointF(0, 0)).y()) < 0.5;
}

} // namespace

class TestSteadyListView : public QObject {
    Q_OBJECT
private slots:
    // New rows, more or fewer, leave the view where it was: at its top, or further down.
    void newRowsKeepThePlace_data() {
        QTest::addColumn<qreal>("scrolledTo"); // -1: left at the top
        QTest::addColumn<int>("rows");
        QTest::newRow("at the top, more rows") << -1.0 << 300;
        QTest::newRow("at the top, fewer rows") << -1.0 << 20;
        QTest::newRow("down the list, more rows") << 2000.0 << 300;
        QTest::newRow("down the list, the same number") << 2000.0 << 200;
    }
    void newRowsKeepThePlace() {
        QFETCH(qreal, scrolledTo);
        QFETCH(int, rows);
        ModuleFixture m;
        QVERIFY(m.show(kList));
        QQuickItem* list = m.find(QStringLiteral("list"));
        waitForFrame(m);
        if (scrolledTo >= 0)
            list->setProperty("contentY", scrolledTo);
        waitForFrame(m);
        list->setProperty("rows", rows);
        waitForFrame(m);
        QCOMPARE(list->property("count").toInt(), rows);
        if (scrolledTo < 0)
            QVERIFY(headerAtTop(list));
        else
            QCOMPARE(list->property("contentY").toReal(), scrolledTo);
    }

    // A header that grows or shrinks at the top stays whole at the top; further down, the rows
    // in view stay in view.
    void aChangingHeaderLeavesTheTopAtTheTop() {
        ModuleFixture m;
        QVERIFY(m.show(kList));
        QQuickItem* list = m.find(QStringLiteral("list"));
        waitForFrame(m);
        for (const qreal extra : {30.0, 0.0, 60.0}) {
            list->setProperty("extra", extra);
            QTRY_VERIFY(headerAtTop(list));
        }
        list->setProperty("contentY", 2000.0);
        waitForFrame(m);
        list->setProperty("extra", 0.0);
        waitForFrame(m);
        QVERIFY(list->property("contentY").toReal() > 1500);
    }
};

QTEST_MAIN(TestSteadyListView)
#include "tst_steady_list_view.moc"
