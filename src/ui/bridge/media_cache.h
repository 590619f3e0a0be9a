#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace mh {

// The file cache as screens reach it, as the QML singleton MediaCache.
class MediaCache : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Looks the URL up again: a screen that showed a clip while it was being fetched keeps the
    // lookup that found nothing, and the next screen of that clip is to find the file.
    Q_INVOKABLE void refreshLookup(const QString& url) const;
};

} // namespace mh
