import QtQuick
import Kit // for its Animator, which the one of QtQuick would hide

// A whole popup: the shade, a panel that overshoots into place, its title and its close button. Children go on the panel.
Item {
    id: root

    default property alias content: inside.data
    required property Animator animator
    property real panelWidth: 920
    property real panelHeight: 900
    property string title: ""
    // The text widget that holds the title, when the game sets it.
    property string titleName: ""
    property string tone: "plain"
    // The button widget that closes the popup; empty for none.
    property string closeName: "btnClose"

    anchors.fill: parent

    Shade { animator: root.animator }
    SafeArea {
        Reveal {
            anchors { centerIn: parent; verticalCenterOffset: 30 }
            width: root.panelWidth
            height: root.panelHeight
            animator: root.animator

            Panel { anchors.fill: parent; radius: 52 }
            Item { id: inside; anchors.fill: parent }
            Title {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: Math.min(implicitWidth, root.panelWidth - (root.closeName === "" ? 180 : 330))
                name: root.titleName
                text: root.title
                tone: root.tone
            }
            Repeater {
                model: root.closeName === "" ? 0 : 1

                CloseButton { name: root.closeName; x: root.panelWidth - 76; y: -50 }
            }
        }
    }
}
