import QtQuick
import Ribbon
import Kit

// The special modes: a card for each, the one that opens first on top, with its hero, its rule and what it offers
// today, and the time until midnight brings a new day's runs.
View {
    id: root

    Animator { id: anim }
    Backdrop { opacity: anim.shown; topColor: "#7A1440"; bottomColor: Theme.night }
    Glow { x: parent.width / 2 - width / 2; y: 260; size: 1500; tint: "magenta"; opacity: 0.28 * anim.shown }
    Glow { x: parent.width / 2 - width / 2; y: 1100; size: 1300; tint: "cyan"; opacity: 0.18 * anim.shown }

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

            Title { anchors.centerIn: parent; text: "SPECIAL MODES"; tone: "danger"; size: 70 }
            IconButton { name: "btnBack"; x: 18; y: 12; width: 124; height: 124; icon: "arrow_left"; tone: "dark" }
        }

        Reveal {
            animator: anim
            order: 0.1
            fromY: -160
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
            width: 700
            height: 84

            Row {
                anchors.centerIn: parent
                spacing: 16

                Label { anchors.verticalCenter: parent.verticalCenter; text: "NEW RUNS IN"; size: 36; color: Theme.pale }
                TimerChip { name: "timerMission"; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        // The two cards, one above the other, in the order that the game gives.
        Item {
            id: cards
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 280; bottom: parent.bottom; bottomMargin: 30 }
            readonly property real gap: 40
            readonly property real cardHeight: Math.min(760, (height - gap) / 2)

            ModeCard {
                name: "cardSuperKart"
                animator: anim
                title: "KART MAYHEM"
                rule: "Grab item boxes and blast past five rivals!"
                hero: "item_box"
                tools: ["rocket", "nitro", "shield", "freeze"]
                tint: "cyan"
                topColor: "#1F5FC4"
                bottomColor: "#16246B"
            }
            ModeCard {
                name: "cardDestroyTank"
                animator: anim
                title: "TANK BLITZ"
                rule: "Blast 30 targets before the finish line!"
                hero: "target"
                tools: ["bullet", "rocket", "shield"]
                tint: "gold"
                topColor: "#B5301F"
                bottomColor: "#4A1430"
            }
        }
    }
}
