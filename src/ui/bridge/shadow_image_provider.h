#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>

namespace mh {

// The shadow of a rounded rectangle as a picture: the shape's alpha blurred by a Gaussian of
// kernelRadius pixels to each side (weights by deviation, as the blur effects of Qt Quick take
// them), in color. The picture is kernelRadius larger than the shape on every side. Drawn once
// and kept as a texture, it costs nothing per frame, where a live blur effect runs its passes
// on every frame of the window.
QImage renderShadow(QSize shape, qreal cornerRadius, int kernelRadius, qreal deviation,
                    const QColor& color);

// The shadow of any shape: mask's alpha (Format_Alpha8, the shape kernelRadius in from every
// edge) blurred as renderShadow blurs it, in color, the size of mask.
QImage blurShadow(const QImage& mask, int kernelRadius, qreal deviation, const QColor& color);

// "image://shadow/WIDTH/HEIGHT/CORNER_RADIUS/KERNEL_RADIUS/DEVIATION/AARRGGBB/SCALE": renderShadow
// of those, all of them SCALE times larger: the screen's device pixels per point (at most 4),
// which Qt Quick takes such a picture to be drawn at. With "/FACE_AARRGGBB/FACE_X/FACE_Y" after
// them, the shape itself is drawn over its shadow in that colour, FACE_X, FACE_Y points in from
// the picture's corner: a card and its shadow in one texture, drawn in one pass. An id out of
// shape or range gives no picture.
class ShadowImageProvider final : public QQuickImageProvider {
public:
    static constexpr char kName[] = "shadow";

    ShadowImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace mh
