#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace mh {

// The page file of a route name, relative to the module's QML folder. Routes whose pages are not
// built yet open the placeholder page, which shows their name.
QString routePageFile(const QString& routeName);

// Every push and replace of the module goes through here, by route name.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QUrl page(const QString& routeName) const;
    // The page's properties with its routeName, which every page carries.
    Q_INVOKABLE QVariantMap properties(const QString& routeName,
                                       const QVariantMap& properties) const;
};

} // namespace mh
