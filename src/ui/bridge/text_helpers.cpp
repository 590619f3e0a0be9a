#include "ui/bridge/text_helpers.h"

#include "foundation/list_text.h"
#include "foundation/string_extensions.h"

#include <QVariantMap>

namespace mh {

QVariantList TextHelpers::generateListText(const QString& side, bool isBilateral,
                                           const QString& text) const {
    QVariantList pieces;
    for (const TextPiece& piece : mh::generateListText(side, isBilateral, text))
        pieces << QVariantMap{{QStringLiteral("text"), piece.text},
                              {QStringLiteral("highlighted"), piece.highlighted}};
    return pieces;
}

QString TextHelpers::toTitleCase(const QString& text) const {
    return mh::toTitleCase(text);
}

} // namespace mh
