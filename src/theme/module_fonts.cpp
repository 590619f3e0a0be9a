#include "theme/module_fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace mh {

int registerModuleFonts() {
    int loaded = 0;
    QString family;
    QDirIterator files(QStringLiteral(":/fonts"), {QStringLiteral("*.otf")}, QDir::Files);
    while (files.hasNext()) {
        // The font data stays where the resource lies in the binary: no copy of it on the heap.
        const QResource resource(files.next());
        const QByteArray data =
            resource.compressionAlgorithm() != QResource::NoCompression
                ? resource.uncompressedData()
                : QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          qsizetype(resource.size()));
        const int id = QFontDatabase::addApplicationFontFromData(data);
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
