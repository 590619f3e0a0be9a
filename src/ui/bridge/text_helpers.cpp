/*
 * Prepares texts for QML, building the highlighted question piece by piece from generateListText
 * and passing the other conversions to library or shared functions.
 */
#include "ui/bridge/text_helpers.h"

#include "foundation/list_text.h"
#include "foundation/string_extensions.h"

namespace mh {

QString TextHelpers::highlightedQuestion(const QString& side, const Assessment& assessment,
                                         const QColor& highlight) const {
    const QString question =
        assessment.assessmentQuestion.isEmpty() ? assessment.label : assessment.assessmentQuestion;
    // An opaque colour is written as #RRGGBB, any other as #AARRGGBB to keep its alpha.
    const QString colour =
        highlight.alpha() == 255 ? highlight.name() : highlight.name(QColor::HexArgb);
    QString styled;
    for (const TextPiece& piece : generateListText(side, assessment.isBilateral, question)) {
        // Escaped before the font tags are added, so that only these tags act as markup.
        const QString text = piece.text.toHtmlEscaped();
        styled += piece.highlighted
                      ? QStringLiteral("<font color=\"%1\">%2</font>").arg(colour, text)
                      : text;
    }
    return styled;
}

QString TextHelpers::toTitleCase(const QString& text) const {
    // The mh:: prefix reaches the free function; without it the method would call itself.
    return mh::toTitleCase(text);
}

QString TextHelpers::wholeNumber(double value) const {
    return QString::number(value, 'f', 0);
}

} // namespace mh
