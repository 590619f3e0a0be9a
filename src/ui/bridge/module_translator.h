#pragma once

#include <QLocale>
#include <QObject>
#include <QTranslator>

namespace mh {

// The module's texts in the language of a locale (the system's, unless the host app set another
// default), when the module has a translation for it.
// One per engine: it keeps its translator installed on the application for as long as it lives,
// so that two modules in one process each hold theirs and neither removes the other's.
class ModuleTranslator : public QObject {
    Q_OBJECT
public:
    explicit ModuleTranslator(QObject* parent = nullptr, const QLocale& locale = QLocale(),
                              const QString& folder = QStringLiteral(":/i18n"));
    ~ModuleTranslator() override;

    // Whether a translation for the locale was found and installed.
    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace mh
