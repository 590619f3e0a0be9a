import QtQuick
import MovementHealth

// A tinted icon followed by a text, in the large or the medium body style.
Row {
    id: label

    property url source
    property string text
    property real iconSize: 24
    property bool largeText: false

    spacing: 8

    TintedIcon {
        width: label.iconSize
        height: label.iconSize
        source: label.source
        color: Theme.iconsColor
    }

    ScreenText {
        objectName: "iconLabelText"
        width: label.width > 0 ? label.width - label.iconSize - label.spacing : implicitWidth
        text: label.text
        font: label.largeText ? Theme.bodyLarge : Theme.bodyMedium
        color: Theme.textColor
        wrapMode: Text.WordWrap
    }
}
