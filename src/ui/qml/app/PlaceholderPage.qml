import QtQuick
import MovementHealth
import QtQuick.Templates as T

// Stands in for a page that is not built yet, so that every route can be opened.
T.Page {
    id: page

    property string routeName

    background: Rectangle {
        color: "white"
    }

    header: Rectangle {
        height: 56
        color: Module.app.appBarBackground

        ScreenText {
            anchors.centerIn: parent
            text: page.routeName
            font: Module.app.appBarTitleFont
            color: Module.app.appBarForeground
        }
    }

    ScreenText {
        objectName: "placeholderRouteName"
        anchors.centerIn: parent
        text: page.routeName
        font: Module.text.headlineSmall
        color: Module.app.textColor
    }
}
