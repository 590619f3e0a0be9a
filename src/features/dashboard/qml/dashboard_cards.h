#pragma once

#include "features/dashboard/qml/dashboard_items.h"
#include "state/state.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace mh {

// The dashboard's cards as the host's settings give them, kept current while the page shows.
class DashboardCards : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(std::vector<mh::DashboardItem> items READ items NOTIFY itemsChanged)

public:
    using QObject::QObject;

    std::vector<DashboardItem> items() const { return m_items; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void itemsChanged();

private:
    void update();

    Container* m_container = nullptr;
    SubscriptionHandle m_subscription;
    std::vector<DashboardItem> m_items;
};

} // namespace mh
