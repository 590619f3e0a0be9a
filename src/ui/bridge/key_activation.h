#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace mh {

// Makes the item it is declared in a keyboard control: reachable with Tab and Shift+Tab, and
// activated() by Return, Enter or Space, and by a screen reader's press action. Declared as
// `KeyActivation { onActivated: ... }` inside the element that handles taps. A control that
// takes its keys itself (a Controls button) sets `keys: false` and gets the press action only.
// The press action acts as a tap would: not while the item is disabled, hidden, under an open
// sheet or on a page left for another, and a second press within the double-tap interval counts
// as the first.
class KeyActivation : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool keys MEMBER m_keys NOTIFY keysChanged)

public:
    using QObject::QObject;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void activated();
    void enabledChanged();
    void keysChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void pressed();

private:
    bool reachable() const;

    QPointer<QQuickItem> m_target;
    bool m_enabled = true;
    bool m_keys = true;
    QElapsedTimer m_lastPress;
};

} // namespace mh
