import QtQuick

// The assessments list's rows in a bare ListView, with none of the module behind it: the reply
// of the same backend read with XMLHttpRequest, and for each row its picture, decoded at the
// size it is shown, its name and two lines of its description on a card.
Window {
    id: window

    // The backend's address, without a trailing slash.
    required property string baseUrl

    width: 375
    height: 812
    visible: true
    color: "white"

    Component.onCompleted: {
        const request = new XMLHttpRequest();
        request.onreadystatechange = () => {
            if (request.readyState === XMLHttpRequest.DONE)
                list.model = JSON.parse(request.responseText).result;
        };
        request.open("GET", window.baseUrl + "/api/v1/assessments");
        request.send();
    }

    ListView {
        id: list

        objectName: "assessmentsScroll"
        anchors.fill: parent
        spacing: 12
        clip: true

        delegate: Rectangle {
            id: row

            required property var modelData

            x: 24
            width: ListView.view.width - 48
            height: 106
            radius: 8
            color: "#F7F3EE"

            Image {
                x: 16
                y: 16
                width: 74
                height: 74
                source: row.modelData.assessment_thumbnail
                sourceSize.width: width * Screen.devicePixelRatio
                sourceSize.height: height * Screen.devicePixelRatio
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }

            Column {
                x: 106
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 106 - 49
                spacing: 4

                Text {
                    width: parent.width
                    text: row.modelData.label
                    font.family: "Inter"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }

                Text {
                    width: parent.width
                    text: row.modelData.description
                    font.family: "Inter"
                    font.pixelSize: 14
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
            }
        }
    }
}
