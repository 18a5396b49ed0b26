import QtQuick
import Ribbon

// A NativeAdSlot: a small card, marked as an ad, that is there only while its holder has something to show.
Widget {
    id: root

    implicitWidth: 640
    implicitHeight: 132

    Widget {
        name: "card"
        anchors.fill: parent

        Panel { anchors.fill: parent; radius: Theme.radius }
        Icon { id: icon; name: "imgIcon"; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 96 }
        Column {
            anchors { left: icon.right; leftMargin: 16; right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }

            Label { name: "txtHeadline"; width: parent.width - 80; size: 38; align: Text.AlignLeft }
            Label { name: "txtBody"; width: parent.width; size: 30; body: true; color: Theme.pale; align: Text.AlignLeft }
        }
        Tag { anchors { right: parent.right; top: parent.top; rightMargin: 18; topMargin: 14 } text: "AD"; tone: "main"; size: 30 }
    }
}
