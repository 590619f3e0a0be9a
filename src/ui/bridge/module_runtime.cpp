#include "ui/bridge/module_runtime.h"

#include "ui/bridge/cached_image_provider.h"
#include "ui/bridge/module_translator.h"
#include "ui/bridge/shadow_image_provider.h"
#include "ui/bridge/tinted_icon_provider.h"

#include <QQmlEngine>
#include <QQuickStyle>

#include <stdexcept>

namespace mh {

namespace {
constexpr char kRuntimeProperty[] = "mhModuleRuntime";
}

ModuleRuntime::ModuleRuntime(Container& container, QObject* parent)
    : QObject(parent)
    , m_container(container) {}

void ModuleRuntime::install(QQmlEngine& engine) {
    // The module draws every control itself; the plain style is also the quickest to load. It is
    // set once: the style is the process's, and fixed once controls have loaded.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    Q_UNUSED(styled);
    // The module's QML is compiled into the binary under qrc:/MovementHealth.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QString::fromLatin1(CachedImageProvider::kName),
                            new CachedImageProvider(this));
    engine.addImageProvider(QString::fromLatin1(ShadowImageProvider::kName),
                            new ShadowImageProvider);
    engine.addImageProvider(QString::fromLatin1(TintedIconProvider::kName), new TintedIconProvider);
    engine.setProperty(kRuntimeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    new ModuleTranslator(&engine);
}

ModuleRuntime& ModuleRuntime::of(QQmlEngine* engine) {
    auto* runtime =
        engine ? qobject_cast<ModuleRuntime*>(engine->property(kRuntimeProperty).value<QObject*>())
               : nullptr;
    if (!runtime)
        throw std::logic_error("the QML engine has no module runtime");
    return *runtime;
}

ModuleRuntime& ModuleRuntime::of(const QObject* qmlObject) {
    return of(qmlEngine(qmlObject));
}

} // namespace mh
