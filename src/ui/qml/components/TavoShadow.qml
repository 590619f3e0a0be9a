import QtQuick
import MovementHealth
import Qt5Compat.GraphicalEffects

// One of the module's shadows as a layer effect:
// `layer.effect: TavoShadow { shadow: Theme.cardShadow }`.
DropShadow {
    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    property var shadow: Theme.cardShadow

    // The blur is given as the design's blur radius; the effect's radius is about twice that
    // for the same softness.
    horizontalOffset: shadow.x
    verticalOffset: shadow.y
    radius: shadow.blur * 2
    samples: shadow.blur * 4 + 1
    color: shadow.color
    transparentBorder: true
}
