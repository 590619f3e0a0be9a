#pragma once

#include "foundation/record.h"

#include <QString>

namespace mh {

// Reads the embedded seed file ":/seed/<name>.json". Every text that starts with "/media/" is
// turned into an absolute URL on baseUrl, so that the client fetches media from this server.
// Throws std::runtime_error naming the file when it is missing or not JSON.
Json loadSeed(const QString& name, const QString& baseUrl);

// Throws std::runtime_error for a seed whose content is not as the server needs it.
[[noreturn]] void seedError(const char* seedName, const std::string& what);

// The member key of a seed object, which must pass hasType (what says how, for the error);
// throws std::runtime_error naming the seed otherwise.
const Json& seedMember(const char* seedName, const Json& object, const char* key,
                       bool (Json::*hasType)() const noexcept, const char* what);

} // namespace mh
