#pragma once

#include <QByteArray>
#include <QString>

namespace mh {

// One HTTP reply as the transport gives it.
struct HttpReply {
    int status = 0;
    QByteArray body;
    QByteArray contentType;

    // The body decoded with the charset the content type names.
    QString text() const;
    // The same text in UTF-8: the body itself, without a copy, when it is UTF-8 already.
    QByteArray utf8() const;
};

// UTF-8, ASCII and ISO-8859-1 are understood by name. Without a known charset, JSON is UTF-8
// (RFC 8259 has no other encoding for it) and anything else ISO-8859-1, as HTTP/1.1 had it.
QString decodeBodyText(const QByteArray& body, const QByteArray& contentType);

} // namespace mh
