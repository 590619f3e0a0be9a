#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace mh {

// Where the focus goes when a page comes to the top while a screen reader is on: to the page's
// first control, which the reader then announces. Without a reader the focus stays where it
// was, so that no focus ring appears under a finger.
class ReaderFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The first item of scope's keyboard order takes the focus; false when none does.
    Q_INVOKABLE bool enter(QQuickItem* scope) { return enterScope(scope); }
    static bool enterScope(QQuickItem* scope);
};

} // namespace mh
