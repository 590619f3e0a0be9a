#pragma once

#include <QQuickImageProvider>

namespace mh {

// "image://tinted/AARRGGBB/qrc:/PATH": the module's own picture at PATH (an SVG above all),
// drawn at the requested size (kept within it, in its aspect ratio) in the colour, opaque, with
// the picture's own alpha. It takes the place of a colour overlay effect: one texture, no pass
// per frame. Only pictures built into the module are read.
class TintedIconProvider final : public QQuickImageProvider {
public:
    static constexpr char kName[] = "tinted";

    TintedIconProvider()
        : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace mh
