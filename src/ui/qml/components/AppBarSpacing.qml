import QtQuick
import MovementHealth // qmllint disable unused-imports

// Room for the header at the top of a page body.
Item {
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 91
}
