import QtQuick
import Ribbon
import Kit

// The race HUD. The place, the track and the clock line the top; the speed and the nitro sit at the foot, by the
// thumbs; the middle is left to the road. Before the start the whole screen is the start button, and says how to drive.
View {
    id: root

    // The speed as a share of the top speed with nitro, for what grows hotter as the car goes faster.
    readonly property real pace: speedBar.value
    readonly property bool boosting: nitroTimer.visible

    Animator { id: anim }

    // Shade at both edges, so that white numbers read over a bright sky and a pale road.
    Widget {
        name: "objFade"
        anchors.fill: parent

        Rectangle {
            width: parent.width
            height: 430
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.62) }
                GradientStop { position: 1; color: Theme.alpha(Theme.night, 0) }
            }
        }
        // It stops where a banner begins, as dark there as it would have been: what lay under the banner was hidden.
        Rectangle {
            id: bottomShade
            readonly property real reach: 560
            anchors { bottom: parent.bottom; bottomMargin: Math.min(Display.bottomInset, reach) }
            width: parent.width
            height: reach - anchors.bottomMargin
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.night, 0) }
                GradientStop { position: 1; color: Theme.alpha(Theme.night, 0.7 * bottomShade.height / bottomShade.reach) }
            }
        }
        // Streaks down the sides at speed: the faster, the more of them.
        Repeater {
            model: 6

            Rectangle {
                required property int index
                readonly property real side: index % 2 === 0 ? -1 : 1
                readonly property real lane: Math.floor(index / 2)
                x: side < 0 ? 30 + lane * 46 : root.width - 30 - lane * 46 - width
                y: root.height * (0.22 + 0.09 * lane) + streak.time * root.height * 0.5
                width: 10 + 6 * lane
                height: 260 + 120 * lane
                radius: width / 2
                opacity: Theme.span(root.pace, 0.55 + 0.1 * lane, 0.9) * (root.boosting ? 0.75 : 0.4)
                color: root.boosting ? Theme.cyan : Theme.white
                transform: Lean { height: 400; amount: side * -0.35 }
            }
        }
        Item {
            id: streak
            property real time: 0
            NumberAnimation on time { from: 0; to: 1; duration: 240; loops: Animation.Infinite; running: root.pace > 0.55 }
        }
    }

    SafeArea {
        id: safe

        // The lucky coins, when one has been taken: it flies in from the road to its slot beside those held.
        Widget {
            id: coins
            name: "uICoinMachine"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 270 }
            width: 420
            height: 150

            readonly property bool showing: /^Show_/.test(coinAnim.phase)
            readonly property int target: showing ? Number(coinAnim.phase.slice(5)) - 1 : 0
            readonly property real inward: coinAnim.phase === "Hide" ? 1 - coinAnim.progress : showing ? Theme.clamp01(coinAnim.progress * 3) : 1

            Animator { id: coinAnim; name: "animator" }

            Item {
                anchors.fill: parent
                opacity: coins.inward
                scale: Theme.mix(0.6, 1, Theme.outBack(coins.inward))

                Plate { anchors.fill: parent; tone: "violet"; lip: 10 }
                Widget {
                    name: "imgItems"
                    anchors.fill: parent

                    Row {
                        anchors.centerIn: parent
                        spacing: 18
                        Repeater {
                            model: 3
                            Icon { required property int index; cell: index; size: 110 }
                        }
                    }
                }
            }
            // The coin in flight, from the middle of the road to its slot
            Widget {
                id: flying
                name: "objCoin"
                readonly property real t: coins.showing ? Theme.clamp01(coinAnim.progress / 0.8) : 1
                x: Theme.mix(coins.width / 2, coins.width / 2 + (coins.target - 1) * 128, Theme.outCubic(flying.t)) - width / 2
                y: Theme.mix(560, coins.height / 2, Theme.outCubic(flying.t)) - height / 2 - 160 * Math.sin(Math.PI * flying.t)
                width: 110
                height: 110
                scale: Theme.mix(2.2, 1, flying.t)
                rotation: 720 * (1 - flying.t)

                Glow { anchors.centerIn: parent; size: 260; tint: "gold"; opacity: 0.8 * (1 - flying.t * 0.5) }
                Icon { anchors.centerIn: parent; source: "lucky_coin"; size: 110 }
            }
        }

        // The place in the field, top left.
        Widget {
            name: "objPos"
            x: Theme.margin
            y: 34
            width: 300
            height: 200

            // Leaning, it reaches beyond its place, and its picture must hold it.
            Still {
                anchors { fill: parent; leftMargin: -40; rightMargin: -40 }

                Plate { anchors { fill: parent; leftMargin: 40; rightMargin: 40 } tone: "dark"; lip: 10 }
            }
            Label {
                name: "txtPosTitle"
                anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 18 }
                size: 36
                color: Theme.pale
            }
            Row {
                anchors { left: parent.left; leftMargin: 36; bottom: parent.bottom; bottomMargin: 22 }
                spacing: 4

                Label { name: "txtPos"; size: 140; golden: true }
                Label { name: "txtPosMax"; anchors { bottom: parent.bottom; bottomMargin: 18 } size: 64; color: Theme.pale }
            }
        }
        Widget {
            name: "objInfoLap"
            x: Theme.margin + 12
            y: 252
            width: 276
            height: 76

            // Leaning, it reaches beyond its place, and its picture must hold it.
            Still {
                anchors { fill: parent; leftMargin: -40; rightMargin: -40 }

                Plate { anchors { fill: parent; leftMargin: 40; rightMargin: 40 } tone: "plain"; lip: 6 }
            }
            Label { name: "txtInfoLap"; anchors.centerIn: parent; size: 40 }
        }

        // How far along the track, with the finish at its end.
        Widget {
            name: "objBarMap"
            x: 380
            y: 60
            width: parent.width - 380 - 190
            height: 90

            Bar {
                id: roadBar
                name: "imgBarRoad"
                anchors { left: parent.left; right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
                height: 40
                tone: "main"
                segments: 4

                Icon {
                    x: roadBar.fillX - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    size: 92
                    source: "car"
                }
            }
            Icon { anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 96; source: "flag_finish" }
        }
        Widget {
            name: "objTime"
            x: 420
            y: 156
            width: 380
            height: 76

            Row {
                anchors.centerIn: parent
                spacing: 12

                Icon { anchors.verticalCenter: parent.verticalCenter; size: 60; source: "timer" }
                Label { name: "txtTime"; anchors.verticalCenter: parent.verticalCenter; size: 50 }
            }
        }
        Label {
            name: "txtLevel"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
            size: 48
            golden: true
        }
        Widget {
            name: "objPause"
            anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 40 }
            width: 130
            height: 130

            IconButton { name: "btnPause"; anchors.fill: parent; icon: "pause"; tone: "dark" }
        }

        // The native ad slides in at the left, clear of the road's middle.
        NativeAdPanel {
            name: "adsIMS"
            x: Theme.margin
            y: 420
            width: 420
            height: 300
        }

        // The timer bars of a nitro and a speed pad, over the speed.
        Column {
            x: Theme.margin + 36
            anchors { bottom: speed.top; bottomMargin: 26 }
            spacing: 30

            Bar {
                id: nitroTimer
                name: "sliderCustomNitro"
                width: 400
                height: 34
                tone: "ad"

                Icon { x: -40; anchors.verticalCenter: parent.verticalCenter; size: 80; source: "nitro" }
            }
            Bar {
                name: "sliderSpeedRoad"
                width: 400
                height: 34
                tone: "main"

                Icon { x: -40; anchors.verticalCenter: parent.verticalCenter; size: 80; source: "speed" }
            }
        }

        // The speed, bottom left: a number that warms as it climbs.
        Widget {
            id: speed
            name: "objSpeed"
            x: Theme.margin
            anchors { bottom: parent.bottom; bottomMargin: 70 }
            width: 560
            height: 270

            Row {
                anchors { left: parent.left; leftMargin: 14; top: parent.top }
                spacing: 10

                Label {
                    name: "txtSpeed"
                    size: 170
                    golden: !root.boosting
                    color: Theme.cyan
                    scale: 1 + 0.06 * Theme.span(root.pace, 0.7, 1)
                    transformOrigin: Item.BottomLeft
                }
                Label { anchors { bottom: parent.bottom; bottomMargin: 30 } text: "KM/H"; size: 48; color: Theme.pale }
            }
            Bar {
                id: speedBar
                name: "imgSpeedBar"
                anchors { left: parent.left; bottom: parent.bottom }
                width: 520
                height: 46
                tone: root.boosting ? "ad" : root.pace > 0.85 ? "danger" : "main"
                segments: 10
            }
        }

        // The shield's count, beside the nitro.
        Widget {
            name: "objShield"
            anchors { right: nitro.left; rightMargin: 16; bottom: parent.bottom; bottomMargin: 96 }
            width: 150
            height: 150

            Animator { id: shieldAnim; name: "animShield" }
            Item {
                anchors.fill: parent
                readonly property real shown: shieldAnim.phase === "HideShield" ? 1 - shieldAnim.progress : shieldAnim.progress
                scale: Theme.mix(0.4, 1, Theme.outBack(shown))
                opacity: shown

                Icon { anchors.centerIn: parent; size: 140; source: "shield" }
                Label { name: "txtShield"; anchors { right: parent.right; bottom: parent.bottom } size: 46 }
            }
        }

        // The nitro button, bottom right, where the thumb rests.
        Widget {
            id: nitro
            name: "objBtnNitro"
            anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 60 }
            width: 270
            height: 270

            TapArea {
                id: nitroButton
                name: "btnNitro"
                anchors.fill: parent
                steers: true
                pressedScale: 0.92

                // Its glow reaches beyond it, and its picture must hold that: a size that keeps the picture on whole
                // pixels, or it would be blurred.
                Still {
                    anchors.centerIn: parent
                    width: 422
                    height: 422

                    Glow { anchors.centerIn: parent; tint: "cyan"; size: 420; opacity: 0.55 }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 270
                        height: 270
                        radius: width / 2
                        border { width: Theme.outline + 2; color: Theme.ink }
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.tones.ad.top }
                            GradientStop { position: 1; color: Theme.tones.ad.bottom }
                        }

                        Rectangle {
                            anchors { fill: parent; margins: 14 }
                            radius: width / 2
                            color: "transparent"
                            border { width: 5; color: "#8CFFFFFF" }
                        }
                    }
                }
                Pulse {
                    anchors.centerIn: parent
                    width: 180
                    height: 180
                    amount: 0.08
                    period: 900

                    Icon { anchors.fill: parent; source: "nitro" }
                }
            }
            Label {
                name: "txtNitro"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
                size: 58
            }
            Widget {
                name: "adsObj"
                anchors { right: parent.right; top: parent.top; topMargin: -6 }
                width: 100
                height: 100

                Plate { anchors.fill: parent; tone: "main"; lip: 6 }
                Icon { anchors.centerIn: parent; size: 72; source: "ad" }
            }
        }

        // "FINAL LAP", which swoops in once and leaves.
        Widget {
            name: "objNoticeLap"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -300 }
            width: 760
            height: 190

            Title { anchors.fill: parent; text: "FINAL LAP"; tone: "danger"; size: 86 }
        }

        // 3, 2, 1 before a nitro that an ad gave.
        Widget {
            name: "objCountDown"
            anchors.centerIn: parent
            width: 400
            height: 400

            Glow { anchors.centerIn: parent; tint: "gold"; size: 700 }
            Label { name: "txtCountDown"; anchors.centerIn: parent; size: 300; golden: true }
        }
    }

    // Before the start: the whole screen starts the race, and says how to drive, above and below the car on the grid.
    TapArea {
        name: "btnStart"
        anchors.fill: parent
        pressedScale: 1

        SafeArea {
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
                spacing: 34

                Repeater {
                    // The nitro's tip only where its button is: not in a tank run, nor before the player has nitro.
                    model: [["arrow_up", "HOLD", "TO DRIVE"], ["arrow_left", "SWIPE", "TO STEER"]].concat(
                               nitro.visible ? [["nitro", "TAP", "FOR NITRO"]] : [])

                    Still {
                        required property var modelData
                        width: 300
                        height: 300
                        // Once the race has begun, no picture is kept of what is no longer shown.
                        moving: !visible

                        Panel { anchors.fill: parent; radius: 44 }
                        Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 } size: 120; source: modelData[0] }
                        Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 158 } text: modelData[1]; size: 54; golden: true }
                        Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 222 } text: modelData[2]; size: 38; body: true }
                    }
                }
            }
            Pulse {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 400 }
                width: 760
                height: 190
                amount: 0.06
                period: 1000

                // Its flags and shadow reach beyond it, and its picture must hold them.
                Still {
                    anchors { fill: parent; leftMargin: -220; rightMargin: -220; topMargin: -40; bottomMargin: -60 }
                    moving: !visible

                    Title {
                        anchors { fill: parent; leftMargin: 220; rightMargin: 220; topMargin: 40; bottomMargin: 60 }
                        text: "TAP TO START"
                        tone: "main"
                        size: 84
                    }
                }
            }
        }
    }
}
