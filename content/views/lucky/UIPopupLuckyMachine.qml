import QtQuick
import Ribbon
import Kit

// The lucky event is on: the machine on its rays, the three coins that open it, the time left and the way to a race.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        panelWidth: 960
        panelHeight: 1180
        title: "LUCKY EVENT"
        tone: "premium"
        closeName: ""

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 } size: 820; opacity: 0.5 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 } size: 640; tint: "gold"; opacity: 0.6 }
        Sparkles { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 } width: 640; height: 400; count: 9 }

        Reveal {
            animator: anim
            order: 0.2
            fromY: -200
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
            width: 420
            height: 420

            Pulse {
                anchors.fill: parent
                amount: 0.035
                bob: 10
                Icon { anchors.centerIn: parent; source: "slot_machine"; size: 400 }
            }
        }

        // Three coins, one for each race that finds one
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 530 }
            spacing: 36

            Repeater {
                model: 3
                Reveal {
                    required property int index
                    animator: anim
                    order: 0.35 + index * 0.12
                    fromY: 160
                    width: 150
                    height: 150

                    Icon { anchors.centerIn: parent; source: "lucky_coin"; size: 150; rotation: (parent.index - 1) * 10 }
                }
            }
        }

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 710 }
            width: 820
            text: "Find 3 lucky coins on the tracks and spin the machine for cash, nitro and more!"
            body: true
            wrap: true
            size: 42
            color: Theme.pale
        }

        Chip {
            name: "txtTimeCountDown"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 860 }
            icon: "timer"
            size: 52
            backed: true
        }

        Button {
            name: "btnRace"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 560
            height: 150
            label: "RACE"
            icon: "flag_finish"
            beckons: true
        }
    }
}
