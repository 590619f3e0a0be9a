#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace mh::test {

// Positions the view's delegate at the index in the middle of the view and returns it once a
// frame has passed with the view still there (a view may still move for a header that grows
// as the page settles); null when the view makes none there in time.
inline QQuickItem* delegateInView(QQuickItem* view, int index) {
    QQuickItem* item = nullptr;
    const bool settled = QTest::qWaitFor([&] {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index),
                                  Q_ARG(int, 1)); // ListView.Center
        const QPointF place(view->property("contentX").toReal(),
                            view->property("contentY").toReal());
        QSignalSpy frames(view->window(), &QQuickWindow::frameSwapped);
        view->window()->update();
        if (!frames.wait(1000))
            return false;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
        return item && place == QPointF(view->property("contentX").toReal(),
                                        view->property("contentY").toReal());
    });
    return settled ? item : nullptr;
}

// The first item of that name in the tree of items from item down, or null. Unlike findChild,
// it finds the items a Repeater made, which have no object parent.
inline QQuickItem* itemUnder(QQuickItem* item, const QString& objectName) {
    QList<QQuickItem*> pending{item};
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (!next)
            continue;
        if (next->objectName() == objectName)
            return next;
        pending << next->childItems();
    }
    return nullptr;
}

} // namespace mh::test
