#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace mh {

// The open panel of a list of panels of which one value is open at a time (none at first), and
// the order in which a press reports its changes: first every other open panel closing, then the
// pressed panel's new state. Panels with equal values open and close together.
class TavoExpansionPanelListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant openValue READ openValue NOTIFY openValueChanged)

public:
    explicit TavoExpansionPanelListState(QObject* parent = nullptr);

    // The value of the open panel, or undefined when none is open.
    QVariant openValue() const { return m_open ? QVariant(*m_open) : QVariant(); }
    Q_INVOKABLE bool isOpen(int value) const { return m_open == value; }

    // A press on the panel at index; values holds the value of every panel, in order.
    Q_INVOKABLE void press(int index, const QList<int>& values);

signals:
    void openValueChanged();
    void expansionCallback(int index, bool isExpanded);

private:
    std::optional<int> m_open;
};

} // namespace mh
