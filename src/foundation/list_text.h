#pragma once

// The pieces of an assessment's question line with the body side filled in.

#include "foundation/record.h"

#include <QString>

#include <vector>

namespace mh {

// One piece of the line; a highlighted piece is drawn in the side style, the others in the
// normal style.
struct TextPiece {
    QString text;
    bool highlighted = false;

    bool operator==(const TextPiece&) const = default;
    QString toString() const;
};

size_t qHash(const TextPiece& piece, size_t seed = 0) noexcept;

// `side` is "Left", "Right" or empty. A "{side}" marker in `text` is replaced by the side pieces
// (" <side>" highlighted, then " Side"); without a marker a bilateral text is followed by them.
// The text is split at its first marker only, so a later piece that holds another marker is
// replaced by the side pieces as a whole.
std::vector<TextPiece> generateListText(const QString& side, bool isBilateral, const QString& text);

} // namespace mh
