#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace mh {

// "key=value&..." with every character but the unreserved ones percent-encoded, so that "+", "&"
// and "=" inside a value arrive as they were.
QByteArray encodeQuery(const QList<std::pair<QString, QString>>& items);

} // namespace mh
