import QtQuick
import Kit

// A request for a rating: five gold stars that slam in one after another over their rays, a line of thanks, and the
// two answers.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        panelWidth: 940
        panelHeight: 1040
        title: "ENJOYING THE RACE?"
        closeName: ""

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -80 } size: 760; opacity: 0.45 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 } size: 700; tint: "gold"; opacity: 0.5 }
        Sparkles { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 } width: 760; height: 300; count: 8 }

        // The five stars on an arch, the middle one highest and largest
        Item {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
            width: 5 * 150
            height: 240

            Repeater {
                model: 5

                Reveal {
                    required property int index
                    readonly property int fromMiddle: Math.abs(index - 2)

                    animator: anim
                    order: 0.15 + index * 0.14
                    x: index * 150 + (150 - width) / 2
                    y: 30 + fromMiddle * fromMiddle * 18
                    width: 200 - fromMiddle * 24
                    height: width
                    rotation: (index - 2) * 12

                    Pulse {
                        anchors.fill: parent
                        amount: 0.04
                        Icon { anchors.centerIn: parent; source: "star"; size: parent.width }
                    }
                }
            }
        }

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 470 }
            width: 780
            text: "Having fun on the track? Five stars help us build more races!"
            body: true
            wrap: true
            size: 44
            color: Theme.pale
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
            spacing: 28

            Button {
                name: "btnRate"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 150
                label: "RATE"
                icon: "star"
                beckons: true
            }
            Button {
                name: "btnNoThanks"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 440
                height: 120
                tone: "dark"
                label: "NO, THANKS"
            }
        }
    }
}
