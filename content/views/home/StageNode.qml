import QtQuick
import Ribbon
import Kit

// A UIStateMap: one stage of a map's track, a round plate whose colour tells whether it is won, next, locked or the boss.
Widget {
    id: root

    property bool boss: false
    property color tint: Theme.cyan
    property bool interactive: true
    // So that the card of the next race stays over the track.
    property real trackWidth: 1000
    readonly property string look: props.look ?? "locked"
    readonly property string tone: ({ done: "buy", active: "main", locked: "off", boss: "danger", bossDone: "buy" })[look]
    readonly property real disc: boss ? 196 : 150
    // Where the card of the next race stands, in the track's terms, for what must keep clear of it.
    readonly property bool showsCard: info.visible
    readonly property real cardLeft: x + info.x
    readonly property real cardTop: y + info.y

    width: disc
    height: disc
    // The card of the next race reaches over the stages beside a low one: those stages stand in front of it, so that
    // their numbers, stars and chests stay whole.
    z: info.visible ? 0 : 1

    // The current stage's card, with a picture of its road.
    Widget {
        id: info
        name: "objInfoMap"
        readonly property real centre: root.x + root.width / 2
        anchors {
            horizontalCenter: parent.horizontalCenter
            horizontalCenterOffset: Math.max(width / 2 - centre, Math.min(0, root.trackWidth - centre - width / 2))
            bottom: parent.top
            bottomMargin: 70
        }
        width: 330
        height: 214
        z: 3
        transformOrigin: Item.Bottom

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -parent.anchors.horizontalCenterOffset; top: parent.bottom; topMargin: -4 }
            width: 40
            height: 40
            rotation: 45
            color: Theme.yellow
            border { width: Theme.outline; color: Theme.ink }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.yellow
            border { width: Theme.outline; color: Theme.ink }
        }
        Icon {
            name: "imgDemoMap"
            anchors { fill: parent; margins: 14 }
            crop: true
        }
        Tag {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: "NEXT RACE"
            tone: "plain"
        }
    }

    Pulse {
        anchors.fill: parent
        running: root.look === "active" || root.look === "boss"
        amount: 0.07
        period: 1400

        Glow {
            anchors.centerIn: parent
            visible: root.look === "active" || root.look === "boss"
            size: root.disc * 2.1
            tint: root.look === "boss" ? "magenta" : "gold"
            opacity: 0.7
        }
        TapArea {
            id: button
            name: "btnSelectMap"
            anchors.fill: parent
            pressedScale: 0.92

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.tones[root.tone].lip
                border { width: Theme.outline; color: Theme.ink }
            }
            Rectangle {
                x: Theme.outline
                y: Theme.outline
                width: parent.width - 2 * Theme.outline
                height: parent.height - 2 * Theme.outline - 12
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.tones[root.tone].top }
                    GradientStop { position: 1; color: Theme.tones[root.tone].bottom }
                }

                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                    width: parent.width * 0.7
                    height: parent.height * 0.34
                    radius: height / 2
                    color: "#40FFFFFF"
                }
            }
            Icon {
                anchors { centerIn: parent; verticalCenterOffset: -8 }
                visible: root.boss && root.look === "boss"
                source: "boss"
                size: root.disc * 0.5
                opacity: 0.35
            }
            Label {
                name: "txtIndexMap"
                anchors { centerIn: parent; verticalCenterOffset: root.boss ? 30 : -6 }
                size: root.boss ? 46 : 72
            }
            Icon {
                name: "objDoneBoss"
                anchors { centerIn: parent; verticalCenterOffset: -8 }
                source: "trophy"
                size: root.disc * 0.6
            }
            Icon {
                anchors { centerIn: parent; verticalCenterOffset: -6 }
                visible: root.look === "locked"
                source: "lock"
                size: 84
            }
            Icon {
                x: parent.width - 56
                y: -6
                visible: root.look === "done"
                source: "check"
                size: 60
            }
        }
    }

    Stars {
        name: "uIStar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -14 }
        size: 50
        arched: true
        z: 2
    }

    Chip {
        name: "txtTime"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 }
        visible: root.look === "done" || root.look === "bossDone"
        icon: "timer"
        size: 32
        backed: true
    }

    TapArea {
        id: chest
        name: "btnChest"
        x: root.width - 44
        y: root.height - 92
        width: 92
        height: 92
        z: 2

        Icon { name: "objChestClose"; anchors.fill: parent; source: "chest_wood" }
        Icon { name: "objChestOpen"; anchors.fill: parent; source: "chest_open" }
    }

    // What the stage's three stars pay, raised from the chest for a moment.
    Widget {
        name: "objInfoReward"
        anchors { horizontalCenter: chest.horizontalCenter; bottom: chest.top; bottomMargin: 10 }
        width: 400
        height: 250
        z: 4
        transformOrigin: Item.Bottom

        Panel { anchors.fill: parent; radius: 30 }
        Bar {
            name: "slider"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 }
            width: 330
            height: 30
            tone: "main"
            segments: 2
        }
        Widget {
            name: "rewards"
            anchors { fill: parent; topMargin: 84 }

            Repeater {
                model: 3

                Widget {
                    id: pay
                    required property int index
                    cell: index
                    x: 30 + index * 120
                    width: 100
                    height: 140

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        Repeater {
                            model: pay.index + 1
                            Icon { source: "star"; size: 28 }
                        }
                    }
                    Icon { name: "imgRewardsCash"; anchors.horizontalCenter: parent.horizontalCenter; y: 34; source: "cash"; size: 60 }
                    Icon { name: "imgRewardsChip"; anchors.horizontalCenter: parent.horizontalCenter; y: 34; source: "exp_car"; size: 60 }
                    Icon { name: "objCheck"; anchors.horizontalCenter: parent.horizontalCenter; y: 34; source: "check"; size: 60 }
                    Label { name: "txtAmount"; anchors.horizontalCenter: parent.horizontalCenter; y: 96; size: 34 }
                }
            }
        }
    }

    Widget {
        name: "parConfetti"
        anchors.centerIn: parent
        width: 700
        height: 700
        z: 5

        Confetti { anchors.fill: parent }
    }
}
