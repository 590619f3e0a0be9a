#pragma once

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

    // The pieces of a question line with the body side filled in, each as {text, highlighted}.
    Q_INVOKABLE QVariantList generateListText(const QString& side, bool isBilateral,
                                              const QString& text) const;
    Q_INVOKABLE QString toTitleCase(const QString& text) const;
};

} // namespace mh
