/*
 * Paints a text's shadow by drawing the glyphs into an alpha mask at device resolution, blurring
 * it with blurShadow and drawing the result back at the item's size. A change to any of the
 * properties schedules a repaint through the one shared signal.
 */
#include "ui/bridge/text_shadow_item.h"

#include "ui/bridge/shadow_image_provider.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace mh {

namespace {

constexpr int kMaxTextShadowSide = 4096;

} // namespace

TextShadowItem::TextShadowItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(this, &TextShadowItem::changed, this, [this] { update(); });
}

void TextShadowItem::paint(QPainter* painter) {
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1;
    const int width = int(std::ceil(this->width() * scale));
    const int height = int(std::ceil(this->height() * scale));
    // The limit counts device pixels: at a ratio of 2, an item may be up to 2048 points on a side.
    if (m_text.isEmpty() || width <= 0 || height <= 0 || width > kMaxTextShadowSide ||
        height > kMaxTextShadowSide)
        return;
    // Drawn at the screen's pixels: scaled up afterwards, the blur would be blurred once more.
    const int kernel = int(std::lround(m_kernelRadius * scale));
    const qreal margin = m_kernelRadius;
    const QRectF box(margin, margin, this->width() - 2 * margin, this->height() - 2 * margin);
    const int flags = m_horizontalAlignment | m_verticalAlignment | (m_wrap ? Qt::TextWordWrap : 0);
    QImage mask(width, height, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter glyphs(&mask);
        glyphs.setRenderHint(QPainter::TextAntialiasing);
        // The font and box stay in points and the painter scales them, while the kernel and
        // deviation are scaled by hand because the blur works on pixels.
        glyphs.scale(scale, scale);
        glyphs.setFont(m_font);
        glyphs.setPen(Qt::black);
        glyphs.drawText(box, flags, m_text);
    }
    const QImage shadow = blurShadow(mask, kernel, m_deviation * scale, m_color);
    painter->drawImage(QRectF(0, 0, this->width(), this->height()), shadow);
}

} // namespace mh
