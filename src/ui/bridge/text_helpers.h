#pragma once

#include "api/assessment.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace mh {

// The text helpers that screens show texts with, as the QML singleton TextHelpers.
class TextHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The assessment's question line (its label when it has no question) with the body side
    // filled in, as styled text: the side in `highlight`, everything the backend sent escaped.
    Q_INVOKABLE QString highlightedQuestion(const QString& side, const mh::Assessment& assessment,
                                            const QColor& highlight) const;
    Q_INVOKABLE QString toTitleCase(const QString& text) const;
    // A count from the backend in plain digits, however large: QML's own text of a large
    // number is in exponent form.
    Q_INVOKABLE QString wholeNumber(double value) const;
};

} // namespace mh
