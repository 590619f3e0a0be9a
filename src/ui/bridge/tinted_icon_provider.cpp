/*
 * Reads a picture from the Qt resources at the wanted size and replaces its colour while keeping
 * its alpha. The id carries both colour and source; a malformed id, a source that is not qrc or an
 * unreadable picture gives a null image.
 */
#include "ui/bridge/tinted_icon_provider.h"

#include <QColor>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

namespace mh {

QImage TintedIconProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    // Only the first slash separates, since the source after it has slashes of its own.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    QColor color = QColor::fromString(QLatin1Char('#') + id.left(slash));
    const QUrl source(id.mid(slash + 1));
    if (!color.isValid() || source.scheme() != QLatin1String("qrc"))
        return {};
    // The resource qrc:/a/b.svg is opened under its file name form, :/a/b.svg.
    QImageReader reader(QLatin1Char(':') + source.path());
    QSize scaled = reader.size();
    if (scaled.isEmpty())
        return {};
    // A side that is not requested sets no limit: a 48 by 24 picture asked for at width 24 becomes
    // 24 by 12.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        scaled.scale(requestedSize, Qt::KeepAspectRatio);
    else if (requestedSize.width() > 0 || requestedSize.height() > 0)
        scaled.scale(requestedSize.width() > 0 ? requestedSize.width() : INT_MAX,
                     requestedSize.height() > 0 ? requestedSize.height() : INT_MAX,
                     Qt::KeepAspectRatio);
    reader.setScaledSize(scaled);
    QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (icon.isNull())
        return {};
    color.setAlpha(255); // the colour's own alpha is the item's opacity
    QPainter painter(&icon);
    // SourceIn takes the fill's colour and multiplies its alpha by the picture's, which is why the
    // fill has to be opaque.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(icon.rect(), color);
    painter.end();
    if (size)
        *size = icon.size();
    return icon;
}

} // namespace mh
