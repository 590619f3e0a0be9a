#pragma once

// Operations on texts and on whole seconds that several screens use.

#include <QString>
#include <QStringList>

namespace mh {

inline constexpr char kSideMarker[] = "{side}";

// Splits at the first "{side}" only: the text alone, or before, "{side}" and after (later markers
// stay inside the last piece).
QStringList controlledSplit(const QString& text);

// The first character in upper case, the rest in lower case.
QString toCapitalized(const QString& text);

// Every blank-separated word capitalised; runs of blanks become one blank, and a leading or
// trailing blank stays.
QString toTitleCase(const QString& text);

// "M:SS": whole minutes unpadded, seconds with two digits (75 gives "1:15"); below zero gives
// "0:00".
QString toMinutesFormat(int seconds);

// Whether text holds a control character (C0, DEL or C1, such as a line break or U+0085) or a
// Unicode line or paragraph separator: a value that reaches a request header or URL must not,
// or a reader that breaks lines on it could take it for the start of a header of its own.
bool hasControlCharacters(const QString& text);

} // namespace mh
