/*
 * Parses hex colour text and builds a ten-shade swatch from one colour. The parser normalises its
 * text to at most eight digits before reading a number, so bad input ends as no value. The swatch
 * builder runs each channel through one shading formula, with strength 0.5 as the neutral point.
 */
#include "theme/color_conversion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mh {

namespace {

QString argbText(QRgb value) {
    return QStringLiteral("#%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

// Moves one channel towards white (delta >= 0) or black (delta < 0); std::round takes halves away
// from zero.
int shadeChannel(int channel, double delta) {
    const double room = delta < 0 ? channel : 255 - channel;
    return channel + static_cast<int>(std::round(room * delta));
}

} // namespace

QString MaterialColor::toString() const {
    return shades.empty() ? argbText(value)
                          : QStringLiteral("MaterialColor(%1)").arg(argbText(value));
}

// The map is walked in key order, so equal swatches give equal hashes.
size_t qHash(const MaterialColor& color, size_t seed) noexcept {
    seed = hashFields(seed, color.value);
    for (const auto& [key, shade] : color.shades)
        seed = hashFields(seed, key, shade);
    return seed;
}

std::optional<QRgb> HexColor::fromHex(const QString& text) {
    // The alpha goes in front of the '#', which is removed next: "#38BFA7" becomes "ff#38BFA7",
    // then "ff38BFA7". Seven digits without a '#' grow to nine and are rejected.
    QString digits = text.size() == 6 || text.size() == 7 ? QStringLiteral("ff") + text : text;
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        digits.remove(hash, 1);
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    // Checked here because toUInt() would also take blanks, a sign or a "0x" prefix.
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    return digits.toUInt(nullptr, 16);
}

MaterialColor ColorConversion::toMaterialColor(QRgb color) {
    MaterialColor swatch{.value = color};
    std::vector<double> strengths{0.05};
    for (int i = 1; i < 10; ++i)
        strengths.push_back(0.1 * i);
    for (const double strength : strengths) {
        const double delta = 0.5 - strength;
        // Rounding gives exact keys although 0.1 * i is inexact. For a channel of 56, key 50 has
        // delta 0.45 and gives 56 + round(199 * 0.45) = 146; key 900 has delta -0.4 and gives 56 -
        // 22 = 34.
        swatch.shades[static_cast<int>(std::round(strength * 1000))] =
            qRgb(shadeChannel(qRed(color), delta), shadeChannel(qGreen(color), delta),
                 shadeChannel(qBlue(color), delta));
    }
    return swatch;
}

} // namespace mh
