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

// Whether text holds a C0 control character or DEL, such as a line break: a value that reaches
// a request header or URL must not, or it could start a header of its own.
bool hasControlCharacters(const QString& text);

} // namespace mh
