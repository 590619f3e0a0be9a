#pragma once

// The two colour conversions of the module: hex text to colour, and colour to a ten-shade swatch.

#include "foundation/record.h"

#include <QColor>
#include <QString>

#include <map>
#include <optional>

namespace mh {

// A colour, and for a swatch also its shades keyed 50, 100, 200, ..., 900. A plain colour has no
// shades.
struct MaterialColor {
    QRgb value = 0;
    std::map<int, QRgb> shades;

    bool operator==(const MaterialColor&) const = default;
    QColor color() const { return QColor::fromRgba(value); }
    // "#AARRGGBB" for a plain colour, "MaterialColor(#AARRGGBB)" for a swatch.
    QString toString() const;
};

size_t qHash(const MaterialColor& color, size_t seed = 0) noexcept;

namespace HexColor {

// "RRGGBB" and "#RRGGBB" are opaque; otherwise the digits are taken as ARGB as they stand, so the
// short form "#FFF" is not expanded (it gives 00000FFF). Gives none when the rest is not one to
// eight hexadecimal digits.
std::optional<QRgb> fromHex(const QString& text);

} // namespace HexColor

namespace ColorConversion {

// The swatch whose own value is `color` (alpha included) and whose opaque shades run from near
// white (50) through the colour itself (500) to near black (900).
MaterialColor toMaterialColor(QRgb color);

} // namespace ColorConversion

} // namespace mh
