#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace mh {

// Whether one expandable card is open. Every toggle or collapse notifies, even one that leaves
// the card as it was, so that a card always redraws with its controller.
class ExpandedTileController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY isExpandedChanged)

public:
    explicit ExpandedTileController(QObject* parent = nullptr);

    bool isExpanded() const { return m_expanded; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void collapse();

signals:
    void isExpandedChanged();

private:
    bool m_expanded = false;
};

} // namespace mh
