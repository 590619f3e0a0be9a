#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace mh::test {

// Positions the view's delegate at the index in the middle of the view, waits for the frame
// that lays it out, and returns it; null when the view makes none there.
inline QQuickItem* delegateInView(QQuickItem* view, int index) {
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index),
                              Q_ARG(int, 1)); // ListView.Center
    QSignalSpy frames(view->window(), &QQuickWindow::frameSwapped);
    view->window()->update();
    frames.wait(1000);
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                              Q_ARG(int, index));
    return item;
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
