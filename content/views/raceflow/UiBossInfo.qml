import QtQuick
import Ribbon
import Kit

// The boss steps up: its car on turning rays, its name and rarity, and a strip of faces that spins, slows and stops on
// the boss's own, which then takes the stage.
View {
    id: root

    Animator { id: anim }
    Animator { id: spin; name: "animSpin" }

    // 0 while the faces spin, rising to 1 as the boss's face takes the stage.
    readonly property real unveiled: spin.phase === "Show_2" ? Theme.outBack(spin.progress) : 0

    PopupFrame {
        animator: anim
        panelHeight: 1420
        title: "BOSS RACE"
        tone: "danger"
        closeName: ""

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 } size: 1000; opacity: 0.7 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 } tint: "magenta"; size: 760; opacity: 0.6 }
        Icon {
            name: "imgCar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 860
            height: 480
            crop: true
            detail: 1.2
        }
        Label { name: "txtNameBoss"; anchors.horizontalCenter: parent.horizontalCenter; y: 545; width: 820; size: 84; golden: true }
        Stars { name: "uIStar"; anchors.horizontalCenter: parent.horizontalCenter; y: 650; size: 66; arched: true }

        // The strip of faces, seen through a window.
        Well {
            id: window
            anchors.horizontalCenter: parent.horizontalCenter
            y: 760
            width: 820
            height: 330
            clip: true

            Widget {
                id: strip
                name: "listItemSpin"
                anchors.centerIn: parent
                width: 0
                height: 0
                scale: 0.56

                Repeater {
                    model: strip.count

                    Widget {
                        required property int index
                        readonly property bool centre: index === 2

                        cell: index
                        x: -width / 2
                        y: -height / 2
                        width: 460
                        height: 460
                        scale: centre ? 1 + 0.22 * root.unveiled : 1

                        Rectangle {
                            anchors.fill: parent
                            radius: 90
                            color: Theme.navyLight
                            border { width: 14; color: parent.centre && root.unveiled > 0 ? Theme.red : Theme.edge }
                        }
                        Icon { name: "img"; anchors { fill: parent; margins: 34 } detail: 0.8 }
                    }
                }
            }
        }
        // The pointer that the centre face stops under.
        Icon { source: "arrow_up"; rotation: 180; anchors { horizontalCenter: parent.horizontalCenter; bottom: window.top; bottomMargin: -34 } size: 76 }
        Tag {
            anchors { horizontalCenter: parent.horizontalCenter; top: window.bottom; topMargin: -24 }
            text: "VS"
            size: 44
            tone: "danger"
            scale: root.unveiled
        }
        // What is at stake.
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 1145; text: "BEAT THE BOSS TO WIN"; size: 48; color: Theme.yellow }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            spacing: 60

            Repeater {
                model: [["chest_gold", "A CHEST"], ["map", "THE NEXT MAP"]]

                Row {
                    required property var modelData
                    spacing: 14

                    Icon { source: parent.modelData[0]; size: 120 }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: parent.modelData[1]; size: 44; body: true }
                }
            }
        }
    }
}
