import QtQuick
import Ribbon
import Kit

// Three reward boxes on a stage: the prize of the set shines above them, the boxes turn until one is taken, and each
// bursts open to throw its good up toward the prize's place.
View {
    id: root

    Animator { id: anim }

    PopupFrame {
        id: frame
        animator: anim
        panelWidth: 1000
        panelHeight: 1320
        title: "REWARD BOXES"
        tone: "violet"
        closeName: ""

        // The prize of this set
        Item {
            id: prize
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            width: 440
            height: 400
            // The won good takes the preview's place as it arrives.
            opacity: good.visible ? 0.3 : 1

            Behavior on opacity { NumberAnimation { duration: 250 } }

            Rays { anchors.centerIn: parent; size: 640; opacity: 0.6 }
            Glow { anchors.centerIn: parent; size: 520; tint: "gold"; opacity: 0.6 }
            Icon { name: "imgSkin"; anchors.fill: parent; anchors.margins: 40; detail: 1.2 }
            Icon { name: "imgNeon"; anchors.fill: parent; anchors.margins: 40; detail: 1.2 }
            Widget {
                name: "imgCash"
                anchors.fill: parent

                Icon { anchors.centerIn: parent; source: "cash_pile"; size: 300 }
                Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } text: "500"; size: 64; golden: true }
            }
            Tag { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -10 } text: "PRIZE"; tone: "main"; size: 40 }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 530
            width: 860
            text: "One box holds the prize. The first one is free!"
            body: true
            size: 40
            color: Theme.pale
        }

        Widget {
            name: "itemBox"
            anchors.fill: parent

            Repeater {
                model: 3

                Reveal {
                    id: slot
                    required property int index
                    animator: anim
                    order: 0.3 + index * 0.15
                    fromY: 400
                    x: 40 + index * 310
                    y: 610
                    width: 300
                    height: 500

                    Widget {
                        id: box
                        cell: slot.index
                        anchors.fill: parent

                        readonly property real turn: boxAnim.phase === "boxrot" ? Math.sin(boxAnim.progress * Math.PI * 2) : 0
                        readonly property real burst: boxAnim.phase === "boxAppear" ? boxAnim.progress : (opened.visible ? 1 : 0)

                        Animator { id: boxAnim }

                        Glow { anchors.centerIn: chest; size: 380; tint: opened.visible ? "white" : "gold"; opacity: 0.35 + 0.4 * Math.sin(box.burst * Math.PI) }
                        Icon {
                            id: chest
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 20 - 30 * Math.sin(box.burst * Math.PI)
                            source: box.burst > 0.45 ? "chest_open" : "chest_gold"
                            size: 270
                            rotation: box.turn * 7
                            scale: 1 + 0.25 * Math.sin(box.burst * Math.PI) + 0.03 * box.turn
                            transformOrigin: Item.Bottom
                        }
                        Sparkles { anchors.fill: chest; count: 6; visible: !opened.visible }
                        // The flash of the burst, a ring of light that spreads and fades
                        Rectangle {
                            anchors.centerIn: chest
                            visible: boxAnim.phase === "boxAppear" && boxAnim.progress < 1
                            width: 120 + 420 * boxAnim.progress
                            height: width
                            radius: width / 2
                            color: "transparent"
                            border { width: 18 * (1 - boxAnim.progress) + 2; color: Theme.alpha(Theme.yellow, 1 - boxAnim.progress) }
                        }
                        Glow { anchors.centerIn: chest; visible: boxAnim.phase === "boxAppear"; size: 300 + 500 * boxAnim.progress; tint: "white"; opacity: 1 - boxAnim.progress }
                        Button {
                            name: "buttonFree"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                            width: 260
                            height: 130
                            tone: "buy"
                            label: "OPEN"
                            size: 52
                            beckons: true
                        }
                        Button {
                            name: "buttonAds"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                            width: 260
                            height: 130
                            tone: "ad"
                            icon: "ad"
                            label: "OPEN"
                            size: 46
                        }
                        Widget {
                            id: opened
                            name: "claimed"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                            width: 130
                            height: 130

                            Icon { anchors.centerIn: parent; source: "check"; size: 120 }
                        }
                    }
                }
            }
        }

        // The won good: out of its box, up to the prize's place
        Widget {
            id: good
            name: "objGoods"

            readonly property int from: props.fromBox ?? 1
            readonly property real along: props.flight ?? 1
            readonly property real startX: 40 + from * 310 + 150
            readonly property real startY: 700
            readonly property real endX: prize.x + prize.width / 2
            readonly property real endY: prize.y + prize.height / 2

            x: startX + (endX - startX) * along - width / 2
            y: startY + (endY - startY) * along - height / 2 - 180 * Math.sin(along * Math.PI)
            width: 360
            height: 360
            z: 5

            Rays { anchors.centerIn: parent; size: 560; tint: "white"; opacity: 0.7 }
            Icon { name: "imageGood"; anchors.fill: parent; anchors.margins: 30; detail: 1.2 }
            Label { name: "goodsTxt"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -20 } size: 84; golden: true }
        }

        Button {
            name: "close"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 480
            height: 140
            tone: "main"
            label: "CONTINUE"
            size: 56
        }
    }
}
