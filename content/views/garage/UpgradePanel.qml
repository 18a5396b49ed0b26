import QtQuick
import Ribbon
import Kit

// The upgrade tab: three stat lines bought with cash and three special lines bought with cash and part cards, or, when
// the car has climbed far enough, the transform into its next body.
Widget {
    id: root

    readonly property real arrival: anim.phase === "appear" ? Theme.outCubic(anim.progress) : anim.phase === "disappear" ? 1 - anim.progress : 1
    readonly property real swap: anim.phase === "ShowUpgradeDetail" || anim.phase === "ShowLevelupCar" ? Theme.outBack(anim.progress) : 1

    opacity: Theme.span(arrival, 0, 0.6)
    // How far below its place it waits, as while a transform has the screen.
    property real away: 0

    transform: Translate { y: 160 * (1 - root.arrival) + root.away }

    Animator { id: anim }

    Panel { anchors.fill: parent; radius: 52 }

    // The rows
    Widget {
        name: "objUpgradeDetail"
        anchors { fill: parent; topMargin: 88 }
        opacity: root.swap
        scale: Theme.mix(0.92, 1, root.swap)

        Column {
            id: rows
            anchors.horizontalCenter: parent.horizontalCenter
            // In the middle of what the buttons leave, on a tall screen as on a short one.
            y: Math.max(0, (parent.height - 170 - height) / 2)
            spacing: 14

            Widget {
                id: stats
                name: "itemUpgradeCars"
                width: 1000
                height: 3 * 104 + 2 * 10

                Repeater {
                    model: stats.count

                    Widget {
                        id: row

                        required property int index
                        readonly property real flash: phaseOf.phase === "run" ? 1 - phaseOf.progress : 0

                        cell: index
                        y: index * 114
                        width: 1000
                        height: 104

                        Animator { id: phaseOf }
                        Well { anchors.fill: parent; border.color: Theme.alpha(Theme.cyan, 0.35 + 0.65 * row.flash) }
                        Label { name: "txtTitle"; x: 28; y: 6; size: 36; align: Text.AlignLeft; color: Theme.pale }
                        Label { name: "txtStep"; x: 440; y: 6; width: 150; size: 36; align: Text.AlignRight }
                        Bar {
                            name: "imgSlide"
                            x: 28
                            y: 56
                            width: 562
                            height: 34
                            tone: "ad"
                            segments: 10
                            scale: 1 + 0.04 * row.flash
                        }
                        Button {
                            name: "objButton"
                            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            width: 330
                            height: 90
                            tone: "buy"
                            icon: "cash"
                            size: 44

                            Label { name: "txtPrice"; size: 44 }
                        }
                        Widget {
                            name: "objDone"
                            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            width: 330
                            height: 90

                            Tag { anchors.centerIn: parent; text: "MAX"; tone: "main"; size: 46 }
                        }
                    }
                }
            }
            Widget {
                id: specials
                name: "itemUpgradeCores"
                width: 1000
                height: 3 * 92 + 2 * 10

                Repeater {
                    model: specials.count

                    Widget {
                        id: special

                        required property int index
                        readonly property real flash: phaseOf.phase === "run" ? 1 - phaseOf.progress : 0

                        cell: index
                        y: index * 102
                        width: 1000
                        height: 92

                        Animator { id: phaseOf }
                        Well { anchors.fill: parent; border.color: Theme.alpha(Theme.magenta, 0.3 + 0.7 * special.flash) }
                        Icon { name: "imgIcon"; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 84 }
                        Label {
                            name: "txtCountCard"
                            x: 62
                            y: 48
                            size: 32
                            outline: 4
                        }
                        Label { x: 124; y: 4; size: 32; align: Text.AlignLeft; color: Theme.pale; text: ["LEAF SPRING", "CLUTCH", "PISTON"][special.index] }
                        Label { name: "txtLevel"; x: 470; y: 4; width: 120; size: 32; align: Text.AlignRight }
                        Bar {
                            name: "imgSlide"
                            x: 124
                            y: 50
                            width: 466
                            height: 28
                            tone: "premium"
                        }
                        Button {
                            name: "objBtnCoin"
                            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            width: 330
                            height: 80
                            tone: "buy"
                            icon: "cash"
                            size: 40

                            Label { name: "txtCoin"; size: 40 }
                        }
                        Button {
                            name: "objBtnCard"
                            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            width: 330
                            height: 80
                            tone: "dark"
                            icon: ["leaf_spring", "clutch", "piston"][special.index]
                            size: 40

                            Label { name: "txtCoinCarBT"; size: 40 }
                        }
                        Widget {
                            name: "objDone"
                            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            width: 330
                            height: 80

                            Tag { anchors.centerIn: parent; text: "MAX"; tone: "premium"; size: 42 }
                        }
                    }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            spacing: 26

            Button { name: "btnAddCash"; width: 330; height: 130; tone: "ad"; icon: "ad"; label: "+100"; Icon { source: "cash"; size: 64 } }
            Button { name: "btnNext"; width: 250; height: 130; tone: "plain"; icon: "home"; label: "LATER" }
            Button { name: "btnPlay"; width: 360; height: 140; tone: "main"; icon: "play"; label: "PLAY"; beckons: true }
        }
    }

    // The transform
    Widget {
        name: "objLevelUpCar"
        anchors { fill: parent; topMargin: 80 }
        opacity: root.swap
        scale: Theme.mix(0.9, 1, root.swap)

        Item {
            // What lies above the row of buttons; on a squat panel it shrinks, or the row would cover the transform.
            readonly property real room: parent.height - 170

            width: parent.width
            height: 700
            scale: Math.min(1, room / height)
            transformOrigin: Item.Top
            y: Math.max(0, (room - height * scale) / 2)

            Label { name: "txtNameCar"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; size: 56; golden: true }
            Row {
                id: bodies
                anchors.horizontalCenter: parent.horizontalCenter
                y: 76
                spacing: 10

                Column {
                    spacing: 4
                    Well {
                        width: 420
                        height: 210
                        Icon { name: "imgCurrentLevelCar"; anchors.fill: parent; anchors.margins: 8; detail: 1.2 }
                    }
                    Label { name: "txtLevelCurrent"; anchors.horizontalCenter: parent.horizontalCenter; size: 44; color: Theme.pale }
                }
                Icon { anchors.verticalCenter: parent.verticalCenter; anchors.verticalCenterOffset: -30; size: 110; source: "arrow_right" }
                Column {
                    spacing: 4
                    Item {
                        width: 420
                        height: 210

                        Rays { anchors.centerIn: parent; size: 520; opacity: 0.5 }
                        Well { anchors.fill: parent; border.color: Theme.yellow; color: Theme.alpha(Theme.night, 0.5) }
                        Icon { name: "imgNextLevelCar"; anchors.fill: parent; anchors.margins: 8; detail: 1.2 }
                    }
                    Label { name: "txtLevelNext"; anchors.horizontalCenter: parent.horizontalCenter; size: 44; golden: true }
                }
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 360
                spacing: 8

                Repeater {
                    model: ["HANDLING", "SPEED", "ACCELERATION"]

                    Item {
                        required property int index
                        required property var modelData
                        width: 900
                        height: 56

                        Well { anchors.fill: parent }
                        Label { x: 28; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData; size: 38; color: Theme.pale; align: Text.AlignLeft }
                        Label { name: "txtStatsCurrentCar[" + parent.index + "]"; x: 470; width: 140; anchors.verticalCenter: parent.verticalCenter; size: 40; align: Text.AlignRight }
                        Icon { x: 630; anchors.verticalCenter: parent.verticalCenter; size: 50; source: "arrow_right" }
                        Label { name: "txtStatsNextCar[" + parent.index + "]"; x: 690; width: 160; anchors.verticalCenter: parent.verticalCenter; size: 44; color: Theme.green; align: Text.AlignLeft }
                    }
                }
            }
            Button {
                name: "btnLevelUp"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 556
                width: 620
                height: 140
                tone: "main"
                label: "TRANSFORM"
                beckons: true

                Chip { name: "txtExpCarNeed"; icon: "exp_car"; size: 44 }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            spacing: 26

            Button { name: "btnAddCashLevelUp"; width: 330; height: 130; tone: "ad"; icon: "ad"; label: "+100"; Icon { source: "cash"; size: 60 } }
            Button { name: "btnNextLevelUp"; width: 250; height: 130; tone: "plain"; icon: "home"; label: "LATER" }
            Button { name: "btnPlayLevelUp"; width: 330; height: 130; tone: "main"; icon: "play"; label: "PLAY" }
        }
    }
}
