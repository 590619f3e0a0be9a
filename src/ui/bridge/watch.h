#pragma once

#include "ui/bridge/binding.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace mh {

// A page's handle on one holder: Watch { provider: "assessmentsProvider" }. It shows the value
// (typed: a record, a list of records, a number), whether it has one, is loading or failed, and
// the controller, which a page casts to its type (`watch.controller as AssessmentInput`); the
// holder stays alive while the Watch exists.
class Watch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QObject* controller READ controller NOTIFY controllerChanged)

public:
    explicit Watch(QObject* parent = nullptr);
    ~Watch() override;

    QString provider() const { return m_provider; }
    void setProvider(const QString& provider);
    QVariant argument() const { return m_argument; }
    void setArgument(const QVariant& argument);

    QVariant value() const { return m_value; }
    bool hasValue() const { return m_hasValue; }
    bool loading() const { return m_loading; }
    bool hasError() const { return m_hasError; }
    QObject* controller() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void providerChanged();
    void argumentChanged();
    void changed();
    void controllerChanged();

private:
    void rebind();
    void refresh();

    QString m_provider;
    QVariant m_argument;
    bool m_complete = false;
    std::unique_ptr<Binding> m_binding;
    QVariant m_value;
    bool m_hasValue = false;
    bool m_loading = false;
    bool m_hasError = false;
};

} // namespace mh
