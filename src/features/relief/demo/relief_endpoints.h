#pragma once

#include "api_router.h"
#include "relief_programmes.h"

namespace mh {

// The next page of a relief programme. Node 0 asks for the programme's first page; from any
// other node the rules of that node, read against the answers sent, choose the next one, or
// the end ({"node_id": null, "page": null}). Nothing is stored: each request says all.
class ReliefEndpoints {
public:
    explicit ReliefEndpoints(ReliefProgrammes programmes);

    void addTo(ApiRouter& router);

private:
    QHttpServerResponse nextPage(qint64 reliefId, const QHttpServerRequest& request) const;

    ReliefProgrammes m_programmes;
};

} // namespace mh
