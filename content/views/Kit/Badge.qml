import QtQuick
import Ribbon

// The red mark of something new. It sits on the top right corner of its parent.
Widget {
    id: root

    property string label: "!"

    x: parent.width - 34
    y: -18
    width: 54
    height: 54

    Pulse {
        anchors.fill: parent
        amount: 0.16

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border { width: Theme.outline; color: Theme.ink }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.tones.danger.top }
                GradientStop { position: 1; color: Theme.tones.danger.bottom }
            }
        }
        Label { anchors.centerIn: parent; text: root.label; size: 34; outline: 2 }
    }
}
