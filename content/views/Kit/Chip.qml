import QtQuick
import Ribbon

// A picture and an amount side by side: a price, a reward, a countdown. Name it after the text that it shows.
Widget {
    id: root

    property string icon: "cash"
    property real size: 44
    property color color: Theme.white
    property bool backed: false

    implicitWidth: row.width + (backed ? size * 0.7 : 0)
    implicitHeight: size * 1.45

    Well { anchors.fill: parent; visible: root.backed }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: root.size * 0.15

        Icon { anchors.verticalCenter: parent.verticalCenter; source: root.icon; size: root.size * 1.3 }
        Label { anchors.verticalCenter: parent.verticalCenter; text: root.text; size: root.size; color: root.color }
    }
}
