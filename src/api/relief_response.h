#pragma once

#include "api/page.h"
#include "foundation/record.h"

#include <QObject>

#include <optional>

namespace mh {

// The backend's answer to one step of a relief programme: the node it is now at and the page
// to show there. Without a node the programme is over.
struct ReliefResponse {
    Q_GADGET
    Q_PROPERTY(bool finished READ finished)
    Q_PROPERTY(bool hasPage READ hasPage)
    // -1 without a page; otherwise compared with PageType.Value.
    Q_PROPERTY(int pageType READ pageTypeValue)
    Q_PROPERTY(qint64 pageId READ pageId)

public:
    std::optional<qint64> nodeId;
    std::optional<Page> page;

    bool finished() const { return !nodeId.has_value(); }
    bool hasPage() const { return page.has_value(); }
    int pageTypeValue() const { return page ? page->typeValue() : -1; }
    qint64 pageId() const { return page ? page->id : 0; }

    bool operator==(const ReliefResponse&) const = default;

    static ReliefResponse fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const ReliefResponse& response, size_t seed = 0) noexcept;

} // namespace mh
