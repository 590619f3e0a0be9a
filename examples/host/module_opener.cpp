/*
 * Runs one module visit at a time: open creates the module with the merged settings, its signals
 * lead to showCounters and close, and close destroys it so that open works again.
 */
#include "module_opener.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

void ModuleOpener::open(const QString& startingPage) {
    if (m_module || !m_area)
        return;
    // Text that is not a JSON object yields empty settings, so the visit then carries only what is
    // inserted here.
    QJsonObject settings = QJsonDocument::fromJson(m_settings).object();
    settings.insert(QStringLiteral("startingPage"), startingPage);
    // The two pages of one item open the first of each.
    if (startingPage == QLatin1String("assessment"))
        settings.insert(QStringLiteral("assessmentId"), 1);
    if (startingPage == QLatin1String("relief"))
        settings.insert(QStringLiteral("reliefId"), 1);

    m_module = std::make_unique<mh::Module>(m_area);
    // Connected before getResult so that signals sent during that call are not lost.
    connect(m_module.get(), &mh::Module::receiveResult, this, &ModuleOpener::showCounters);
    connect(m_module.get(), &mh::Module::popRequested, this, &ModuleOpener::close);
    m_error = m_module->getResult(
        QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact)));
    emit errorChanged();
    emit isOpenChanged();
}

void ModuleOpener::back() {
    if (m_module)
        m_module->back();
}

void ModuleOpener::showCounters(const QString& usageJson) {
    std::printf("receiveResult %s\n", qPrintable(usageJson));
    std::fflush(stdout);
    // Counters of an earlier result are replaced, not added to; a value that is no integer shows
    // as 0.
    m_counters.clear();
    const QJsonObject usage = QJsonDocument::fromJson(usageJson.toUtf8()).object();
    for (auto it = usage.begin(); it != usage.end(); ++it)
        m_counters << it.key() + QStringLiteral(": ") + QString::number(it.value().toInt());
    emit countersChanged();
}

void ModuleOpener::close() {
    m_module.reset();
    emit isOpenChanged();
    emit closed();
}
