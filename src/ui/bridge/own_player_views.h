#pragma once

#include "state/state.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace mh {

// The clips that views show with a player of their own (a sheet's or a dialog's clip, with
// sound). While one does, the shared silent player of the same URL (the page's inline clip
// behind it) pauses, so that a screen never decodes one clip twice.
class OwnPlayerViews : public QObject {
    Q_OBJECT
public:
    void add(const QString& url);
    void remove(const QString& url);
    bool shows(const QString& url) const { return m_counts.value(url) > 0; }

signals:
    // shows(url) changed.
    void changed(const QString& url);

private:
    QHash<QString, int> m_counts;
};

inline const Provider<std::shared_ptr<OwnPlayerViews>> ownPlayerViewsProvider{
    "ownPlayerViewsProvider", [](Ref&) { return std::make_shared<OwnPlayerViews>(); },
    Lifetime::KeepAlive};

} // namespace mh
