import QtQuick
import Ribbon
import Kit

// The race stands still behind a panel: the three sound switches, then the big way back into the race and the three
// ways out of it.
View {
    // No layer keeps a picture of this view: one of the whole window, shade included, made the paused race hold more
    // memory than the running one, while the world beneath is already copied from the renderer's own picture.
    Animator { id: anim }
    PopupFrame {
        animator: anim
        title: "PAUSED"
        panelHeight: 1180
        closeName: ""

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
            spacing: 30

            Repeater {
                model: [["btnMusic", "btnTgMusic", "music", "MUSIC"],
                        ["btnSound", "btnTgSound", "sound", "SOUND"],
                        ["btnVibro", "btnTgVibro", "vibro", "VIBRATION"]]

                TapArea {
                    required property var modelData

                    name: modelData[0]
                    width: 250
                    height: 360
                    pressedScale: 0.96

                    Well { anchors.fill: parent }
                    Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } size: 112; source: modelData[2] }
                    Label {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
                        width: 230
                        text: modelData[3]
                        size: 40
                    }
                    Toggle { name: modelData[1]; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 } }
                }
            }
        }

        Button {
            name: "btnResume"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 560 }
            width: 700
            height: 190
            label: "RESUME"
            icon: "play"
            size: 72
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
            spacing: 50

            IconButton { name: "btnHome"; size: 200; icon: "home"; label: "HOME"; tone: "plain" }
            IconButton { name: "btnRestart"; size: 200; icon: "restart"; label: "RESTART"; tone: "violet" }
            IconButton { name: "btnSetting"; size: 200; icon: "gear"; label: "SETTINGS"; tone: "dark" }
        }
    }
}
