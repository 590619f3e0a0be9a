#pragma once

#include <movement_health/module.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

// Opens the movement health module over an item of the host's window and shows what it sent
// back.
class ModuleOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* area MEMBER m_area)
    Q_PROPERTY(QString apiBaseUrl MEMBER m_apiBaseUrl)
    Q_PROPERTY(QString apiKey MEMBER m_apiKey)
    Q_PROPERTY(QString userId MEMBER m_userId)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QStringList counters READ counters NOTIFY countersChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    using QObject::QObject;

    bool isOpen() const { return m_module != nullptr; }
    QStringList counters() const { return m_counters; }
    QString error() const { return m_error; }

    // Opens the module on that starting page; does nothing while it is open.
    Q_INVOKABLE void open(const QString& startingPage);
    // The platform's back button, for the module while it is open.
    Q_INVOKABLE void back();

signals:
    void isOpenChanged();
    void countersChanged();
    void errorChanged();
    void closed();

private:
    void showCounters(const QString& usageJson);
    void close();

    QPointer<QQuickItem> m_area;
    QString m_apiBaseUrl;
    QString m_apiKey;
    QString m_userId;
    std::unique_ptr<mh::Module> m_module;
    QStringList m_counters;
    QString m_error;
};
