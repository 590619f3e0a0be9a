#pragma once

#include "host/module_keys_manager.h"
#include "state/state.h"
#include "theme/color_theme.h"
#include "theme/text_theme.h"

namespace mh {

// The palette for the host's current colour map; rebuilt only when that map changes.
class ColorThemeNotifier : public Notifier<ColorTheme> {
    Q_OBJECT
public:
    ColorTheme build() override {
        return colorThemeFromHost(
            ref().watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.colors; }));
    }
};

// The text roles for the host's current style map; rebuilt only when that map changes.
class TextThemeNotifier : public Notifier<TextTheme> {
    Q_OBJECT
public:
    TextTheme build() override {
        return textThemeFromHost(ref().watch(moduleKeysManagerProvider,
                                             [](const ModuleKeys& k) { return k.textStyles; }));
    }
};

inline const NotifierProvider<ColorThemeNotifier> colorThemeNotifierProvider{
    "colorThemeNotifierProvider", Lifetime::KeepAlive};
inline const NotifierProvider<TextThemeNotifier> textThemeNotifierProvider{
    "textThemeNotifierProvider", Lifetime::KeepAlive};

} // namespace mh
