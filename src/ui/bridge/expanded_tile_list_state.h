#pragma once

#include "ui/bridge/expanded_tile_controller.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace mh {

// The state of a list of expandable cards: one controller per index, kept for the list's life,
// and the indices of the open cards in the order in which they were opened. At most `maxOpened`
// cards stay open: opening one more closes the one opened last.
class ExpandedTileListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxOpened READ maxOpened WRITE setMaxOpened NOTIFY maxOpenedChanged)
    Q_PROPERTY(QList<int> openOrder READ openOrder NOTIFY openOrderChanged)

public:
    explicit ExpandedTileListState(QObject* parent = nullptr);

    int maxOpened() const { return m_maxOpened; }
    void setMaxOpened(int maxOpened);
    QList<int> openOrder() const { return m_open; }

    // The controller of the card at index, made on first use; null for a negative index.
    Q_INVOKABLE mh::ExpandedTileController* controller(int index);
    // Runs after the card at index has toggled itself.
    Q_INVOKABLE void tapped(int index);

signals:
    void maxOpenedChanged();
    void openOrderChanged();

private:
    int m_maxOpened = 1;
    std::vector<ExpandedTileController*> m_controllers; // children of this object
    QList<int> m_open;
};

} // namespace mh
