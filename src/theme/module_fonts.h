#pragma once

// The module's own font family and the embedded font files behind it.

namespace mh {

// The family name that the text theme uses; TextStyle::toFont() makes it resolve to the embedded
// font.
inline constexpr char kModuleFontFamily[] = "Volte";

// Loads the embedded face of that weight (":/fonts/Inter-<Style>.otf"; a weight between the nine
// faces takes the nearest) into the application's font database, the first time it is asked for,
// and substitutes its family for kModuleFontFamily. Each face costs a parse of its whole file,
// and a look uses a few of the nine, so none is loaded before a text style needs it. Needs the
// QGuiApplication; false when the face is not embedded or failed to load.
bool loadModuleFontWeight(int weight);

} // namespace mh
