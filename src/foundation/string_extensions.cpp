/*
 * Stateless text helpers, each working from its arguments alone; title casing passes every word
 * through the single-word capitaliser.
 */
#include "foundation/string_extensions.h"

#include <QRegularExpression>

#include <algorithm>

namespace mh {

QStringList controlledSplit(const QString& text) {
    const QString marker = QString::fromLatin1(kSideMarker);
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return {text};
    // A marker at either end still gives three pieces: "{side}x" becomes "", "{side}", "x".
    return {text.left(at), marker, text.mid(at + marker.size())};
}

QString toCapitalized(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString toTitleCase(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral(" +"));
    // Works on a copy, since replace() edits in place. A leading blank yields an empty first word,
    // which join() turns back into the blank.
    QStringList words = QString(text).replace(blanks, QStringLiteral(" ")).split(QLatin1Char(' '));
    for (QString& word : words)
        word = toCapitalized(word);
    return words.join(QLatin1Char(' '));
}

QString toMinutesFormat(int seconds) {
    // A count-down that ran past zero shows zero, never a negative remainder.
    seconds = std::max(seconds, 0);
    // Minutes never roll into hours: 3675 gives "61:15".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool hasControlCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
    });
}

} // namespace mh
