import QtQuick
import QtQuick.Controls
import MovementHealth

// A picture from the network in a box of its own size: a progress indicator while it loads, an
// error sign over the empty-image ground when it cannot be loaded, and the empty-image stand-in,
// with no request at all, when there is no address.
Item {
    id: root

    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    property string url
    property int fit: Image.PreserveAspectFit

    implicitWidth: 100
    implicitHeight: 100

    // The stand-in, the spinner and the error sign are made only while they show: a list makes
    // a picture for each row that scrolls into view, where each hidden part was made as well.
    Loader {
        anchors.fill: parent
        active: root.url === "" || image.status === Image.Error
        // qmllint disable unqualified
        sourceComponent: EmptyImage {
            captioned: root.url === ""
        }
        // qmllint enable unqualified
    }

    Image {
        id: image

        objectName: "cachedImagePicture"
        anchors.fill: parent
        visible: root.url !== ""
        // Through the media file cache: a picture is downloaded once and then read from disk.
        source: root.url === "" ? "" : "image://cached/" + encodeURIComponent(root.url)
        fillMode: root.fit
        // Decoded at the size it is drawn at, not the picture's own: a thumbnail of a large
        // picture costs the memory of the thumbnail.
        sourceSize.width: root.width * Screen.devicePixelRatio
        sourceSize.height: root.height * Screen.devicePixelRatio
        asynchronous: true
        smooth: true
    }

    // The spinner waits a moment, so that a picture from the disk cache flashes none: a spinning
    // indicator redraws the window on every frame, in each row of a list that scrolls.
    Timer {
        id: wait

        property bool passed: false

        interval: 250
        running: image.status === Image.Loading
        onRunningChanged: passed = false
        onTriggered: passed = true
    }

    Loader {
        anchors.centerIn: parent
        active: image.status === Image.Loading && wait.passed
        sourceComponent: BusyIndicator {
            objectName: "cachedImageLoading"
            palette.dark: Theme.primary
            // Started once made, so that it fades in as a spinner that was there all along did.
            running: false
            Component.onCompleted: running = true
        }
    }

    Loader {
        anchors.centerIn: parent
        active: image.status === Image.Error
        sourceComponent: ErrorIcon {
            objectName: "cachedImageError"
        }
    }
}
