import QtQuick

// A square button with a picture and, if wanted, a caption across its foot. Children lie over it.
TapArea {
    id: root

    property string icon: ""
    property string label: ""
    property string tone: "plain"
    property real size: 124
    property real iconScale: label === "" ? 0.66 : 0.86

    implicitWidth: size
    implicitHeight: size

    Plate {
        id: plate
        anchors.fill: parent
        tone: root.interactable ? root.tone : "off"
        sink: root.pressed ? 0.8 : 0
    }
    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.label === "" ? plate.lip * (plate.sink - 0.5) : -root.height * 0.13
        source: root.icon
        size: root.height * root.iconScale
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
        visible: root.label !== ""
        width: root.width + 36
        text: root.label
        size: Math.max(30, root.height * 0.2)
    }
}
