import QtQuick
import MovementHealth

// Leaves the module.
RoundedSvgButton {
    objectName: "customCloseButton"
    assetPath: "qrc:/assets/icon_close.svg"
    foregroundColor: Theme.iconsColor
    Accessible.name: qsTr("Close")
    onTap: Module.exitSDK()
}
