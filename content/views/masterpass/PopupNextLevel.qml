import QtQuick
import Ribbon
import Kit

// Buying the next tier: from one badge to the next, and the price on the button.
View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        title: "NEXT TIER"
        tone: "premium"
        panelHeight: 760
        closeName: "btnClosePopupNextLevel"

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
            spacing: 40

            Repeater {
                model: [["txtLevelCurrent", "dark"], ["", ""], ["txtLevelNext", "main"]]

                Item {
                    required property var modelData
                    width: modelData[0] === "" ? 120 : 240
                    height: 240

                    Icon { anchors.centerIn: parent; visible: parent.modelData[0] === ""; source: "arrow_right"; size: 110 }
                    Rectangle {
                        anchors.fill: parent
                        visible: parent.modelData[0] !== ""
                        radius: width / 2
                        border { width: Theme.outline + 1; color: Theme.ink }
                        gradient: Gradient {
                            GradientStop { position: 0; color: parent.modelData[1] === "" ? "black" : Theme.tones[parent.modelData[1]].top }
                            GradientStop { position: 1; color: parent.modelData[1] === "" ? "black" : Theme.tones[parent.modelData[1]].bottom }
                        }
                    }
                    Label { name: parent.modelData[0]; anchors.centerIn: parent; visible: parent.modelData[0] !== ""; size: 110 }
                }
            }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 420 }
            width: 760
            wrap: true
            body: true
            size: 42
            color: Theme.pale
            text: "Skip the rest of this tier's experience and take its rewards now"
        }
        Button {
            name: "btnCashUpLevel"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            width: 460
            height: 140
            tone: "buy"
            icon: "cash"
            size: 60

            Label { name: "txtCashUpLevel"; size: 64 }
        }
    }
}
