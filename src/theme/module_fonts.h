#pragma once

// The module's own font family and the embedded font files behind it.

namespace mh {

// The family name that the text theme uses; TextStyle::toFont() makes it resolve to Inter, the
// font embedded in the module.
inline constexpr char kModuleFontFamily[] = "Volte";

// Makes kModuleFontFamily resolve to the face of that weight (a weight between the nine faces
// takes the nearest), the first time it is asked for: the machine's own copy of the face when it
// has one, else the embedded ":/fonts/Inter-<Style>.otf", loaded into the application's font
// database. Each face costs a parse of its whole file, and a look uses a few of the nine, so none
// is loaded before a text style needs it. Needs the QGuiApplication; false when the face is
// neither installed nor embedded, or failed to load.
bool loadModuleFontWeight(int weight);

} // namespace mh
