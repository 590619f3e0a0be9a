#pragma once

// Operations on lists of texts.

#include <QString>
#include <QStringList>

namespace mh {

// The elements on separate lines; "None" for an empty list.
QString addBreakLinesToList(const QStringList& list);

// True when the two lists share at least one element.
bool elementsAppearInBothList(const QStringList& first, const QStringList& second);

} // namespace mh
