#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickItem;

namespace mh {

// The sheets and dialogs open over the module's pages, newest last, so that back closes the
// topmost of them before it moves the page stack. Each overlay says what back means for it
// through its back() method; one of these lives per engine, that is, per module.
class OverlayStack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The overlay back would close; null when none is open.
    Q_PROPERTY(QObject* topmost READ topmost NOTIFY countChanged)

public:
    using QObject::QObject;

    int count() const;
    QObject* topmost() const;

    // The overlay starts to show: it becomes the topmost.
    Q_INVOKABLE void opened(QObject* overlay);
    // The overlay starts to hide or goes away.
    Q_INVOKABLE void closed(QObject* overlay);
    // Runs back() of the topmost overlay; false when none is open.
    Q_INVOKABLE bool backTopmost();
    // Whether item lies under the topmost overlay, out of the user's reach while it shows.
    bool covers(const QQuickItem* item) const;

signals:
    // Also when another overlay becomes the topmost.
    void countChanged();

private:
    void prune();
    // While a screen reader is on, it finds only the topmost overlay: what lies under it is off
    // the accessibility tree, as under a modal dialog, and comes back when nothing covers it.
    void hideCoveredFromReaders();

    std::vector<QPointer<QObject>> m_open;
    // The accessibility attachments taken off the tree, to put back.
    std::vector<QPointer<QObject>> m_hidden;
};

} // namespace mh
