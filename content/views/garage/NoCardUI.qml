import QtQuick
import Ribbon
import Kit

// Part cards are won, not bought: the three kinds, and the way to the quests that pay them.
View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        panelHeight: 900
        title: "NO CARDS"
        tone: "violet"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            spacing: 30

            Repeater {
                model: [["leaf_spring", "LEAF SPRING"], ["clutch", "CLUTCH"], ["piston", "PISTON"]]

                Column {
                    required property var modelData
                    spacing: 8

                    Well {
                        width: 240
                        height: 240

                        Glow { anchors.centerIn: parent; tint: "magenta"; size: 300; opacity: 0.5 }
                        Icon { anchors.centerIn: parent; size: 190; source: modelData[0] }
                    }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[1]; size: 34; color: Theme.pale }
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 500
            width: 800
            body: true
            wrap: true
            size: 44
            text: "Part cards come from the daily quest chests and the mission chests."
        }
        Button {
            name: "btnMission"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 560
            height: 150
            tone: "main"
            label: "TO THE QUESTS"
            beckons: true
        }
    }
}
