#include "host/method_channel_service.h"

#include "foundation/json_parse.h"
#include "foundation/string_extensions.h"
#include "host/module_keys_manager.h"
#include "host/usage_data_manager.h"

namespace mh {

namespace {

// Bounds on what the host can make large, far above any real use: every category and dashboard
// item becomes a row on screen, and the whole text is held while it is read.
constexpr qsizetype maxSettingsCharacters = 1024 * 1024;
constexpr size_t maxWorkoutCategories = 100;
constexpr size_t maxDashboardItems = 50;
constexpr size_t maxThemeEntries = 500;

void requireAtMost(const Json& collection, size_t most, const char* key) {
    if (collection.size() > most)
        throw DecodeError(key, "more than " + std::to_string(most) + " entries");
}

std::optional<Json> readThemeEntries(const Json& theme, const char* key) {
    auto entries = readNullableObject(theme, key);
    if (entries)
        requireAtMost(*entries, maxThemeEntries, key);
    return entries;
}

Json readWorkoutCategories(const Json& settings) {
    const auto it = settings.find("workout_categories");
    if (it == settings.end() || it->is_null())
        return Json::array();
    if (!it->is_array())
        throw DecodeError("workout_categories", "expected an array");
    requireAtMost(*it, maxWorkoutCategories, "workout_categories");
    for (const auto& category : *it)
        if (!category.is_object())
            throw DecodeError("workout_categories", "expected an array of objects");
    return *it;
}

std::optional<QStringList> readDashboardItems(const Json& settings) {
    if (!settings.contains("dashboard_items") || settings["dashboard_items"].is_null())
        return std::nullopt;
    requireAtMost(settings["dashboard_items"], maxDashboardItems, "dashboard_items");
    const auto items = readStringList(settings, "dashboard_items");
    return QStringList(items.begin(), items.end());
}

// For values that reach a request header or URL.
const QString& requirePlain(const QString& text, const char* key) {
    if (hasControlCharacters(text))
        throw DecodeError(key, "must not contain control characters");
    return text;
}

QString readPlainString(const Json& settings, const char* key) {
    // requirePlain returns a reference to the temporary it was given; returning by value copies
    // the text before that temporary is gone.
    return requirePlain(readOptionalString(settings, key), key);
}

std::optional<QString> readNullablePlainString(const Json& settings, const char* key) {
    auto text = readNullableString(settings, key);
    if (text)
        requirePlain(*text, key);
    return text;
}

ModuleKeysManager::Update decodeSettings(const QString& text) {
    if (text.size() > maxSettingsCharacters)
        throw DecodeError("settings",
                          "longer than " + std::to_string(maxSettingsCharacters) + " characters");
    const Json settings = parseJson(text.toStdString(), "settings");
    if (!settings.is_object())
        throw DecodeError("settings", "expected a JSON object");

    std::optional<Json> textStyles = Json::object();
    std::optional<Json> colors = Json::object();
    if (const auto theme = readNullableObject(settings, "theme")) {
        textStyles = readThemeEntries(*theme, "text_styles");
        colors = readThemeEntries(*theme, "colors");
    }
    return {
        .apiKey = readPlainString(settings, "apiKey"),
        .userId = readPlainString(settings, "userId"),
        .workoutCategories = readWorkoutCategories(settings),
        .assessmentId = readNullableInt(settings, "assessmentId"),
        .isAppBarTransparent = readNullableBool(settings, "isAppBarTransparent"),
        .fontFamily = readNullableString(settings, "fontFamily"),
        .primaryColor = readNullableString(settings, "primaryColor"),
        .startingPage = readNullableString(settings, "startingPage"),
        .apiBaseUrl = readNullablePlainString(settings, "apiBaseUrl"),
        .textStyles = textStyles,
        .colors = colors,
        .reliefId = readNullableInt(settings, "reliefId"),
        .dashboardItems = readDashboardItems(settings),
    };
}

} // namespace

void MethodChannelService::initChannel() {
    try {
        auto* channel = m_container.read(resultChannelProvider);
        // The handler shares ownership, so the service lives as long as the channel keeps the
        // handler. A shared_ptr must own the service before this runs: otherwise
        // shared_from_this() throws, the catch below hides it and no handler is set.
        channel->setMethodCallHandler(
            [self = shared_from_this()](const MethodCall& call) { self->receiveFromHost(call); });
    } catch (...) {
        // Without a channel the module still runs on its defaults.
    }
}

// Other method names are ignored without an error. Only a ChannelError is swallowed here; another
// exception leaves the handler and goes back to the host.
void MethodChannelService::receiveFromHost(const MethodCall& call) {
    if (call.method != QLatin1String("getResult"))
        return;
    // Every "getResult" starts a new count, even one whose settings turn out to be invalid.
    m_container.invalidate(usageDataManagerProvider);
    try {
        // toString() would also convert other types, such as the number 5 to "5", so the type is
        // checked before the text is parsed.
        if (call.argument.typeId() != QMetaType::QString)
            throw DecodeError("argument", "expected the settings as a JSON text");
        const auto update = decodeSettings(call.argument.toString());
        m_container.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    } catch (const ChannelError&) {
        // The platform's own failure: the call completes and the keys stay as they were.
    }
}

void MethodChannelService::sendData(const QString& data) {
    try {
        m_container.read(resultChannelProvider)
            ->invokeMethod(QStringLiteral("receiveResult"), data);
    } catch (...) {
        // The host may be gone already; leaving must not fail because of it.
    }
}

void exitSDK(Container& container) {
    const QString usage = container.read(usageDataManagerProvider).toJson();
    // sendData keeps channel failures to itself, so the pop below is still tried after a failed
    // send. The counters go first because the host may drop the module once it is popped.
    container.read(invokeMethodChannelProvider)->sendData(usage);
    try {
        container.read(resultChannelProvider)->popModule();
    } catch (...) {
        // A failure to pop is the platform's; nothing is left to do here.
    }
}

} // namespace mh
