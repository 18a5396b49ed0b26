import QtQuick
import Ribbon
import Kit

// The garage. Its top half is a window onto the showroom, where the car turns and a drag swings the camera round it;
// its lower half is the open tab: a list of cards, or the upgrade panel. Between them run the tabs.
View {
    id: root

    readonly property real arrival: anim.entering ? Theme.outCubic(anim.progress) : anim.leaving ? 1 - anim.progress : 1
    // Where the tab bar and the lower panels begin, as shares of the height, so that the car above them keeps its
    // place on any screen. The tabs begin on a whole pixel, so that their picture is not smudged across two.
    readonly property real tabsTop: Math.round(height * 0.515 * Display.pixelScale) / Display.pixelScale
    readonly property real upgradeTop: height * 0.5
    // During a transform the car has the whole screen.
    readonly property bool showing: props.show === true

    opacity: Theme.span(arrival, 0, 0.5)

    Animator { id: anim }

    // A finger anywhere on the showroom turns the camera.
    Widget {
        name: "dragCam"
        width: parent.width
        height: root.tabsTop

        MouseArea {
            function report(kind: string) {
                const at = mapToItem(null, mouseX, mouseY)
                parent.drag(kind, at.x, at.y)
            }

            anchors.fill: parent
            onPressed: report("begin")
            onPositionChanged: report("move")
            onReleased: report("end")
            onCanceled: report("end")
        }
    }

    // Shade at the top for the bars, and at the foot of the showroom where the panels begin.
    Rectangle {
        width: parent.width
        height: 420
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.85) }
            GradientStop { position: 1; color: Theme.alpha(Theme.night, 0) }
        }
    }
    Rectangle {
        y: root.tabsTop - 260
        width: parent.width
        height: 440
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0) }
            GradientStop { position: 0.6; color: Theme.alpha(Theme.night, 0.8) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    // Below the tabs nothing of the showroom shows: it is covered in one colour, and not drawn there at all.
    WorldCover { y: root.tabsTop + 180; width: parent.width; height: root.height - y; color: Theme.night }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        // The top row: back, the native ad, and cash for an ad
        Widget {
            name: "topGaraUI"
            width: parent.width
            height: 150
            opacity: /^disappear/.test(topAnim.phase) ? 1 - topAnim.progress : 1
            transform: Translate { y: /^appear/.test(topAnim.phase) ? -80 * (1 - Theme.outBack(topAnim.progress)) : 0 }

            Animator { id: topAnim }
            Still {
                anchors.fill: parent

                IconButton { name: "btnBack"; x: 30; y: 12; size: 124; icon: "arrow_left"; tone: "dark" }
                NativeAd { name: "../nativeAd"; x: 176; y: 12; width: 560; height: 124 }
                Button {
                    name: "btnMoreCoin"
                    anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 12 }
                    width: 300
                    height: 124
                    tone: "ad"
                    icon: "ad"
                    label: "+100"

                    Icon { source: "cash"; size: 62 }
                }
            }
        }

        // The car on show: its name above, its stats below
        Widget {
            name: "carInfo"
            anchors.fill: parent
            opacity: root.arrival

            Still {
                x: 20
                y: 150
                width: 600
                height: 160

                Label { name: "txtNameCar"; x: 14; y: 8; width: 560; size: 66; align: Text.AlignLeft; golden: true }
                Stars { name: "uIStar"; x: 14; y: 94; size: 50 }
            }
            Still {
                x: 20
                y: (titleItem.visible ? root.upgradeTop - 96 : root.tabsTop) - safe.y - 148
                width: stats.width + 32
                height: 130
                opacity: root.showing ? 0 : 1

                Row {
                    id: stats
                    x: 11
                    y: 10
                    spacing: 14

                    Repeater {
                        model: [["txtHanding", "sliderHanding", "HANDLING", "ad"], ["txtSpeed", "sliderSpeed", "SPEED", "main"],
                                ["txtAcceleration", "sliderAcceleration", "ACCEL", "premium"]]

                        Item {
                            required property var modelData
                            width: 330
                            height: 110

                            Rectangle {
                                anchors.fill: parent
                                radius: 22
                                color: Theme.alpha(Theme.night, 0.6)
                                border { width: 3; color: Theme.alpha(Theme.edge, 0.5) }
                                transform: Lean { height: 110 }
                            }
                            Label { x: 24; y: 8; width: 190; text: parent.modelData[2]; size: 32; color: Theme.pale; align: Text.AlignLeft; body: true }
                            Label { name: parent.modelData[0]; x: 196; y: 4; width: 110; size: 44; align: Text.AlignRight }
                            Bar { name: parent.modelData[1]; x: 22; y: 62; width: 286; height: 30; tone: parent.modelData[3] }
                        }
                    }
                }
            }
        }

        // What the preview can do
        Still {
            anchors { right: parent.right; rightMargin: 10; top: parent.top; topMargin: 150 }
            width: 340
            height: actions.height + 30
            opacity: root.arrival

            Column {
                id: actions
                x: 20
                y: 14
                spacing: 18

                Button { name: "objUpgradeLevel"; width: 300; height: 112; tone: "violet"; icon: "star"; size: 40; Label { name: "txtLevelButton"; size: 40 } }
                Button { name: "btnReset"; width: 300; height: 112; tone: "plain"; icon: "restart"; label: "MY CAR"; size: 40 }
                Widget {
                    name: "objLevelSuggestCar"
                    width: 300
                    height: 90

                    Tag { anchors.centerIn: parent; text: "LEVEL 3"; tone: "main"; size: 40 }
                }
            }
        }

        // The gifts that races have earned, each while one waits
        Row {
            x: 34
            y: 300
            spacing: 20
            opacity: root.showing ? 0 : root.arrival

            Widget {
                name: "giftButtons"
                width: childrenRect.width
                height: 130

                Row {
                    spacing: 20

                    Repeater {
                        model: [["btnRewardProgress", "objNotiRewardProgress", "gift", "premium"],
                                ["btnLevelReward", "objNotiLevelReward", "chest_gold", "violet"]]

                        IconButton {
                            id: gift
                            required property var modelData
                            name: modelData[0]
                            size: 130
                            icon: modelData[2]
                            tone: modelData[3]

                            Badge { id: badge; name: gift.modelData[1]; label: String(badge.props.count ?? "!") }
                        }
                    }
                }
            }
        }

        IconButton {
            name: "btnPrevCar"
            opacity: root.showing ? 0 : 1
            x: 24
            y: root.height * 0.33 - safe.y - 62
            size: 124
            icon: "arrow_left"
            tone: "dark"
        }
        IconButton {
            name: "btnNextCar"
            opacity: root.showing ? 0 : 1
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: root.height * 0.33 - safe.y - 62
            size: 124
            icon: "arrow_right"
            tone: "dark"
        }

        // The tabs, and the main action beside them
        Widget {
            id: tabs

            readonly property int current: Math.round(props.marker ?? 0)

            name: "slideButtonGarage"
            x: 26
            y: root.tabsTop - safe.y
            width: 4 * 186 + 3 * 14
            height: 150
            opacity: root.arrival

            // With room for the lit tab, which stands taller, and for the lean.
            Still {
                x: -40
                y: -40
                width: tabs.width + 80
                height: tabs.height + 60

                Rectangle {
                    x: 40 + (tabs.props.marker ?? 0) * 200 - 6
                    y: 40 - 8
                    width: 198
                    height: 166
                    radius: Theme.radius + 6
                    color: Theme.alpha(Theme.yellow, 0.25)
                    border { width: 6; color: Theme.yellow }
                    transform: Lean { height: 166 }
                }
                Row {
                    x: 40
                    y: 40
                    spacing: 14

                    Tab { name: "btnCar"; width: 186; height: 150; icon: "car"; label: "CAR"; selected: tabs.current === 0 }
                    Tab { name: "btnSkin"; width: 186; height: 150; icon: "skin"; label: "PAINT"; selected: tabs.current === 1 }
                    Tab { name: "btnWheel"; width: 186; height: 150; icon: "wheel"; label: "WHEELS"; selected: tabs.current === 2 }
                    Tab { name: "btnNeon"; width: 186; height: 150; icon: "neon"; label: "NEON"; selected: tabs.current === 3 }
                }
            }
        }
        Widget {
            name: "objUpgrade"
            anchors.right: parent.right
            anchors.rightMargin: 26
            y: root.tabsTop - safe.y - 4
            width: 244
            height: 158
            opacity: root.showing ? 0 : root.arrival

            Button { name: "btnUpgrade"; anchors.fill: parent; tone: "main"; icon: "upgrade"; label: "UPGRADE"; size: 36; beckons: true }
            Badge { name: "objNotiUpgrade" }
        }

        // Over the upgrade panel, instead of the tabs
        Widget {
            id: titleItem
            name: "objTabTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.upgradeTop - safe.y - 70
            width: 600
            height: 130
            z: 2
            opacity: root.showing ? 0 : 1

            Behavior on opacity { NumberAnimation { duration: 300 } }

            Title { anchors.fill: parent; name: "upgradeUI/txtTitle"; tone: "plain" }
        }
        IconButton {
            name: "btnGarage"
            x: 30
            y: root.upgradeTop - safe.y - 62
            size: 124
            icon: "garage"
            tone: "plain"
            z: 2
            opacity: root.showing ? 0 : 1
        }

        // The lists
        Widget {
            name: "canvasGara"
            y: root.tabsTop - safe.y + 170
            width: parent.width
            height: parent.height - y

            // Still while the showroom turns above it.
            Still {
                anchors.fill: parent
                moving: cars.moving || skins.moving || wheels.moving || neon.moving

                Panel { anchors { fill: parent; leftMargin: 12; rightMargin: 12 } radius: 46; visible: !titleItem.visible }

                GarageList {
                    id: cars
                    name: "carCollection"
                    anchors { fill: parent; topMargin: 6 }
                    cellDelegate: GarageCell {
                        entrance: cars.animator; viewport: cars.viewport
                        nameText: "txtNameCar"
                        picture: "imgCar"
                        coinText: "txtValue"
                        adsText: "txtValue"
                        coinHighlight: "imageBtCoin"
                        adsHighlight: "imageBtAds"
                        hasOffer: false
                        hasBadge: true
                    }
                }
                GarageList {
                    id: skins
                    name: "carSkinUI"
                    anchors { fill: parent; topMargin: 6 }
                    cellDelegate: GarageCell { entrance: skins.animator; viewport: skins.viewport; picture: "imgSkin" }
                }
                GarageList {
                    id: wheels
                    name: "carWheelUI"
                    anchors { fill: parent; topMargin: 6 }
                    cellDelegate: GarageCell { entrance: wheels.animator; viewport: wheels.viewport; picture: "imgWheel" }
                }
                GarageList {
                    id: neon
                    name: "neonUI"
                    anchors { fill: parent; topMargin: 6 }
                    sections: [["par", "NEON", Theme.cyan]]
                    cellDelegate: GarageCell { entrance: neon.animator; viewport: neon.viewport; picture: "imgNeon"; hasStars: false }
                }
            }
        }

        UpgradePanel {
            id: upgrade

            name: "upgradeUI"
            y: root.upgradeTop - safe.y
            away: root.showing ? root.height : 0

            Behavior on away { NumberAnimation { duration: 450; easing.type: Easing.InOutCubic } }
            width: parent.width
            height: parent.height - y
        }
    }
}
