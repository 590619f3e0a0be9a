/*
 * Turns a route name into the URL and the properties a page is opened with, asking the feature
 * registry for the file of every name but one.
 */
#include "ui/bridge/routes.h"

#include "ui/bridge/feature_registry.h"

namespace mh {

QString routePageFile(const QString& routeName) {
    if (routeName == QLatin1String("empty-keys"))
        return QStringLiteral("app/ErrorEmptyKeysPage.qml");
    const QString file = FeatureRegistry::instance().pageFile(routeName);
    return file.isEmpty() ? QStringLiteral("app/PlaceholderPage.qml") : file;
}

QUrl Routes::page(const QString& routeName) const {
    return QUrl(QStringLiteral("qrc:/MovementHealth/qml/") + routePageFile(routeName));
}

QVariantMap Routes::properties(const QString& routeName, const QVariantMap& properties) const {
    QVariantMap withName = properties;
    // The insert replaces a routeName the caller passed; the caller's own map stays unchanged.
    withName.insert(QStringLiteral("routeName"), routeName);
    return withName;
}

} // namespace mh
