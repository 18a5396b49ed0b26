import QtQuick
import Kit

// The end of ads: the crossed-out ad sign big on its rays, what goes and what stays, and the button that takes it.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        title: "NO ADS"
        tone: "danger"
        panelHeight: 1180

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -80 } size: 860; opacity: 0.45 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 } size: 640; tint: "magenta"; opacity: 0.5 }

        Reveal {
            animator: anim
            order: 0.2
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
            width: 360
            height: 360

            Pulse {
                anchors.fill: parent
                amount: 0.05
                Icon { anchors.centerIn: parent; source: "no_ads"; size: 340 }
            }
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 500 }
            spacing: 22

            Repeater {
                model: [["close", "No ads between races or on the way back"], ["close", "No banner under the screen"],
                        ["check", "Watch ads for rewards whenever you like"]]

                Item {
                    required property var modelData
                    required property int index
                    width: 800
                    height: 110

                    Reveal {
                        animator: anim
                        order: 0.3 + parent.index * 0.12
                        fromX: 300
                        anchors.fill: parent

                        Well { anchors.fill: parent }
                        Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; source: parent.parent.modelData[0]; size: 80 }
                        Label {
                            x: 120
                            anchors.verticalCenter: parent.verticalCenter
                            width: 660
                            align: Text.AlignLeft
                            body: true
                            size: 40
                            text: parent.parent.modelData[1]
                        }
                    }
                }
            }
        }

        Button {
            name: "btnBuy"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 560
            height: 150
            tone: "buy"
            icon: "no_ads"
            label: "REMOVE ADS"
            size: 56
            beckons: true
        }
    }
}
