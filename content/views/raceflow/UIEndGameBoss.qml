import QtQuick
import Ribbon
import Kit

// After a boss race. Won: a chest on turning rays bursts open and the prizes fly out of it, or the boss's own car is
// the prize, with its stats. Lost: the boss laughs it off, and the player may go again at once or go on.
View {
    id: root

    Animator { id: anim }
    Backdrop { opacity: anim.shown; topColor: win.visible ? "#5A2AB0" : "#5A1630"; bottomColor: Theme.night }

    SafeArea {
        id: safe
        narrow: true

        // What only the view knows: how tall the screen is beyond 9:16, shared out so a tall one is not empty below.
        readonly property real spare: Math.max(0, height - 1780)

        Widget {
            id: win
            name: "uIWinBoss"
            anchors.fill: parent

            Animator { id: winAnim; name: "animator" }
            // 0 until the chest bursts, then 1.
            readonly property bool opened: winAnim.phase === "RewardNormal" && winAnim.progress > 0.43
            readonly property bool carShown: winAnim.phase === "RewardCar" || objCar.visible

            Reveal {
                anchors.fill: parent
                animator: winAnim
                fromY: -160

                Title {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 + safe.spare * 0.15 }
                    text: "BOSS BEATEN!"
                    tone: "main"
                    size: 92
                }
                Confetti { anchors.fill: parent }
                Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 + safe.spare * 0.25 } size: 1150 }
                Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 + safe.spare * 0.25 } tint: "gold"; size: 800; opacity: 0.6 }
            }

            // The chest: it shakes as its state begins and bursts open, and the prizes leave from its lid.
            Icon {
                id: chest
                visible: !win.carShown
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 380 + safe.spare * 0.25 }
                size: 420
                source: win.opened || prizes.visible ? "chest_open" : "chest_gold"
                rotation: winAnim.phase === "RewardNormal" && !win.opened ? Math.sin(winAnim.progress * 60) * 7 : 0
                scale: winAnim.phase === "ShowWin" ? Theme.outBack(winAnim.progress) : 1

                Widget { name: "posChestOpened"; anchors.centerIn: parent; width: 10; height: 10 }
            }

            Widget {
                id: prizes
                name: "ObjectRewardNormal"
                anchors { left: parent.left; right: parent.right; top: chest.bottom; topMargin: 60 }
                height: 380

                Widget {
                    id: tiles
                    name: "listItemRewardBoss"
                    anchors.centerIn: parent
                    width: row.width
                    height: 340

                    Row {
                        id: row
                        spacing: 40

                        Repeater {
                            model: tiles.count

                            Widget {
                                id: tile

                                required property int index

                                cell: index
                                width: 280
                                height: 340

                                Widget {
                                    id: moving
                                    name: "itemMove"
                                    anchors.fill: parent

                                    readonly property real flight: props.flight ?? 0
                                    readonly property point chestAt: {
                                        flight
                                        const from = props.from ?? null
                                        if (!from) return Qt.point(width / 2, height / 2)
                                        return from.mapToItem(tile, from.width / 2, from.height / 2)
                                    }
                                    transform: Translate {
                                        x: (moving.chestAt.x - moving.width / 2) * moving.flight
                                        y: (moving.chestAt.y - moving.height / 2) * moving.flight
                                    }

                                    Panel { anchors.fill: parent; radius: 40 }
                                    Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -10 } size: 260; opacity: 0.5 }
                                    Icon { name: "objCash"; source: "cash_pile"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } size: 190 }
                                    Icon { name: "objExpCar"; source: "exp_car"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } size: 190 }
                                    Icon { name: "imgSkin"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } size: 220 }
                                    Icon { name: "imgNeon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } size: 220 }
                                    Icon { name: "imgWheel"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } size: 220 }
                                    Label { name: "txtAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 } width: 250; size: 60; golden: true }
                                }
                            }
                        }
                    }
                }
            }

            // The boss's car, the second map's first prize.
            Widget {
                id: objCar
                name: "ObjectRewardCar"
                anchors.fill: parent

                Reveal {
                    anchors.fill: parent
                    animator: winAnim
                    opacity: winAnim.phase === "RewardCar" ? Theme.span(winAnim.progress, 0, 0.4) : 1

                    Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 + safe.spare * 0.2 } text: "ITS CAR IS YOURS!"; size: 64; color: Theme.yellow }
                    Icon {
                        name: "imgCar"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 + safe.spare * 0.25 }
                        width: 980
                        height: 560
                        crop: true
                        detail: 1.2
                    }
                    Widget {
                        name: "matric"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 900 + safe.spare * 0.35 }
                        width: 860
                        height: 420

                        Panel { anchors { fill: parent; margins: -30 } radius: 44 }
                        Label { name: "txtNameCar"; anchors.horizontalCenter: parent.horizontalCenter; width: 820; size: 72; golden: true }
                        Stars { name: "uIStar"; anchors.horizontalCenter: parent.horizontalCenter; y: 96; size: 62; arched: true }
                        Repeater {
                            model: [["txtHanding", "sliderHanding", "HANDLING", "ad"], ["txtSpeed", "sliderSpeed", "SPEED", "main"],
                                    ["txtAcceleration", "sliderAcceleration", "ACCELERATION", "premium"]]

                            Item {
                                required property int index
                                required property var modelData
                                y: 200 + index * 66
                                width: parent.width
                                height: 56

                                Label { width: 280; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData[2]; size: 34; color: Theme.pale; align: Text.AlignLeft; body: true }
                                Bar { name: parent.modelData[1]; x: 290; anchors.verticalCenter: parent.verticalCenter; width: 420; height: 34; tone: parent.modelData[3] }
                                Label { name: parent.modelData[0]; x: 720; width: 130; anchors.verticalCenter: parent.verticalCenter; size: 42; align: Text.AlignRight }
                            }
                        }
                    }
                }
            }

            Reveal {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 110 + safe.spare * 0.2 }
                height: 170
                animator: winAnim
                order: 0.6
                fromY: 300

                Button {
                    name: "btnClaim"
                    anchors.centerIn: parent
                    width: 560
                    height: 170
                    tone: "main"
                    label: "CLAIM"
                    beckons: true
                }
            }
        }

        Widget {
            name: "uILoseBoss"
            anchors.fill: parent

            Animator { id: loseAnim; name: "animator" }

            Reveal {
                anchors.fill: parent
                animator: loseAnim
                fromY: -160

                Title {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 + safe.spare * 0.15 }
                    text: "SO CLOSE!"
                    tone: "danger"
                    size: 92
                }
                Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 + safe.spare * 0.25 } tint: "magenta"; size: 860; opacity: 0.55 }
                // The boss's face, tipped back in a laugh as the panel comes in.
                Item {
                    id: face
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 330 + safe.spare * 0.25 }
                    width: 430
                    height: 430
                    rotation: loseAnim.phase === "ShowLose" ? Math.sin(loseAnim.progress * Math.PI * 3) * 6 : 0

                    Rectangle { anchors.fill: parent; radius: 96; color: Theme.navyLight; border { width: 16; color: Theme.red } }
                    Icon { name: "imgAvatarBoss"; anchors { fill: parent; margins: 36 } detail: 1.2 }
                    Tag { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } text: "WINNER"; size: 44; tone: "danger" }
                }
                Label { name: "txtNameBoss"; anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: 70 } width: 860; size: 80; golden: true }
                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: 190 }
                    width: 860
                    text: "Got there first this time. The next map is open all the same: race again, or go on?"
                    body: true
                    wrap: true
                    size: 46
                    color: Theme.pale
                }
            }
            Reveal {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 110 + safe.spare * 0.2 }
                height: 380
                animator: loseAnim
                order: 0.6
                fromY: 300

                Button {
                    name: "btnRetry"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    width: 600
                    height: 170
                    tone: "main"
                    icon: "restart"
                    label: "RACE AGAIN"
                    beckons: true
                }
                Button {
                    name: "btnNext"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 480
                    height: 150
                    tone: "plain"
                    label: "NEXT"
                }
            }
        }
    }
}
