import QtQuick
import Ribbon
import Kit

// One mode's side of the start popup.
Widget {
    id: root

    required property Animator animator
    property string title: ""
    property string hero: ""
    property var steps: []

    anchors.fill: parent

    PopupFrame {
        animator: root.animator
        panelWidth: 960
        panelHeight: 1240
        title: root.title
        tone: "danger"

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 } size: 760; opacity: 0.45 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 } size: 560; tint: "gold"; opacity: 0.55 }
        Reveal {
            animator: root.animator
            order: 0.2
            fromY: -200
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
            width: 340
            height: 340

            Pulse { anchors.fill: parent; amount: 0.04; bob: 10; Icon { anchors.fill: parent; source: root.hero } }
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 480 }
            spacing: 22

            Repeater {
                model: root.steps

                Reveal {
                    required property var modelData
                    required property int index
                    animator: root.animator
                    order: 0.3 + index * 0.1
                    fromX: 500
                    width: 840
                    height: 150

                    Panel { anchors.fill: parent; radius: 36; topColor: "#2A3A80"; bottomColor: "#1A2258" }
                    Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; source: modelData[0]; size: 110 }
                    Label {
                        x: 160
                        width: parent.width - 190
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData[1]
                        body: true
                        wrap: true
                        size: 38
                        align: Text.AlignLeft
                    }
                }
            }
        }

        Button {
            name: "btnStart"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 600
            height: 150
            label: "START"
            icon: "play"
            beckons: true
        }
    }
}
