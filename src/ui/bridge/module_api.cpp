/*
 * Mirrors three providers of the container into values that QML can bind to. The constructor
 * subscribes to the configuration, colour and text providers, then runs each update once. After
 * that, a change re-reads its provider, replaces the stored copy and emits the matching signal,
 * and the getters for those three return the copy. The usage counters and the exit call go to the
 * container when they are called.
 */
#include "ui/bridge/module_api.h"

#include "host/method_channel_service.h"
#include "host/module_keys_manager.h"
#include "host/usage_data_manager.h"
#include "theme/theme_notifiers.h"
#include "ui/bridge/app_configuration.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlEngine>

namespace mh {

namespace {

// An unset colour becomes an invalid QVariant, which QML sees as undefined and can tell from a
// real colour such as black.
QVariant colorOrNone(const std::optional<MaterialColor>& color) {
    return color ? QVariant(color->color()) : QVariant();
}

} // namespace

ModuleApi::ModuleApi(Container& container, QObject* parent)
    : QObject(parent)
    , m_container(container) {
    m_subscriptions.push_back(
        container.subscribe(appConfigurationProvider, [this] { updateApp(); }));
    m_subscriptions.push_back(
        container.subscribe(colorThemeNotifierProvider, [this] { updateColors(); }));
    m_subscriptions.push_back(
        container.subscribe(textThemeNotifierProvider, [this] { updateText(); }));
    // Fills the copies before the constructor returns, so QML does not read an empty palette while
    // it waits for a first change.
    updateApp();
    updateColors();
    updateText();
}

ModuleApi* ModuleApi::create(QQmlEngine* engine, QJSEngine*) {
    // The QML engine calls this for the singleton and owns the result, hence no parent. The lookup
    // throws when the engine has no runtime, so ModuleRuntime::install() must run before QML first
    // uses Module.
    return new ModuleApi(ModuleRuntime::of(engine).container());
}

UsageDataManager* ModuleApi::usage() const {
    return &m_container.notifier(usageDataManagerProvider);
}

void ModuleApi::exitSDK() {
    // The mh:: is needed: a bare exitSDK would find this method, which takes no argument.
    mh::exitSDK(m_container);
}

void ModuleApi::updateApp() {
    m_app = m_container.read(appConfigurationProvider);
    emit appChanged();
}

void ModuleApi::updateColors() {
    const ColorTheme t = m_container.read(colorThemeNotifierProvider);
    m_colors = {
        {QStringLiteral("tavoBeige"), t.tavoBeige.color()},
        {QStringLiteral("tavoNavy"), t.tavoNavy.color()},
        {QStringLiteral("tavoBlack"), t.tavoBlack.color()},
        {QStringLiteral("prescriptions"), t.prescriptions.color()},
        {QStringLiteral("prescriptionsLight"), t.prescriptionsLight.color()},
        {QStringLiteral("assessments"), t.assessments.color()},
        {QStringLiteral("assessmentsLight"), t.assessmentsLight.color()},
        {QStringLiteral("session"), t.session.color()},
        {QStringLiteral("sessionLight"), t.sessionLight.color()},
        {QStringLiteral("iconsColor"), t.iconsColor.color()},
        {QStringLiteral("hideDropShadow"), t.hideDropShadow},
        {QStringLiteral("showAssessmentPreviewCloseIcon"), t.showAssessmentPreviewCloseIcon},
        {QStringLiteral("sliderInputColor"), colorOrNone(t.sliderInputColor)},
        {QStringLiteral("sliderInputBackgroundColor"), colorOrNone(t.sliderInputBackgroundColor)},
        {QStringLiteral("sliderInputIconColor"), colorOrNone(t.sliderInputIconColor)},
    };
    emit colorsChanged();
}

void ModuleApi::updateText() {
    const TextTheme theme = m_container.read(textThemeNotifierProvider);
    m_text.clear();
    // Each role pairs a name with a pointer to a TextTheme member, so one table gives both the key
    // and the font.
    for (const auto& role : kTextRoles)
        m_text.insert(QString::fromLatin1(role.name), (theme.*role.style).toFont());
    emit textChanged();
}

} // namespace mh
