import QtQuick
import Ribbon
import Kit

// One special mode's card: its hero on rays, its name and rule, and what it offers today: play, done with a replay for
// an ad, done until midnight, or locked until a level.
Widget {
    id: card

    required property Animator animator
    property string title: ""
    property string rule: ""
    property string hero: ""
    property var tools: []
    property string tint: "gold"
    property color topColor: Theme.navyLight
    property color bottomColor: Theme.navy
    readonly property int slot: props.slot ?? 0
    readonly property bool locked: lock.visible
    readonly property bool done: doneMark.visible

    x: (parent.width - width) / 2
    y: slot * (parent.cardHeight + parent.gap)
    width: Math.min(1000, parent.width - 40)
    height: parent.cardHeight

    Reveal {
        animator: card.animator
        order: 0.2 + card.slot * 0.15
        fromX: card.slot === 0 ? -1100 : 1100
        anchors.fill: parent

        Panel {
            anchors.fill: parent
            radius: 52
            topColor: card.topColor
            bottomColor: card.bottomColor
        }

        // The hero, on its rays
        Item {
            id: heroBox
            x: 30
            y: 40
            width: parent.width * 0.42
            height: parent.height - 80
            opacity: card.locked ? 0.55 : 1

            Rays { anchors.centerIn: parent; size: heroBox.width * 1.35; opacity: card.locked ? 0.15 : 0.45 }
            Glow { anchors.centerIn: parent; size: heroBox.width * 1.2; tint: card.tint; opacity: 0.7 }
            Pulse {
                anchors.centerIn: parent
                width: Math.min(heroBox.width * 1.1, heroBox.height)
                height: width
                amount: 0.03
                bob: 8
                running: !card.locked && card.visible

                // What the mode is raced in, and the mode's own sign over it
                Icon { name: "imgCar"; anchors.fill: parent }
                Icon { anchors { left: parent.left; top: parent.top } source: card.hero; size: parent.width * 0.4; rotation: -10 }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                spacing: 6
                Repeater {
                    model: card.tools
                    Icon { required property string modelData; source: modelData; size: Math.min(84, heroBox.width / 4.4) }
                }
            }
        }

        Column {
            x: heroBox.x + heroBox.width + 24
            width: parent.width - x - 36
            y: 54
            spacing: 18

            Label { width: parent.width; text: card.title; size: 62; golden: true; align: Text.AlignLeft }
            Label { width: parent.width; text: card.rule; body: true; wrap: true; size: 38; color: Theme.pale; align: Text.AlignLeft }
        }

        // What today offers, at the foot of the card
        Item {
            id: foot
            x: heroBox.x + heroBox.width + 24
            width: parent.width - x - 36
            height: 150
            anchors { bottom: parent.bottom; bottomMargin: 44 }

            Button {
                name: "btnPlay"
                anchors.fill: parent
                label: "PLAY"
                icon: "play"
                beckons: true
            }

            Widget {
                id: doneMark
                name: "objDone"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: replay.visible ? 290 : 150

                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    height: 120
                    spacing: 12
                    Icon { anchors.verticalCenter: parent.verticalCenter; source: "check"; size: 96 }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: replay.visible ? "DONE TODAY" : "BACK AT MIDNIGHT"; size: replay.visible ? 48 : 40; color: Theme.green }
                }
            }

            Button {
                id: replay
                name: "btnAdsReset"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 150
                tone: "ad"
                icon: "ad"
                label: "PLAY AGAIN"
            }

            Widget {
                id: lock
                name: "objLock"
                anchors.fill: parent

                Plate { anchors.fill: parent; tone: "off" }
                Row {
                    anchors.centerIn: parent
                    spacing: 14
                    Icon { anchors.verticalCenter: parent.verticalCenter; source: "lock"; size: 90 }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "LEVEL"; size: 54 }
                    Label { name: "txtLevel"; anchors.verticalCenter: parent.verticalCenter; size: 54 }
                }
            }
        }
    }
}
