import QtQuick
import Ribbon

// A button with no look of its own. What is put in it dips under the finger.
Widget {
    id: root

    default property alias content: face.data
    readonly property bool pressed: mouse.pressed && mouse.containsMouse
    property real pressedScale: 0.95
    // Lets the same touch steer the car.
    property bool steers: false

    signal tapped()

    MouseArea {
        id: mouse

        property bool steers: root.steers

        // However small the picture, there is room for a thumb.
        anchors.centerIn: parent
        width: Math.max(110, root.width)
        height: Math.max(110, root.height)
        enabled: root.interactable
        onClicked: {
            if (root.bound) root.click()
            root.tapped()
        }
    }
    Item {
        id: face
        anchors.fill: parent
        scale: root.pressed ? root.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: 70 } }
    }
}
