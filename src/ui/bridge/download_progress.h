#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace mh {

class FileCache;

// How far the file cache's download of a clip has come, for a loading screen:
//   DownloadProgress { id: progress; url: clipUrl }   // progress.fraction, progress.active
// It follows the one download the cache makes of the URL and starts none.
class DownloadProgress : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // Whether a download of the URL is under way.
    Q_PROPERTY(bool active READ active NOTIFY progressChanged)
    // From 0 to 1; -1 while the length is not known.
    Q_PROPERTY(qreal fraction READ fraction NOTIFY progressChanged)

public:
    using QObject::QObject;

    QString url() const { return m_url; }
    void setUrl(const QString& url);
    bool active() const { return m_active; }
    qreal fraction() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void urlChanged();
    void progressChanged();

private:
    void readProgress();
    void update(bool active, qint64 received, qint64 total);

    QString m_url;
    QPointer<FileCache> m_cache;
    bool m_complete = false;
    bool m_active = false;
    qint64 m_received = 0;
    qint64 m_total = -1;
};

} // namespace mh
