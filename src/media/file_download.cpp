#include "media/file_download.h"

#include "state/network_provider.h"

#include <QNetworkReply>

namespace mh {

FileDownload::FileDownload(QNetworkReply* reply, const QString& target, int deadlineMs,
                           qint64 maxBytes, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_file(target)
    , m_maxBytes(maxBytes) {
    m_reply->setParent(this);
    m_failed = !m_file.open(QIODevice::WriteOnly); // then the body is read and dropped
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::receive);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::complete);
    // A clip that trickles in ends as a failure; its abort reports finished at once.
    abortAtDeadline(m_reply, deadlineMs);
}

FileDownload::~FileDownload() {
    // Aborting must not report into this half-destroyed object.
    m_reply->disconnect(this);
    m_reply->abort();
}

bool FileDownload::successStatus() const {
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

bool FileDownload::tooLarge(qint64 arriving) const {
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    return (announced.isValid() && announced.toLongLong() > m_maxBytes) ||
           m_written + arriving > m_maxBytes;
}

void FileDownload::receive() {
    // Read on every arrival, so that the reply never buffers the whole clip.
    const QByteArray chunk = m_reply->readAll();
    if (m_failed || !successStatus())
        return;
    if (tooLarge(chunk.size())) {
        m_failed = true; // a file that could not stay in the cache fills the disk for nothing
        m_reply->abort();
        return;
    }
    m_written += chunk.size();
    if (m_file.write(chunk) != chunk.size()) {
        m_failed = true;
        m_reply->abort(); // finished follows at once
        return;
    }
    if (!chunk.isEmpty()) {
        const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
        emit progressed(m_written, announced.isValid() ? announced.toLongLong() : -1);
    }
}

bool FileDownload::whole() const {
    if (m_written == 0)
        return false; // no media is empty
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid())
        return announced.toLongLong() == m_written;
    // Without a length only a framing that marks its end tells a whole body from one whose
    // connection closed early: chunks end with an empty one, an HTTP/2 stream with its flag.
    return m_reply->rawHeader("Transfer-Encoding").toLower().contains("chunked") ||
           m_reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
}

void FileDownload::complete() {
    receive(); // what arrived with the end of the reply
    const bool ok =
        !m_failed && m_reply->error() == QNetworkReply::NoError && successStatus() && whole();
    if (!ok)
        m_file.cancelWriting();
    // commit() renames the temporary file into place, or removes it after cancelWriting().
    const bool stored = m_file.commit() && ok;
    emit finished(stored);
}

} // namespace mh
