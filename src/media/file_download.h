#pragma once

#include <QObject>
#include <QSaveFile>

class QNetworkReply;

namespace mh {

// One download into one file: the body goes to a temporary file as it arrives and takes the
// target's name only once the whole body came with a 2xx status, so that a cut-off, empty or
// failed download leaves no file behind.
class FileDownload : public QObject {
    Q_OBJECT
public:
    // Takes ownership of reply, and fails it when it is not done within deadlineMs or its body
    // passes maxBytes.
    FileDownload(QNetworkReply* reply, const QString& target, int deadlineMs, qint64 maxBytes,
                 QObject* parent = nullptr);
    ~FileDownload() override;

signals:
    // As the body arrives: the bytes so far and the length the reply announced, or -1.
    void progressed(qint64 received, qint64 total);
    // Emitted once; stored tells whether the target file now exists.
    void finished(bool stored);

private:
    bool successStatus() const;
    bool tooLarge(qint64 arriving) const;
    // Whether the body is all there is of it, and something.
    bool whole() const;
    void receive();
    void complete();

    QNetworkReply* m_reply;
    QSaveFile m_file;
    qint64 m_maxBytes;
    qint64 m_written = 0;
    bool m_failed = false;
};

} // namespace mh
