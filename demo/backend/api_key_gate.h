#pragma once

#include <QByteArray>
#include <QHttpServerResponse>

namespace mh {

// Whether the value of an "Authorization" header is "Apikey <key>" (the scheme in any letter
// case), compared in time independent of where the keys differ.
bool carriesApiKey(const QByteArray& authorization, const QByteArray& apiKey);

// The answer to a request without the right key.
QHttpServerResponse unauthorisedReply();

} // namespace mh
