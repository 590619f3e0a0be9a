#pragma once

#include "host/usage_data_manager.h"
#include "state/state.h"
#include "ui/bridge/app_configuration.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace mh {

// The module as its QML sees it: the app configuration, the palette and text roles, the
// usage counters and the way out. Values follow the host's settings.
class ModuleApi : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Module)
    QML_SINGLETON
    Q_PROPERTY(mh::AppConfiguration app READ app NOTIFY appChanged)
    Q_PROPERTY(QVariant colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(QVariant text READ text NOTIFY textChanged)
    Q_PROPERTY(mh::UsageDataManager* usage READ usage CONSTANT)

public:
    explicit ModuleApi(Container& container, QObject* parent = nullptr);
    static ModuleApi* create(QQmlEngine* engine, QJSEngine*);

    // The palette and the text roles are plain maps that the Theme singleton reads into typed
    // properties by member name.
    AppConfiguration app() const { return m_app; }
    QVariant colors() const { return m_colors; }
    QVariant text() const { return m_text; }
    UsageDataManager* usage() const;

    Q_INVOKABLE void exitSDK();

signals:
    void appChanged();
    void colorsChanged();
    void textChanged();

private:
    void updateApp();
    void updateColors();
    void updateText();

    Container& m_container;
    std::vector<SubscriptionHandle> m_subscriptions;
    AppConfiguration m_app;
    QVariantMap m_colors;
    QVariantMap m_text;
};

} // namespace mh
