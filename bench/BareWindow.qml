import QtQuick

Window {
    property url clip

    width: 375
    height: 812
    visible: true
    color: "white"
}
