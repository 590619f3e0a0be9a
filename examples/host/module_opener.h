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
    // The host's settings for every visit as a JSON object ("apiKey", "userId", "apiBaseUrl",
    // the look); each button adds its starting page.
    Q_PROPERTY(QByteArray settings MEMBER m_settings)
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
    QByteArray m_settings;
    std::unique_ptr<mh::Module> m_module;
    QStringList m_counters;
    QString m_error;
};
