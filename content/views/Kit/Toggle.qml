import QtQuick
import Ribbon

// The switch of a ButtonToggle, whose value runs from 0 for off to 1 for on.
Widget {
    id: root

    implicitWidth: 230
    implicitHeight: 110

    Plate { anchors { fill: parent; margins: 8 } tone: root.value > 0.5 ? "buy" : "dark"; lip: 0 }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        x: root.value > 0.5 ? 26 : root.width - width - 24
        text: root.value > 0.5 ? "ON" : "OFF"
        size: 36
        color: root.value > 0.5 ? Theme.white : Theme.pale
    }
    Plate {
        x: (root.width - width) * root.value
        width: 104
        height: root.height
        tone: root.value > 0.5 ? "main" : "off"
    }
}
