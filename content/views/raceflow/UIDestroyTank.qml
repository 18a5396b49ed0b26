import QtQuick
import Ribbon
import Kit

// The tank run's display over the race HUD: the wrecked targets out of thirty and the shells in hand stand at the top
// left, where a race shows the place; the speed sits at the foot, by the thumb, as in a race.
View {
    id: root

    Animator { id: anim }

    SafeArea {
        // The score: a target, the count out of thirty, and the shells below it.
        Reveal {
            animator: anim
            fromX: -420
            x: Theme.margin
            y: 34
            width: 300
            height: 280

            Still {
                anchors { fill: parent; leftMargin: -40; rightMargin: -40 }

                Plate { anchors { fill: parent; leftMargin: 40; rightMargin: 40; bottomMargin: 120 } tone: "dark"; lip: 10 }
                Plate { anchors { left: parent.left; leftMargin: 60; top: parent.top; topMargin: 176; bottom: parent.bottom } width: 220; tone: "violet"; lip: 8 }
            }
            Icon {
                id: targetIcon
                x: 8
                y: 24
                size: 104
                source: "target"
            }
            Label {
                id: kills
                name: "txtTargetDestroy"
                anchors { left: targetIcon.right; leftMargin: 2; verticalCenter: targetIcon.verticalCenter }
                size: 68
                golden: true
                transformOrigin: Item.Left
                onTextChanged: bump.restart()

                SequentialAnimation {
                    id: bump
                    NumberAnimation { target: kills; property: "scale"; to: 1.3; duration: 90; easing.type: Easing.OutQuad }
                    NumberAnimation { target: kills; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
                }
            }
            Row {
                x: 44
                y: 180
                spacing: 10

                Icon { anchors.verticalCenter: parent.verticalCenter; size: 80; source: "bullet" }
                Label {
                    id: shells
                    name: "txtBullet"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 62
                    color: text === "0" ? Theme.red : Theme.white
                    onTextChanged: flash.restart()

                    NumberAnimation { id: flash; target: shells; property: "scale"; from: 1.25; to: 1; duration: 240; easing.type: Easing.OutQuad }
                }
            }
        }

        // The speed, bottom left: the tank's top speed fills the bar.
        Reveal {
            animator: anim
            fromY: 320
            x: Theme.margin
            anchors { bottom: parent.bottom; bottomMargin: 70 }
            width: 560
            height: 270

            Row {
                anchors { left: parent.left; leftMargin: 14; top: parent.top }
                spacing: 10

                Label { name: "txtSpeed"; size: 170; golden: true }
                Label { anchors { bottom: parent.bottom; bottomMargin: 30 } text: "KM/H"; size: 48; color: Theme.pale }
            }
            Bar {
                name: "imgSlideSpeed"
                anchors { left: parent.left; bottom: parent.bottom }
                width: 520
                height: 46
                tone: "main"
                segments: 10
            }
        }
    }
}
