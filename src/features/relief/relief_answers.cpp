/*
 * Turns answers into text and merges them into the values sent to the relief endpoint.
 */
#include "features/relief/relief_answers.h"

#include <QStringList>

namespace mh {

QString reliefAnswerText(const QVariant& value) {
    if (value.typeId() != QMetaType::QVariantMap)
        return value.toString();
    const QVariantMap entries = value.toMap();
    QStringList parts;
    // QVariantMap iterates in key order, so the text does not depend on insertion order. Nested
    // maps recurse, and an empty map gives "{}".
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        parts << it.key() + QStringLiteral(": ") + reliefAnswerText(it.value());
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

void addReliefAnswers(ReliefAssessmentValues& values, const QVariantMap& answers) {
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        // A skipped null leaves an earlier answer under the same key in place.
        if (it.value().isValid() && !it.value().isNull())
            values.insert(it.key(), reliefAnswerText(it.value()));
    }
}

} // namespace mh
