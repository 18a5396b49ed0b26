import QtQuick
import Ribbon

// A small leaning sticker: NEW, BEST VALUE, a rank.
Widget {
    id: root

    property string tone: "danger"
    property real size: 32

    implicitWidth: caption.implicitWidth + size * 1.1
    implicitHeight: size * 1.75

    Plate { anchors.fill: parent; tone: root.tone; lip: 0 }
    Label { id: caption; anchors.centerIn: parent; text: root.text; size: root.size }
}
