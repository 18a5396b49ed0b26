import QtQuick
import Kit

// Three switches on one panel. A whole row takes the tap, so a thumb need not find the switch.
View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        title: "SETTINGS"
        panelHeight: 790

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
            spacing: 34

            Repeater {
                model: [["btnMusic", "btnTgMusic", "music", "MUSIC"],
                        ["btnSound", "btnTgSound", "sound", "SOUND"],
                        ["btnVibro", "btnTgVibro", "vibro", "VIBRATION"]]

                TapArea {
                    required property var modelData

                    name: modelData[0]
                    width: 780
                    height: 170
                    pressedScale: 0.97

                    Well { anchors.fill: parent }
                    Icon { x: 34; anchors.verticalCenter: parent.verticalCenter; size: 112; source: modelData[2] }
                    Label {
                        x: 176
                        anchors.verticalCenter: parent.verticalCenter
                        width: 330
                        align: Text.AlignLeft
                        text: modelData[3]
                        size: 54
                    }
                    Toggle { name: modelData[1]; x: parent.width - width - 34; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
