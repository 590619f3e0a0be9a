import QtQuick
import MovementHealth

// A caption over a group of elements on a gallery page.
ScreenText {
    heading: true
    width: parent ? parent.width : 0
    topPadding: 12
    font: Theme.labelMedium
    color: Theme.tavoNavy
    opacity: 0.6
}
