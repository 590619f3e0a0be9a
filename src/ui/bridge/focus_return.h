#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace mh {

// Where the keyboard focus goes once a sheet or dialog has closed: back to the item that had it
// when the sheet opened, while that item still exists. One per engine.
class FocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The popup starts to show: remembers the focus of its window.
    Q_INVOKABLE void remember(QObject* popup);
    // The popup has closed: gives the focus back.
    Q_INVOKABLE void giveBack(QObject* popup);

private:
    QHash<QObject*, QPointer<QQuickItem>> m_before;
};

} // namespace mh
