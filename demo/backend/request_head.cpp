/*
 * Reads the target and the few headers that decide whether a request may pass, line by line. Doubt
 * is recorded in ambiguous instead of ending the scan, and once set the flag stays set. For "GET
 * /a HTTP/1.1" with "Content-Length: 12" the result has target "/a" and contentLength 12.
 */
#include "request_head.h"

#include <QList>

#include <algorithm>

namespace mh {

namespace {

// A header name as HTTP defines it; whitespace or a fold before the colon is not one.
bool isToken(const QByteArray& name) {
    static const QByteArray punctuation = QByteArrayLiteral("!#$%&'*+-.^_`|~");
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               punctuation.contains(c);
    });
}

bool isPlainNumber(const QByteArray& text) {
    // Eighteen digits stay below the qint64 maximum of about 9.2e18, so toLongLong() cannot
    // overflow; a sign fails the digit test.
    return !text.isEmpty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

RequestHead readRequestHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    RequestHead read;
    // value() gives an empty text when the word is absent, so a one-word request line leaves
    // target empty.
    read.target = lines.value(0).trimmed().split(' ').value(1);
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        if (line.isEmpty())
            continue; // the blank line that ends the head
        const qsizetype colon = line.indexOf(':');
        // The name is not trimmed, so a space before the colon survives and fails isToken(), as
        // does the empty name.
        const QByteArray name = colon < 0 ? QByteArray() : line.first(colon).toLower();
        const QByteArray value = colon < 0 ? QByteArray() : line.sliced(colon + 1).trimmed();
        if (!isToken(name)) {
            read.ambiguous = true;
        } else if (name == "authorization" && read.authorization.isEmpty()) {
            read.authorization = value;
        } else if (name == "content-length") {
            // A second length counts as ambiguous even when it equals the first.
            read.ambiguous = read.ambiguous || lengthSeen || !isPlainNumber(value);
            lengthSeen = true;
            read.contentLength = value.toLongLong();
        } else if (name == "transfer-encoding") {
            read.chunked = true;
        }
    }
    return read;
}

} // namespace mh
