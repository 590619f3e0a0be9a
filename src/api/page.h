#pragma once

#include "api/page_type.h"
#include "foundation/record.h"

#include <QObject>

namespace mh {

// One page of a relief programme: what to show, and the id of the assessment, prescribed
// exercise or infographic it shows.
struct Page {
    Q_GADGET
    // As a number, which QML compares with PageType.Value.
    Q_PROPERTY(int type READ typeValue)
    Q_PROPERTY(qint64 id MEMBER id)

public:
    PageType type = PageType::assessment;
    qint64 id = 0;

    int typeValue() const { return int(type); }

    bool operator==(const Page&) const = default;

    static Page fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const Page& page, size_t seed = 0) noexcept;

} // namespace mh
