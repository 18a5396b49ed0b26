import QtQuick
import Ribbon
import Kit

// The slot machine: a lit cabinet under its marquee, three reels behind glass that blur, slow and bounce to rest on
// the pay line, the spin lever's big button below, and a banner with a burst of confetti for three of a kind.
View {
    id: root

    Animator { id: anim }
    Animator { id: lights; name: "animLight" }
    Animator { id: shakes; name: "animVibration" }

    readonly property real lightSpeed: lights.props.SpeedLight ?? 1
    readonly property real shake: shakes.phase === "Vibration" ? (shakes.props.Vibration ?? 1) : 0
    property real clock: 0
    NumberAnimation on clock { from: 0; to: 1; duration: 1000; loops: Animation.Infinite; running: root.visible }

    Shade { animator: anim; depth: 0.9 }
    Rays { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -240 } size: 1500; opacity: 0.22 * anim.shown; tint: "gold" }

    SafeArea {
        id: safe
        belowTopBar: true

        Reveal {
            id: cabinet
            animator: anim
            fromY: 900
            anchors { centerIn: parent; verticalCenterOffset: 30 }
            width: 960
            height: 1150

            // The cabinet shakes while the reels turn hard.
            transform: Translate {
                x: 5 * root.shake * Math.sin(root.clock * Math.PI * 2 * 9)
                y: 2.5 * root.shake * Math.sin(root.clock * Math.PI * 2 * 13)
            }

            // Body: magenta into violet, with a gold trim
            Rectangle {
                anchors.fill: parent
                radius: 70
                border { width: 10; color: Theme.ink }
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FF5CB8" }
                    GradientStop { position: 0.45; color: "#C21A80" }
                    GradientStop { position: 1; color: "#5A1A9A" }
                }
            }
            Rectangle {
                anchors { fill: parent; margins: 22 }
                radius: 52
                color: "transparent"
                border { width: 8; color: Theme.yellow }
            }

            // Bulbs round the edge: they chase fast while the reels turn and idle slowly after.
            Repeater {
                model: 26
                Rectangle {
                    required property int index
                    readonly property real along: index / 26
                    readonly property int step: Math.floor(root.clock * (root.lightSpeed > 2 ? 18 : 3))
                    readonly property bool lit: (index + step) % 3 === 0
                    readonly property real perimeter: 2 * (cabinet.width - 80) + 2 * (cabinet.height - 80)
                    readonly property real run: along * perimeter
                    readonly property real w: cabinet.width - 80
                    readonly property real h: cabinet.height - 80
                    x: 40 - width / 2 + (run < w ? run : run < w + h ? w : run < 2 * w + h ? w - (run - w - h) : 0)
                    y: 40 - height / 2 + (run < w ? 0 : run < w + h ? run - w : run < 2 * w + h ? h : h - (run - 2 * w - h))
                    width: 34
                    height: 34
                    radius: 17
                    border { width: 4; color: Theme.ink }
                    color: lit ? Theme.yellow : "#8A4A2A"
                    Rectangle { anchors.centerIn: parent; width: 60; height: 60; radius: 30; color: Theme.alpha(Theme.yellow, 0.35); visible: parent.lit }
                }
            }

            Title {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                text: "LUCKY SPIN"
                tone: "main"
                size: 80
            }

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
                spacing: 20
                Repeater {
                    model: 3
                    Icon { required property int index; source: "lucky_coin"; size: 90; rotation: (index - 1) * 12 }
                }
            }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 205 }
                width: 800
                text: "Three of a kind pays double!"
                body: true
                size: 40
                color: "#FFE0F2"
            }

            // The window over the reels
            Rectangle {
                id: window
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 }
                width: 820
                height: 560
                radius: 36
                color: Theme.ink
                border { width: 10; color: Theme.yellow }

                Widget {
                    name: "slotBars"
                    anchors { fill: parent; margins: 20 }

                    Row {
                        spacing: 16
                        Repeater {
                            model: 3

                            Widget {
                                id: reel
                                required property int index
                                cell: index
                                width: (window.width - 40 - 32) / 3
                                height: window.height - 40
                                clip: true

                                readonly property int cells: 6
                                readonly property real cellHeight: 190
                                readonly property real from: reel.props.from ?? 0
                                readonly property real turning: reelAnim.phase === "SlotBar" ? reelAnim.progress : 1
                                readonly property real travel: 4 * cells - from
                                readonly property real settle: 0.86
                                readonly property real scroll: reelAnim.phase !== "SlotBar" ? from
                                    : turning < settle ? from + travel * Theme.outCubic(turning / settle)
                                    : from + travel + 0.28 * Math.sin(Math.PI * (turning - settle) / (1 - settle))
                                readonly property real blur: reelAnim.phase === "SlotBar" ? Theme.clamp01(((reelAnim.props.SpeedSlotBar ?? 1) - 1) / 3) * (turning < settle ? 1 : 0) : 0
                                readonly property bool winner: reel.props.winner === true

                                Animator { id: reelAnim; name: "animator" }

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 20
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: "#9AA6D6" }
                                        GradientStop { position: 0.5; color: "#FFFFFF" }
                                        GradientStop { position: 1; color: "#9AA6D6" }
                                    }
                                }

                                Widget {
                                    name: "itemSlotBars"
                                    anchors.fill: parent

                                    Repeater {
                                        model: reel.cells

                                        Widget {
                                            id: symbol
                                            required property int index
                                            cell: index
                                            readonly property real wrapped: ((index - reel.scroll) % reel.cells + reel.cells * 1.5) % reel.cells - reel.cells / 2
                                            readonly property bool blank: symbol.props.blank === true
                                            x: 0
                                            width: reel.width
                                            height: reel.cellHeight
                                            y: reel.height / 2 - height / 2 - wrapped * reel.cellHeight
                                            visible: Math.abs(wrapped) < 2
                                            opacity: 1 - 0.4 * reel.blur

                                            Widget {
                                                name: "objGlow"
                                                anchors.fill: parent
                                                Glow { anchors.centerIn: parent; size: 260; tint: "gold"; opacity: 0.45 }
                                            }
                                            Widget {
                                                name: "rectIcon"
                                                anchors.centerIn: parent
                                                width: 150
                                                height: 150
                                                transform: Scale { origin.y: 75; yScale: 1 + 0.7 * reel.blur }

                                                Icon { name: "icon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -6 } size: 130 }
                                                Label { name: "txtAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 } size: 46 }
                                            }
                                        }
                                    }
                                }

                                // The glass: shadowed top and bottom, so the reel reads as a drum
                                Rectangle {
                                    anchors { left: parent.left; right: parent.right; top: parent.top }
                                    height: 130
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0.85) }
                                        GradientStop { position: 1; color: Theme.alpha(Theme.ink, 0) }
                                    }
                                }
                                Rectangle {
                                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                                    height: 130
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0) }
                                        GradientStop { position: 1; color: Theme.alpha(Theme.ink, 0.85) }
                                    }
                                }
                                // A reel that pays is ringed in gold on the pay line.
                                Rectangle {
                                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
                                    width: parent.width - 10
                                    height: reel.cellHeight
                                    radius: 18
                                    color: "transparent"
                                    border { width: 8; color: Theme.yellow }
                                    visible: reel.winner
                                    opacity: 0.6 + 0.4 * Math.sin(root.clock * Math.PI * 2)
                                }
                            }
                        }
                    }
                }

                // The pay line
                Rectangle { anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: -24; rightMargin: -24 } height: 6; color: Theme.alpha(Theme.red, 0.85) }
                Icon { anchors { right: parent.left; rightMargin: -4; verticalCenter: parent.verticalCenter } source: "arrow_right"; size: 64 }
                Icon { anchors { left: parent.right; leftMargin: -4; verticalCenter: parent.verticalCenter } source: "arrow_left"; size: 64 }
            }

            // The spin button and what is left of the spins
            Button {
                name: "btnSpin"
                anchors { horizontalCenter: parent.horizontalCenter; top: window.bottom; topMargin: 70 }
                width: 560
                height: 170
                label: "SPIN"
                icon: "slot_machine"
                size: 80
                beckons: true

                overlay: Chip {
                    name: "txtSpin"
                    anchors { right: parent.right; rightMargin: -10; top: parent.top; topMargin: -40 }
                    icon: "lucky_coin"
                    size: 44
                    backed: true
                }
            }

            Widget {
                name: "objGroupButton"
                anchors { horizontalCenter: parent.horizontalCenter; top: window.bottom; topMargin: 40 }
                width: 820
                height: 260

                Button {
                    name: "btnAds"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    width: 600
                    height: 150
                    tone: "ad"
                    icon: "ad"
                    label: "+2 SPINS"
                    beckons: true
                }
                TapArea {
                    name: "btnNoThanks"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 420
                    height: 110
                    Label { anchors.centerIn: parent; text: "No, Thanks"; body: true; size: 44; color: "#FFE0F2" }
                }
            }
        }

        // Three of a kind
        Widget {
            id: bonus
            name: "bonusSlot"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: cabinet.verticalCenter; verticalCenterOffset: -20 }
            width: 1000
            height: 420

            readonly property real inward: bonusAnim.phase === "ShowText" ? bonusAnim.progress : bonusAnim.phase === "HideText" ? 1 - bonusAnim.progress : 1

            Animator { id: bonusAnim; name: "animator" }

            Widget {
                name: "parStart"
                anchors.centerIn: parent
                width: 1
                height: 1
                Rays { anchors.centerIn: parent; size: 1100; opacity: 0.7 * bonus.inward }
                Glow { anchors.centerIn: parent; size: 900; tint: "gold"; opacity: bonus.inward }
            }
            Widget {
                name: "parConfetti"
                anchors { fill: parent; topMargin: -700; bottomMargin: -900; leftMargin: -100; rightMargin: -100 }
                Confetti { anchors.fill: parent; count: 60 }
            }
            Item {
                anchors.centerIn: parent
                width: 900
                height: 300
                scale: Theme.outBack(Theme.clamp01(bonus.inward * 1.4)) * (1 + 0.3 * (1 - Theme.clamp01(bonus.inward * 3)))
                opacity: Theme.clamp01(bonus.inward * 3)
                rotation: -4

                Plate { anchors.fill: parent; tone: "main" }
                Column {
                    anchors.centerIn: parent
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "TRIPLE!"; size: 120; golden: true }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "ALL PRIZES x2"; size: 56 }
                }
            }
        }
    }
}
