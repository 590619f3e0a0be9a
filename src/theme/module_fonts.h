#pragma once

// The module's own font family and the embedded font files behind it.

namespace mh {

// The family name that the text theme uses; registerModuleFonts() makes it resolve to the
// embedded font.
inline constexpr char kModuleFontFamily[] = "Volte";

// Loads every embedded ":/fonts/*.otf" into the application's font database and substitutes the
// loaded family for kModuleFontFamily. Call once after the QGuiApplication exists; gives the
// number of font files loaded.
int registerModuleFonts();

} // namespace mh
