/*
 * Draws blurred shadows in memory for image requests. A request is parsed and range-checked,
 * scaled to device pixels and handed to renderShadow, which paints a rounded mask and lets
 * blurShadow blur and colour it. The face, if asked for, is painted last, over the finished
 * shadow.
 */
#include "ui/bridge/shadow_image_provider.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mh {

namespace {

constexpr int kMaxSide = 4096;
constexpr int kMaxKernel = 256;
constexpr qreal kMaxScale = 4; // device pixels per point

// One pass of the separable blur over rows (step 1) or columns (step width). As the effects do,
// each pass lifts its result by 1 / 0.98 and clamps it.
void blurPass(const std::vector<float>& in, std::vector<float>& out, int width, int height,
              const std::vector<float>& weights, bool alongRows) {
    // The weights hold 2 * kernel + 1 entries, with the centre at index kernel.
    const int kernel = int(weights.size() / 2);
    const int length = alongRows ? width : height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int at = alongRows ? x : y;
            float sum = 0;
            // The range is cut at the picture's edges, so samples beyond them count as
            // transparent. The weights are not rescaled for the cut: at position 0, only the
            // centre and the following samples contribute.
            for (int i = std::max(-kernel, -at); i <= std::min(kernel, length - 1 - at); ++i)
                sum += weights[size_t(i + kernel)] *
                       in[size_t(alongRows ? y * width + x + i : (y + i) * width + x)];
            out[size_t(y * width + x)] = std::min(1.0f, sum / 0.98f);
        }
    }
}

} // namespace

QImage renderShadow(QSize shape, qreal cornerRadius, int kernelRadius, qreal deviation,
                    const QColor& color) {
    QImage mask(shape.width() + 2 * kernelRadius, shape.height() + 2 * kernelRadius,
                QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The painter lives in its own block so that it has finished with the mask before
        // blurShadow reads it.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(kernelRadius, kernelRadius, shape.width(), shape.height()),
                                cornerRadius, cornerRadius);
    }
    return blurShadow(mask, kernelRadius, deviation, color);
}

QImage blurShadow(const QImage& mask, int kernelRadius, qreal deviation, const QColor& color) {
    const int width = mask.width();
    const int height = mask.height();
    std::vector<float> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // Read line by line, because QImage may pad each row to a 32-bit boundary while alpha is
        // packed without gaps.
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            alpha[size_t(y * width + x)] = float(line[x]) / 255.0f;
    }

    std::vector<float> weights(size_t(2 * kernelRadius + 1));
    float total = 0;
    for (int i = -kernelRadius; i <= kernelRadius; ++i) {
        const float w = float(std::exp(-double(i * i) / (2 * deviation * deviation)));
        weights[size_t(i + kernelRadius)] = w;
        total += w;
    }
    // Scaled to sum to 1, so that the blur itself keeps the level of an evenly covered area. Only
    // the lift in blurPass raises it: 0.5 becomes about 0.510 after one pass and 0.521 after two.
    for (float& w : weights)
        w /= total;

    std::vector<float> rows(alpha.size());
    // Each pass needs separate input and output, since it still reads neighbours after writing a
    // pixel. The second pass can reuse alpha because by then only rows is read.
    blurPass(alpha, rows, width, height, weights, true);
    blurPass(rows, alpha, width, height, weights, false);

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    // The format wants colour channels already multiplied by alpha, so the colour's alpha goes in
    // here and the coverage t below. Opaque red at t = 0.5 gives red 128 and alpha 128.
    const float r = float(color.redF() * color.alphaF());
    const float g = float(color.greenF() * color.alphaF());
    const float b = float(color.blueF() * color.alphaF());
    const float a = float(color.alphaF());
    const auto channel = [](float value) { return int(std::lround(value * 255.0f)); };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float t = alpha[size_t(y * width + x)];
            line[x] = qRgba(channel(r * t), channel(g * t), channel(b * t), channel(a * t));
        }
    }
    return shadow;
}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const QStringList parts = id.split(QLatin1Char('/'));
    // Either the seven shadow fields alone or all three face fields with them; no count in between
    // is accepted.
    const bool withFace = parts.size() == 10;
    if (parts.size() != 7 && !withFace)
        return {};
    // One flag per number parsed. The colours are checked by isValid instead, and the last two
    // flags stay true when there is no face.
    bool ok[8] = {true, true, true, true, true, true, true, true};
    const int width = parts[0].toInt(&ok[0]);
    const int height = parts[1].toInt(&ok[1]);
    const qreal cornerRadius = parts[2].toDouble(&ok[2]);
    const int kernel = parts[3].toInt(&ok[3]);
    const qreal deviation = parts[4].toDouble(&ok[4]);
    const QColor color = QColor::fromString(QLatin1Char('#') + parts[5]);
    const qreal scale = parts[6].toDouble(&ok[5]);
    const QColor face = withFace ? QColor::fromString(QLatin1Char('#') + parts[7]) : QColor();
    const int faceX = withFace ? parts[8].toInt(&ok[6]) : 0;
    const int faceY = withFace ? parts[9].toInt(&ok[7]) : 0;
    // A face offset of up to 2 * kernel keeps the face within the picture: with width 100 and
    // kernel 12 the picture is 124 wide, and an offset of 24 ends exactly at 124.
    const bool inRange = width > 0 && width <= kMaxSide && height > 0 && height <= kMaxSide &&
                         cornerRadius >= 0 && kernel >= 0 && kernel <= kMaxKernel &&
                         deviation > 0 && color.isValid() && scale > 0 && scale <= kMaxScale &&
                         (!withFace || (face.isValid() && faceX >= 0 && faceX <= 2 * kernel &&
                                        faceY >= 0 && faceY <= 2 * kernel));
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || !inRange)
        return {};
    // Drawn at the screen's pixels: scaled up afterwards, the blur would be blurred once more.
    const auto scaled = [scale](qreal value) { return int(std::lround(value * scale)); };
    // For width 100, height 40, kernel 12 and scale 2, the shape is 200 by 80 and the picture 248
    // by 128 pixels.
    QImage shadow = renderShadow({scaled(width), scaled(height)}, cornerRadius * scale,
                                 scaled(kernel), deviation * scale, color);
    if (withFace) {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(face);
        // The face's size is rounded just as the shadow's shape was, so the two match at
        // fractional scales; its offset is left unrounded.
        painter.drawRoundedRect(QRectF(faceX * scale, faceY * scale, scaled(width), scaled(height)),
                                cornerRadius * scale, cornerRadius * scale);
    }
    if (size)
        *size = shadow.size();
    return shadow;
}

} // namespace mh
