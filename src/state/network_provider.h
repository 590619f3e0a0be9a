#pragma once

#include "state/state.h"

#include <QNetworkAccessManager>

#include <memory>

namespace mh {

// One network access manager for the whole module, so that connections are shared by every
// client and download.
inline const Provider<std::shared_ptr<QNetworkAccessManager>> networkAccessManagerProvider{
    "networkAccessManagerProvider",
    [](Ref&) { return std::make_shared<QNetworkAccessManager>(); }, Lifetime::KeepAlive};

} // namespace mh
