#pragma once

#include "state/state.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace mh {

// A request that receives no byte for this long fails as a transport failure.
inline constexpr int defaultTransferTimeoutMs = 30'000;

// The transfer time-out of each request made through network: the manager's own when it has one
// (tests give it a short one), the default otherwise.
inline int transferTimeoutOf(const QNetworkAccessManager& network) {
    return network.transferTimeout() > 0 ? network.transferTimeout() : defaultTransferTimeoutMs;
}

// However steadily a reply trickles in, a request of the API ends after this long, a media
// download (clips of megabytes over a slow line) after this long.
inline int requestDeadlineOf(const QNetworkAccessManager& network) {
    return 2 * transferTimeoutOf(network);
}
inline int downloadDeadlineOf(const QNetworkAccessManager& network) {
    return 20 * transferTimeoutOf(network);
}

// Aborts reply when it is not done within deadlineMs, however steadily its bytes arrive (each
// restarts the idle time-out). The flag tells afterwards whether the deadline ended it.
inline std::shared_ptr<const bool> abortAtDeadline(QNetworkReply* reply, int deadlineMs) {
    auto overDeadline = std::make_shared<bool>(false);
    QTimer::singleShot(deadlineMs, reply, [reply, overDeadline] {
        if (reply->isFinished())
            return; // done, its report not yet handled
        *overDeadline = true;
        reply->abort();
    });
    return overDeadline;
}

// One network access manager for the whole module, so that connections are shared by every
// client and download.
inline const Provider<std::shared_ptr<QNetworkAccessManager>> networkAccessManagerProvider{
    "networkAccessManagerProvider", [](Ref&) { return std::make_shared<QNetworkAccessManager>(); },
    Lifetime::KeepAlive};

} // namespace mh
