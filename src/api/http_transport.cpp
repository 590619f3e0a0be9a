#include "api/http_transport.h"

#include "api/http_error.h"
#include "foundation/string_extensions.h"
#include "state/network_provider.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>
#include <utility>

namespace mh {

namespace {

// The URL as it may appear in an error: the query can hold the user id.
QString shownUrl(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

QString describe(const QByteArray& method, const QUrl& url) {
    return QString::fromLatin1(method) + QLatin1Char(' ') + shownUrl(url);
}

// Errors of the connection or of a malformed or cut-off reply. The others only restate the
// HTTP status, and Qt's mapping of statuses to them is uneven (400 is a protocol error).
bool isTransportFailure(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError) ||
           error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

// The last guard against a value that would end its header early and write headers (or a whole
// request) of its own; the host's settings are checked when they arrive.
void requirePlainHeaders(const QByteArray& method, const QUrl& url, const HttpHeaders& headers) {
    for (auto it = headers.begin(); it != headers.end(); ++it)
        if (hasControlCharacters(it.key()) || hasControlCharacters(it.value()))
            throw HttpError(describe(method, url) + QStringLiteral(" failed: the header ") +
                            it.key().simplified() + QStringLiteral(" holds control characters"));
}

QNetworkRequest makeRequest(const QNetworkAccessManager& network, const QUrl& url,
                            const HttpHeaders& headers) {
    QNetworkRequest request(url);
    // A backend that accepts and never answers must not leave a page loading for good.
    request.setTransferTimeout(transferTimeoutOf(network));
    for (auto it = headers.begin(); it != headers.end(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // The API key must not follow a redirect to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    // Replies carry the user's data: never served from or written to a disk cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return request;
}

} // namespace

// Not in the anonymous namespace: the coroutine's frame holds one.
namespace transport_detail {

// The body taken as it arrives, so that the reply never buffers it whole and one past the limit
// ends before it is all in memory. The pieces are joined once at the end, rather than one
// buffer grown and copied again and again.
class BodyBuffer {
public:
    void take(QNetworkReply& reply) {
        if (m_tooLarge || !reply.isOpen()) // closed: aborted, nothing more to read
            return;
        const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
        if ((announced.isValid() && announced.toLongLong() > HttpTransport::maxBodyBytes) ||
            m_size + reply.bytesAvailable() > HttpTransport::maxBodyBytes) {
            m_tooLarge = true;
            m_pieces.clear();
            reply.abort(); // finished follows at once
            return;
        }
        QByteArray piece = reply.readAll();
        m_size += piece.size();
        if (!piece.isEmpty())
            m_pieces.append(std::move(piece));
    }

    bool tooLarge() const { return m_tooLarge; }

    QByteArray takeBody() {
        if (m_pieces.size() == 1)
            return std::exchange(m_pieces, {}).first();
        QByteArray body;
        body.reserve(m_size);
        for (const QByteArray& piece : std::exchange(m_pieces, {}))
            body += piece;
        return body;
    }

private:
    QByteArrayList m_pieces;
    qint64 m_size = 0;
    bool m_tooLarge = false;
};

} // namespace transport_detail

QCoro::Task<HttpReply> HttpTransport::get(QUrl url, HttpHeaders headers) const {
    return send("GET", std::move(url), {}, std::move(headers));
}

QCoro::Task<HttpReply> HttpTransport::post(QUrl url, QByteArray body, HttpHeaders headers) const {
    return send("POST", std::move(url), std::move(body), std::move(headers));
}

QCoro::Task<HttpReply> HttpTransport::send(QByteArray method, QUrl url, QByteArray body,
                                           HttpHeaders headers) const {
    if (!url.isValid() || url.host().isEmpty())
        throw HttpError(describe(method, url) + QStringLiteral(" failed: the URL has no host"));

    requirePlainHeaders(method, url, headers);
    const QNetworkRequest request = makeRequest(*m_network, url, headers);
    QNetworkReply* const started =
        method == "POST" ? m_network->post(request, body) : m_network->get(request);
    // The network manager deletes its replies when it goes, and newer QCoro resumes the wait
    // only after that: the request then ends without a reply.
    const QPointer<QNetworkReply> reply(started);
    // The idle time-out starts again with every byte, so a reply that trickles in would hold the
    // page for good without a deadline of its own.
    const int deadlineMs = requestDeadlineOf(*m_network);
    const std::shared_ptr<const bool> overDeadline = abortAtDeadline(started, deadlineMs);
    // Otherwise the network thread reads ahead without bound while this one takes the body.
    started->setReadBufferSize(1024 * 1024);
    const auto received = std::make_shared<transport_detail::BodyBuffer>();
    QObject::connect(started, &QNetworkReply::readyRead, started,
                     [started, received] { received->take(*started); });
    co_await started;
    if (!reply)
        throw HttpError(describe(method, url) + QStringLiteral(" failed: the request was dropped"));
    reply->deleteLater();
    if (*overDeadline)
        throw HttpError(
            describe(method, url) +
            QStringLiteral(" failed: no whole reply within %1 s").arg(deadlineMs / 1000.0));
    received->take(*reply); // what came with the end of the reply
    if (received->tooLarge())
        throw HttpError(describe(method, url) +
                        QStringLiteral(" failed: the reply is larger than %1 MiB")
                            .arg(maxBodyBytes / (1024 * 1024)));

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isTransportFailure(reply->error()))
        throw HttpError(describe(method, url) + QStringLiteral(" failed: ") +
                        reply->errorString().replace(url.toString(), shownUrl(url)));

    co_return HttpReply{.status = status.toInt(),
                        .body = received->takeBody(),
                        .contentType = reply->rawHeader("content-type")};
}

} // namespace mh
