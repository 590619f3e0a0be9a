import QtQuick
import QtQuick.Controls
import QtQuick.Window
import MovementHealth

// A phone-sized window showing one page of the gallery as the only page of a stack.
Window {
    id: window

    required property string page

    width: 375
    height: 812
    visible: true
    title: Module.app.title
    color: "white"

    StackView {
        anchors.fill: parent
        initialItem: window.page
    }
}
