import QtQuick
import MovementHealth

// Back one page, or out of the module when its page is the only one.
RoundedSvgButton {
    id: button

    objectName: "customBackButton"
    assetPath: "qrc:/assets/icon_arrow_back.svg"
    foregroundColor: Theme.iconsColor
    Accessible.name: qsTr("Back")
    onTap: navigator.back(button)

    Navigator {
        id: navigator
    }
}
