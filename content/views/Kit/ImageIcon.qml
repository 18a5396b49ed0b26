import QtQuick
import Ribbon

// The picture of some goods with their amount over its foot.
Widget {
    id: root

    property real size: 140
    property real amountSize: Math.max(30, size * 0.3)

    implicitWidth: size
    implicitHeight: size

    Icon { name: "icon"; anchors.fill: parent; size: root.size }
    Label {
        name: "txtAmount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -root.amountSize * 0.35 }
        size: root.amountSize
        golden: true
    }
}
