import QtQuick

// One of a row of tabs. The selected one is lit and stands a little taller.
TapArea {
    id: root

    property string icon: ""
    property string label: ""
    property bool selected: props.selected === true
    property real lift: selected ? 18 : 0

    implicitWidth: 200
    implicitHeight: 160

    Behavior on lift { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }

    Plate {
        anchors { fill: parent; topMargin: -root.lift }
        tone: root.selected ? "ad" : "dark"
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8 - root.lift * 1.3
        source: root.icon
        size: root.height * 0.6
        scale: 1 + root.lift / 90
        detail: 1.2
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: root.icon === "" ? (root.height - height) / 2 + 6 : 16
        width: root.width - 20
        text: root.label
        size: root.icon === "" ? 44 : 32
        color: root.selected ? Theme.white : Theme.pale
    }
}
