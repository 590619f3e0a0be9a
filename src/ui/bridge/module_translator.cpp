#include "ui/bridge/module_translator.h"

#include <QCoreApplication>

namespace mh {

ModuleTranslator::ModuleTranslator(QObject* parent, const QLocale& locale, const QString& folder)
    : QObject(parent) {
    // The source texts are English: an English locale needs no translation, and the untranslated
    // source file must not stand in for a missing language.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    if (!m_translator.load(locale, QStringLiteral("movement_health"), QStringLiteral("_"),
                           folder) ||
        m_translator.isEmpty())
        return;
    m_installed = QCoreApplication::installTranslator(&m_translator);
}

ModuleTranslator::~ModuleTranslator() {
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace mh
