#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace mh {

// What screen readers are told beyond what Qt Quick tells them. A page that comes to the top
// while a reader is on gives the focus to its first control, which the reader then announces;
// without a reader the focus stays where it was, so that no focus ring appears under a finger.
class ScreenReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The first item of scope's keyboard order takes the focus; false when none does.
    Q_INVOKABLE bool enter(QQuickItem* scope) { return enterScope(scope); }
    static bool enterScope(QQuickItem* scope);

    // Gives a sheet or dialog the name a reader calls it by: a Popup is no item, and the item
    // that shows it takes no name from QML.
    Q_INVOKABLE void namePopup(QObject* popup, const QString& name);
};

} // namespace mh
