import QtQuick
import QtQuick.Controls
import MovementHealth

// While the workout is generated or fetched: "building your session" with a spinner; when it
// cannot be had, the reason and "GO BACK". Once the workout is there, the overview takes this
// page's place.
Item {
    id: page

    property string routeName: "buildr-session-loading"
    readonly property bool failed: loading.hasError
    readonly property bool arrived: loading.hasValue && !loading.loading && !loading.hasError
    property bool replaced: false

    // Not while the page is still moving in: the stack takes no replace then.
    function showOverview() {
        if (page.arrived && page.StackView.status === StackView.Active && !page.replaced) {
            page.replaced = true;
            navigator.replace(page, "buildr-session-overview", {});
        }
    }

    onArrivedChanged: page.showOverview()
    StackView.onActivated: page.showOverview()

    BuildrSessionLoadingWatch {
        id: loading
    }

    Navigator {
        id: navigator
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Column {
        objectName: "sessionLoadingBuilding"
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 32
        visible: !page.failed && !page.arrived

        SoftShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("building your session")
            font: Theme.displayLarge
            color: Theme.tavoNavy
        }

        CircularProgress {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            strokeWidth: 20
            color: Theme.tavoNavy
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 32
        visible: page.failed

        ScreenText {
            objectName: "sessionLoadingError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Workout not found with attributes selected")
            font: Theme.bodyLarge
            color: Theme.textColor
        }

        FilledButton {
            objectName: "sessionLoadingGoBack"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            text: qsTr("GO BACK")
            onClicked: navigator.back(page)
        }
    }
}
