import QtQuick

// A leaning plate with an icon and a label. Children stand in the same row, for a price that the game sets.
TapArea {
    id: root

    default property alias row: extra.data
    // Things that lie over the plate instead, such as a badge.
    property alias overlay: over.data
    property string tone: "main"
    property string label: ""
    property string icon: ""
    property real size: Math.min(76, height * 0.42)
    // Breathes, to draw the eye.
    property bool beckons: false

    implicitWidth: 420
    implicitHeight: 132
    pressedScale: 0.98

    content: Pulse {
        anchors.fill: parent
        running: root.beckons

        Plate {
            id: plate
            anchors.fill: parent
            tone: root.interactable ? root.tone : "off"
            sink: root.pressed ? 0.8 : 0
        }
        Row {
            anchors { centerIn: parent; verticalCenterOffset: plate.lip * (plate.sink - 0.5) }
            spacing: 12
            scale: Math.min(1, (root.width - 50) / Math.max(1, width))

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                source: root.icon
                size: root.size * 1.45
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.label !== ""
                text: root.label
                size: root.size
            }
            Row {
                id: extra
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
            }
        }
        Item { id: over; anchors.fill: parent }
    }
}
