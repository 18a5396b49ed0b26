import QtQuick
import Kit

// The heading of a section of the shop: its icon and its name on a leaning strip.
Item {
    id: root

    property string text: ""
    property string icon: ""
    property string tone: "plain"

    width: 1000
    height: 104

    Plate {
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: heading.width + 150
        height: 84
        tone: root.tone
    }
    Icon { x: 30; anchors.verticalCenter: parent.verticalCenter; source: root.icon; size: 96 }
    Label { id: heading; x: 136; anchors.verticalCenter: parent.verticalCenter; text: root.text; size: 50; align: Text.AlignLeft }
}
