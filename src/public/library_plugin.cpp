// The module's QML is linked into the library as a static plugin; this pulls it in.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)
