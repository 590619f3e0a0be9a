#include "theme/module_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <QResource>

#include <algorithm>
#include <array>

namespace mh {

namespace {

constexpr std::array<const char*, 9> kFaces{
    "Thin", "ExtraLight", "Light", "Regular", "Medium", "SemiBold", "Bold", "ExtraBold", "Black"};

constexpr char kEmbeddedFamily[] = "Inter";

bool installed(const char* face) {
    const QStringList styles = QFontDatabase::styles(QLatin1String(kEmbeddedFamily));
    return std::any_of(styles.begin(), styles.end(), [face](QString style) {
        return style.remove(QLatin1Char(' ')) == QLatin1String(face);
    });
}

bool loadEmbedded(const char* face) {
    const QResource resource(QStringLiteral(":/fonts/Inter-%1.otf").arg(QLatin1String(face)));
    if (!resource.isValid())
        return false;
    // The font data stays where the resource lies in the binary: no copy of it on the heap.
    const QByteArray data =
        resource.compressionAlgorithm() != QResource::NoCompression
            ? resource.uncompressedData()
            : QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      qsizetype(resource.size()));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    return id >= 0 &&
           QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kEmbeddedFamily));
}

bool loadFace(const char* face) {
    // The same face installed on the machine serves as well, without a parse of our copy.
    if (!installed(face) && !loadEmbedded(face))
        return false;
    QFont::insertSubstitution(QString::fromLatin1(kModuleFontFamily),
                              QString::fromLatin1(kEmbeddedFamily));
    return true;
}

} // namespace

bool loadModuleFontWeight(int weight) {
    // Application fonts belong to the process, whichever module instance asks first.
    static QMutex mutex;
    static std::array<int, kFaces.size()> state{}; // 0 not tried, 1 loaded, -1 failed
    const size_t index = size_t(std::clamp((weight + 50) / 100, 1, int(kFaces.size())) - 1);
    const QMutexLocker lock(&mutex);
    if (state[index] == 0)
        state[index] = loadFace(kFaces[index]) ? 1 : -1;
    return state[index] == 1;
}

} // namespace mh
