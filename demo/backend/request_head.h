#pragma once

#include <QByteArray>

namespace mh {

// What the guard needs of one HTTP/1.1 request head (its request line and header lines, up to
// and including the blank line that ends it).
struct RequestHead {
    QByteArray target;        // the request line's second word
    QByteArray authorization; // the first Authorization header's value
    qint64 contentLength = 0;
    bool chunked = false; // a Transfer-Encoding header of any value
    // A head the HTTP server could read otherwise: a header name that is no token (such as
    // "Content-Length :" or a folded line), a line without a colon, or a Content-Length that
    // comes twice or is no plain number.
    bool ambiguous = false;
};

RequestHead readRequestHead(const QByteArray& head);

} // namespace mh
