#include "theme/module_fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

namespace mh {

int registerModuleFonts() {
    int loaded = 0;
    QString family;
    QDirIterator files(QStringLiteral(":/fonts"), {QStringLiteral("*.otf")}, QDir::Files);
    while (files.hasNext()) {
        const int id = QFontDatabase::addApplicationFont(files.next());
        if (id < 0)
            continue;
        ++loaded;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty())
            family = families.first();
    }
    if (!family.isEmpty())
        QFont::insertSubstitution(QString::fromLatin1(kModuleFontFamily), family);
    return loaded;
}

} // namespace mh
