/*
 * Cuts a question line into pieces and fills in the side. controlledSplit delivers the parts
 * around the first marker, and generateListText keeps the plain ones and swaps those holding a
 * marker for the side pieces.
 */
#include "foundation/list_text.h"

#include "foundation/string_extensions.h"

#include <QCoreApplication>

namespace mh {

namespace {

void appendSidePieces(std::vector<TextPiece>& pieces, const QString& side) {
    pieces.push_back({.text = QLatin1Char(' ') + side, .highlighted = true});
    pieces.push_back({.text = QLatin1Char(' ') + QCoreApplication::translate("ListText", "Side")});
}

} // namespace

QString TextPiece::toString() const {
    return RecordText("TextPiece").field("text", text).field("highlighted", highlighted).done();
}

size_t qHash(const TextPiece& piece, size_t seed) noexcept {
    return hashFields(seed, piece.text, piece.highlighted);
}

std::vector<TextPiece> generateListText(const QString& side, bool isBilateral,
                                        const QString& text) {
    const QString marker = QString::fromLatin1(kSideMarker);
    std::vector<TextPiece> pieces;
    if (!text.contains(marker)) {
        pieces.push_back({.text = text});
        // The flag counts only here; a text with a marker gets its side pieces whatever
        // isBilateral says.
        if (isBilateral)
            appendSidePieces(pieces, side);
        return pieces;
    }
    // With side "Left", "Lift{side} arm" becomes "Lift", " Left", " Side" and " arm".
    for (const QString& piece : controlledSplit(text)) {
        // A marker at the start or end of the text leaves an empty part beside it.
        if (piece.isEmpty())
            continue;
        if (piece.contains(marker))
            appendSidePieces(pieces, side);
        else
            pieces.push_back({.text = piece});
    }
    return pieces;
}

} // namespace mh
