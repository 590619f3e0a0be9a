/*
 * Picks a charset for a reply body from its content type and decodes the body with it. The
 * parameters after the media type are searched first; without a charset known here, the media type
 * decides between UTF-8 and ISO-8859-1. text() and utf8() share that choice, so both give the same
 * characters.
 */
#include "api/http_reply.h"

#include <QList>
#include <QUtf8StringView>

namespace mh {

namespace {

enum class Charset { unknown, utf8, ascii, latin1 };

Charset charsetByName(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    if (lower == "utf-8" || lower == "utf8")
        return Charset::utf8;
    if (lower == "us-ascii" || lower == "ascii")
        return Charset::ascii;
    if (lower == "iso-8859-1" || lower == "iso_8859-1" || lower == "latin1" || lower == "latin-1")
        return Charset::latin1;
    return Charset::unknown;
}

// "type/subtype; charset=name" with optional blanks and quotes around the name.
Charset charsetOf(const QList<QByteArray>& parameters) {
    for (const QByteArray& parameter : parameters) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        // Quotes go only as a pair: "utf-8" in quotes loses both, while a lone quote stays and
        // makes the name unknown.
        QByteArray name = parameter.mid(equals + 1).trimmed();
        if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
            name = name.mid(1, name.size() - 2);
        // The first charset parameter settles the search, even when its name is unknown.
        return charsetByName(name);
    }
    return Charset::unknown;
}

// Expects the type trimmed and in lower case, as charsetOfBody passes it. The suffix test also
// takes types such as "application/problem+json".
bool isJsonMediaType(const QByteArray& mediaType) {
    return mediaType == "application/json" || mediaType.endsWith("+json");
}

QString fromAscii(const QByteArray& body) {
    // Latin-1 maps each byte to the character of the same number, so bytes above 0x7f can be found
    // afterwards and replaced one for one.
    QString text = QString::fromLatin1(body);
    for (QChar& c : text) {
        if (c.unicode() > 0x7f)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

Charset charsetOfBody(const QByteArray& contentType) {
    // Splitting gives at least one part even for an empty content type, so first() below has an
    // element to read.
    const QList<QByteArray> parts = contentType.split(';');
    const Charset named = charsetOf(parts.mid(1));
    // An unsupported name such as "utf-16" counts as no charset and falls through to the media
    // type.
    if (named != Charset::unknown)
        return named;
    return isJsonMediaType(parts.first().trimmed().toLower()) ? Charset::utf8 : Charset::latin1;
}

} // namespace

QString decodeBodyText(const QByteArray& body, const QByteArray& contentType) {
    const Charset charset = charsetOfBody(contentType);
    if (charset == Charset::utf8)
        return QString::fromUtf8(body);
    if (charset == Charset::ascii)
        return fromAscii(body);
    return QString::fromLatin1(body);
}

QString HttpReply::text() const {
    return decodeBodyText(body, contentType);
}

QByteArray HttpReply::utf8() const {
    // Invalid sequences become replacement characters, as in text().
    if (charsetOfBody(contentType) == Charset::utf8 && QUtf8StringView(body).isValidUtf8())
        return body;
    // Other charsets are re-encoded: the Latin-1 byte E9 becomes C3 A9.
    return text().toUtf8();
}

} // namespace mh
