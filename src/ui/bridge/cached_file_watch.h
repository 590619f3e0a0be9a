#pragma once

#include "media/file_cache_providers.h"
#include "ui/bridge/watch.h"

namespace mh::qml {

// The cached file of a media URL, downloaded first when missing; empty when the clip cannot be
// cached and streams from the network.
class CachedFileWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER m_url NOTIFY argumentChanged)
    Q_PROPERTY(QString value READ value NOTIFY changed)
public:
    QString value() const { return valueAs<QString>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, cachedFileProvider(m_url), std::move(onChange));
    }

private:
    QString m_url;
};

} // namespace mh::qml
