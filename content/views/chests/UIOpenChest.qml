import QtQuick
import Ribbon
import Kit

// A special run's three chests: the chest of the step on its rays with the car it may hold and the chance of it, the
// reel that turns to the reward, and the free, ad and leave buttons beneath.
View {
    id: root

    readonly property int step: props.step ?? 0
    readonly property bool isTank: (props.mode ?? "") === "DestroyTank"
    readonly property real chestScale: props.chestScale ?? 1
    readonly property bool opening: anim.phase === "Open"
    readonly property real burst: anim.during("Open", 0)

    Animator { id: anim }
    Backdrop { opacity: anim.shown; topColor: root.isTank ? "#7A2414" : "#173C8F"; bottomColor: Theme.night }
    Glow { x: parent.width / 2 - width / 2; y: 420; size: 1500; tint: "gold"; opacity: 0.3 * anim.shown }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        Reveal {
            animator: anim
            fromY: -220
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            width: 1080
            height: 150

            Title { anchors.centerIn: parent; text: root.isTank ? "TANK CHESTS" : "KART CHESTS"; tone: root.isTank ? "danger" : "plain"; size: 70 }
        }

        // Which of the three, as three pips and the count
        Reveal {
            animator: anim
            order: 0.1
            fromY: -160
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
            width: 520
            height: 110

            Row {
                anchors.centerIn: parent
                spacing: 20

                Repeater {
                    model: 3
                    Icon {
                        required property int index
                        anchors.verticalCenter: parent.verticalCenter
                        source: index < root.step ? "chest_open" : ["chest_wood", "chest_silver", "chest_gold"][index]
                        size: index === root.step ? 100 : 76
                        opacity: index === root.step ? 1 : 0.6
                    }
                }
                Label { name: "txtStep"; anchors.verticalCenter: parent.verticalCenter; size: 56 }
            }
        }

        // The chest on its rays, and the car that it may hold
        Item {
            id: stage
            // Lower on a taller screen, in the middle of the room between the pips and the buttons.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 + Math.max(0, parent.height - 1800) * 0.35 }
            width: 1000
            height: 820

            Rays { anchors.centerIn: parent; size: 1100; opacity: 0.5 + 0.4 * root.burst }
            Glow { anchors.centerIn: parent; size: 800 * root.chestScale; tint: "gold"; opacity: 0.6 + 0.4 * Math.sin(Math.PI * root.burst) }

            Reveal {
                animator: anim
                order: 0.2
                fromY: 300
                anchors.centerIn: parent
                width: 480
                height: 480

                Pulse {
                    anchors.fill: parent
                    amount: 0.05
                    bob: 12
                    running: !root.opening && stage.visible

                    Icon {
                        name: "imgChest"
                        anchors.centerIn: parent
                        size: 440 * root.chestScale
                        detail: 1.2
                        scale: 1 + 0.25 * Math.sin(Math.PI * Theme.span(root.burst, 0, 0.5))
                        rotation: 8 * Math.sin(Math.PI * 8 * Theme.span(root.burst, 0, 0.35))
                        opacity: 1 - Theme.span(root.burst, 0.45, 0.7)
                    }
                }
            }

            Widget {
                name: "objParticle"
                anchors.centerIn: parent
                width: 900
                height: 900
                Sparkles { anchors.fill: parent; count: 14; opacity: Theme.span(root.burst, 0.3, 0.5) * (1 - Theme.span(root.burst, 0.8, 1)) }
            }

            // The prize car, and the chance of it in this chest
            Item {
                x: rewardShown.visible ? parent.width / 2 + 20 : (parent.width - width) / 2
                y: parent.height + 10
                width: 420
                height: 260
                visible: !(root.props.opening ?? false)

                Reveal {
                    animator: anim
                    order: 0.35
                    fromX: 600
                    anchors.fill: parent

                    Panel { anchors.fill: parent; radius: 40; topColor: "#5B2AA8"; bottomColor: "#2A1460" }
                    Icon { name: "imgCarMode"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -20 } size: 230 }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                        spacing: 10
                        Label { anchors.verticalCenter: parent.verticalCenter; text: "CAR"; size: 40; color: Theme.pale }
                        Label { name: "txtOdds"; anchors.verticalCenter: parent.verticalCenter; size: 56; golden: true }
                    }
                }
            }

            IconButton {
                name: "btnInfo"
                x: 40
                y: 40
                width: 116
                height: 116
                icon: "info"
                tone: "dark"
            }

            // The open chest that the reel rises from
            Icon {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -60 }
                source: "chest_open"
                size: 360
                visible: reel.visible
            }

            // The reel, over the chest as it opens
            Widget {
                id: reel
                name: "rollReward"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                width: 460
                height: 740
                readonly property real scroll: props.scroll ?? 0

                Panel { anchors.fill: parent; radius: 48; topColor: "#1C2A66"; bottomColor: "#0E1538" }
                Item {
                    anchors { fill: parent; margins: 14 }
                    clip: true

                    Widget {
                        id: cells
                        name: "cells"
                        anchors.fill: parent

                        Repeater {
                            model: cells.count

                            Widget {
                                id: cell
                                required property int index
                                readonly property real slot: {
                                    const n = cells.count;
                                    let at = (index - reel.scroll) % n;
                                    if (at < -n / 2) at += n;
                                    if (at >= n / 2) at -= n;
                                    return at;
                                }
                                cell: index
                                width: parent.width
                                height: 240
                                y: parent.height / 2 - height / 2 + slot * height
                                visible: Math.abs(slot) < 2
                                // Those away from the line fade, as on a drum.
                                opacity: 1 - 0.55 * Math.min(1, Math.abs(slot))
                                scale: 1 - 0.12 * Math.min(1, Math.abs(slot))

                                Icon { name: "imgIcon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } size: 170 }
                                Label { name: "txtAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } size: 46 }
                            }
                        }
                    }
                }
                // The line that the reward stops on
                Rectangle {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    height: 252
                    color: "transparent"
                    radius: 30
                    border { width: 9; color: Theme.yellow }
                }
            }

        }

        // What the last chest gave, beside the next
        Item {
            anchors { right: stage.horizontalCenter; rightMargin: 20; top: stage.bottom; topMargin: 10 }
            width: 420
            height: 260
            visible: !(root.props.opening ?? false)

            Widget {
                id: rewardShown
                name: "objReward"
                anchors.fill: parent

                Panel { anchors.fill: parent; radius: 40; topColor: "#2A6A3A"; bottomColor: "#133A22" }
                Icon { name: "imgCar"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -20 } size: 230 }
                Widget { name: "objCash"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } width: 160; height: 160; Icon { anchors.fill: parent; source: "cash_pile" } }
                Widget { name: "objCard"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } width: 160; height: 160; Icon { anchors.fill: parent; source: "random_card" } }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                    spacing: 10
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "WON"; size: 40; color: Theme.pale }
                    Label { name: "txtAmount"; anchors.verticalCenter: parent.verticalCenter; size: 56; golden: true }
                }
            }
        }

        // The ways on, while no chest is opening
        Column {
            visible: !(root.props.opening ?? false)
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            spacing: 26
            opacity: Theme.span(anim.shown, 0.4, 0.8)
            transform: Translate { y: 400 * (1 - Theme.outBack(Theme.span(anim.shown, 0.4, 1))) }

            Button { name: "btnFree"; width: 640; height: 160; label: "OPEN FREE"; icon: "chest_open"; beckons: true }
            Button { name: "btnAds"; width: 640; height: 160; label: "OPEN"; icon: "ad"; tone: "ad"; beckons: true }
            Button { anchors.horizontalCenter: parent.horizontalCenter; name: "btnClose"; width: 460; height: 120; label: "NO THANKS"; tone: "dark" }
        }
    }

    // What the chests may hold
    Widget {
        name: "objInfo"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.75) }
        Panel {
            anchors.centerIn: parent
            width: 900
            height: 740
            radius: 52

            Title { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } text: "IN THE CHESTS"; tone: "violet" }
            CloseButton { name: "btnCloseInfo"; x: parent.width - 76; y: -50 }
            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
                spacing: 30

                Repeater {
                    model: [["chest_wood", "The free chest: cash, part cards, or the car at 5%"],
                            ["chest_silver", "The second, for an ad: more of each, the car at 10%"],
                            ["chest_gold", "The third, for an ad: the most, the car at 15%"],
                            ["car", "Your 31st chest of a mode holds its car for sure"]]

                    Row {
                        required property var modelData
                        spacing: 24
                        Icon { anchors.verticalCenter: parent.verticalCenter; source: modelData[0]; size: 120 }
                        Label { anchors.verticalCenter: parent.verticalCenter; width: 640; text: modelData[1]; body: true; wrap: true; size: 38; align: Text.AlignLeft }
                    }
                }
            }
        }
    }
}
