import QtQuick
import Ribbon

// A heading on a leaning banner with chequered tails.
Widget {
    id: root

    property string tone: "plain"
    property real size: 68

    implicitWidth: Math.min(860, Math.max(520, measure.implicitWidth + 150))
    implicitHeight: size * 1.95

    Repeater {
        model: 2

        Icon {
            required property int index
            x: index === 0 ? 44 - width : root.width - 44
            y: root.height * 0.2
            width: height * 1.5
            height: root.height * 0.66
            source: "fx/chequer"
            rotation: index * 180
        }
    }
    Plate { anchors.fill: parent; tone: root.tone }
    Label { id: measure; visible: false; text: root.text; size: root.size }
    Label {
        anchors { centerIn: parent; verticalCenterOffset: -7 }
        width: root.width - 80
        text: root.text
        size: root.size
    }
}
