import QtQuick

// The bare window drawing one rectangle: what drawing anything at all costs on its own.
Window {
    property url clip

    width: 375
    height: 812
    visible: true
    color: "white"

    Rectangle {
        x: 16
        y: 16
        width: 100
        height: 100
        color: "#3D63B8"
    }
}
