/*
 * Joins a list for display and tests two lists for a common element; the comparison is exact and
 * case-sensitive, and an empty list shares nothing.
 */
#include "foundation/text_lists.h"

#include <QCoreApplication>

#include <algorithm>

namespace mh {

QString addBreakLinesToList(const QStringList& list) {
    return list.isEmpty() ? QCoreApplication::translate("TextLists", "None")
                          : list.join(QLatin1Char('\n'));
}

bool elementsAppearInBothList(const QStringList& first, const QStringList& second) {
    return std::any_of(first.begin(), first.end(),
                       [&](const QString& element) { return second.contains(element); });
}

} // namespace mh
