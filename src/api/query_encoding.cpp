/*
 * Encodes keys and values before joining them, so only the separators stay bare: "a b" with "1&2"
 * gives a%20b=1%262.
 */
#include "api/query_encoding.h"

#include <QByteArrayList>
#include <QUrl>

namespace mh {

QByteArray encodeQuery(const QList<std::pair<QString, QString>>& items) {
    QByteArrayList pairs;
    pairs.reserve(items.size());
    for (const auto& [key, value] : items)
        pairs << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

} // namespace mh
