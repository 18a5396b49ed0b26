import QtQuick
import Ribbon
import Kit

// The results: the stars slam in over turning rays, the bar of star rewards fills beneath them, the six places stand
// on a board, and the season's bar takes the experience that flies to it from the player's row.
View {
    id: root

    // Height beyond that of a 9:16 screen, shared out between the parts so that a tall screen is not left empty below.
    readonly property real spare: Math.max(0, safe.height - 1780)
    // Where the middle star of the three stands, which the star rewards' particles leave from.
    readonly property real starsY: 400 + spare * 0.3

    Animator { id: anim }
    // Over the race, which it hides once it is fully there: the podium's own night sky, lit from where the stars stand.
    Backdrop { opacity: anim.shown; topColor: "#3A2A9E"; bottomColor: Theme.night }
    Glow { x: (parent.width - width) / 2; y: root.starsY - height / 2 + Theme.topBarHeight; size: 1500; tint: "magenta"; opacity: 0.35 * anim.shown }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        Reveal {
            anchors.fill: parent
            animator: anim
            fromY: -200

            Title {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 + root.spare * 0.15 }
                text: "FINISH!"
                tone: "main"
                size: 84
            }
            Rays { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: root.starsY } size: 1000; opacity: 0.85 }
            Widget {
                name: "uIStar"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: root.starsY }
                width: stars.width
                height: stars.height

                Stars { id: stars; name: "uiStarEffect"; size: 210; spacing: 30; arched: true }
            }
            // A kart race earns no stars: its trophy and the kart stage stand there instead.
            Widget {
                name: "objKart"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: root.starsY }
                width: 760
                height: 330

                Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 } size: 360; tint: "gold"; opacity: 0.6 }
                Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } size: 220; source: "trophy" }
                Label { name: "txtKartStage"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } size: 72; golden: true }
            }
        }

        // The board of places.
        Reveal {
            x: 40
            y: 820 + root.spare * 0.55
            width: parent.width - 80
            height: 760
            animator: anim
            order: 0.5
            fromY: 300

            Panel { anchors.fill: parent; radius: 48 }
            Widget {
                name: "itemUI"
                anchors { fill: parent; margins: 26 }

                Column {
                    spacing: 10

                    Repeater {
                        model: 6

                        Widget {
                            id: row

                            required property int index
                            readonly property bool mine: props.mine === true
                            readonly property bool withExp: props.withExp === true
                            // A flip about the row's middle, at whose edge-on moment the data changes.
                            readonly property real flip: rowAnim.phase === "active" ? Math.abs(Math.cos(Math.PI * Math.min(1, rowAnim.progress / 0.8)))
                                                       : rowAnim.phase === "active1" ? Math.abs(Math.cos(Math.PI * Math.min(1, rowAnim.progress / 0.71)))
                                                       : 1

                            cell: index
                            width: 948
                            height: 108

                            Animator { id: rowAnim; name: "anim" }
                            Item {
                                anchors.fill: parent
                                transform: Scale { origin.y: row.height / 2; yScale: row.flip }

                                Plate { anchors.fill: parent; tone: row.mine ? "main" : row.index < 3 ? "plain" : "dark"; lip: 8 }
                                Label {
                                    x: 28
                                    anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
                                    width: 70
                                    text: ["1ST", "2ND", "3RD", "4TH", "5TH", "6TH"][row.index]
                                    size: 42
                                    golden: row.index === 0 && !row.mine
                                }
                                Icon { name: "imgCountry"; x: 118; anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 } width: 84; height: 60 }
                                Label {
                                    name: "txtName"
                                    x: 224
                                    anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
                                    width: 330
                                    align: Text.AlignLeft
                                    size: 40
                                    body: true
                                }
                                Label {
                                    name: "txtTime"
                                    x: row.withExp ? 570 : 660
                                    anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
                                    width: 230
                                    size: 44
                                }
                                Row {
                                    anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
                                    spacing: 4

                                    Label { name: "txtExpMasterPass"; anchors.verticalCenter: parent.verticalCenter; size: 38; color: Theme.cyan }
                                    Widget { name: "iconExp"; width: 64; height: 64; Icon { anchors.fill: parent; source: "pass" } }
                                    Widget {
                                        name: "objNotQualified"
                                        width: 110
                                        height: 64
                                        Icon { anchors.centerIn: parent; size: 56; source: "lock"; opacity: 0.7 }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The season's bar.
        Widget {
            name: "objMasterPass"
            x: 90
            y: 1600 + root.spare * 0.75
            width: parent.width - 180
            height: 170

            Animator { id: season; name: "animMasterPass" }
            Item {
                anchors.fill: parent
                readonly property real shown: season.phase === "HideMasterPass" ? 1 - season.progress
                                            : season.phase === "ShowMasterPass" ? season.progress : 1
                opacity: shown
                scale: Theme.mix(0.7, 1, Theme.outBack(shown))

                Panel { anchors.fill: parent; radius: 40; topColor: "#2A2F7A"; bottomColor: "#171B48" }
                Widget {
                    name: "rectSlideExp"
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 130
                    height: 130

                    Icon { anchors.fill: parent; source: "pass" }
                }
                Label { name: "txtSeason"; x: 112; y: 96; size: 40; golden: true }
                Label { x: 170; y: 18; text: "SEASON PASS"; size: 40 }
                Bar {
                    name: "sliderMasterPass"
                    x: 170
                    y: 82
                    width: parent.width - 210
                    height: 52
                    tone: "ad"

                    Label { name: "txtExpMasterPass"; anchors.centerIn: parent; size: 36 }
                }
            }
        }

        // The star rewards: a bar that fills by thirds, with the stage's three rewards along it.
        Widget {
            id: winStar
            name: "uiWinStar"
            anchors.fill: parent

            Animator { id: barAnim; name: "animator" }
            Item {
                id: barFace
                x: 110
                y: 650 + root.spare * 0.4
                width: parent.width - 220
                height: 150
                readonly property real shown: barAnim.phase === "HideWinStar" ? 1 - barAnim.progress
                                            : barAnim.phase === "ShowWinStar" ? barAnim.progress : 1
                opacity: shown
                transform: Translate { y: 80 * (1 - Theme.outCubic(barFace.shown)) }

                Bar { name: "slider"; anchors { left: parent.left; right: parent.right; rightMargin: 70; bottom: parent.bottom; bottomMargin: 12 } height: 50; tone: "main"; segments: 3 }
                Widget {
                    name: "objStar"
                    anchors { right: parent.right; bottom: parent.bottom; bottomMargin: -14 }
                    width: 110
                    height: 110

                    Icon { anchors.fill: parent; source: "star" }
                }
                Repeater {
                    model: 3

                    Item {
                        required property int index
                        // Over the third of the bar that pays it.
                        x: (parent.width - 70) * (index + 1) / 3 - width / 2 - (index === 2 ? 40 : 0)
                        width: 190
                        height: 96

                        Widget { name: "imgRewardsCash"; anchors.fill: parent; Icon { cell: index; x: 0; y: 8; size: 76; source: "cash" } }
                        Widget { name: "imgRewardsChip"; anchors.fill: parent; Icon { cell: index; x: 0; y: 8; size: 76; source: "exp_car" } }
                        Widget { name: "txtAmounts"; anchors.fill: parent; Label { cell: index; x: 74; y: 16; size: 46 } }
                        Widget { name: "objChecks"; anchors.fill: parent; Widget { cell: index; x: 50; y: 0; width: 96; height: 96; Icon { anchors.fill: parent; source: "check" } } }
                    }
                }
            }
            // Where the star particles set off: the three stars.
            Widget {
                name: "rectStarts"
                anchors.fill: parent

                Repeater {
                    model: 3

                    Widget {
                        required property int index
                        cell: index
                        x: winStar.width / 2 + (index - 1) * 240 - 20
                        y: root.starsY - (index === 1 ? 60 : 0) - 20
                        width: 40
                        height: 40
                    }
                }
            }
            Widget { name: "rectEnd"; x: barFace.x + barFace.width - 75; y: barFace.y + barFace.height - 70; width: 40; height: 40 }
            Widget {
                name: "parStars"
                anchors.fill: parent

                Repeater {
                    model: 3

                    Widget {
                        id: particle

                        required property int index
                        readonly property var from: props.from
                        readonly property var to: props.to
                        readonly property real t: props.flight !== undefined ? props.flight : 0
                        readonly property point p0: from ? from.mapToItem(winStar, from.width / 2, from.height / 2) : Qt.point(0, 0)
                        readonly property point p3: to ? to.mapToItem(winStar, to.width / 2, to.height / 2) : Qt.point(0, 0)
                        readonly property real lift: props.lift !== undefined ? props.lift : 0
                        readonly property real side: props.side !== undefined ? props.side : 0
                        readonly property real c1x: (p0.x + p3.x) / 2
                        readonly property real c1y: (p0.y + p3.y) / 2 - lift * 4
                        readonly property real c2x: (p0.x + p3.x) / 2 - side * 4
                        readonly property real c2y: (p0.y + p3.y) / 2
                        readonly property real u: 1 - t

                        cell: index
                        x: u * u * u * p0.x + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * p3.x - width / 2
                        y: u * u * u * p0.y + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * p3.y - height / 2
                        width: 120
                        height: 120

                        Glow { anchors.centerIn: parent; tint: "gold"; size: 260 }
                        Icon { anchors.fill: parent; source: "star" }
                    }
                }
            }
        }

        // The season's experience on its way from the player's row to the bar.
        Widget {
            id: flights
            name: "listIconExp"
            anchors.fill: parent

            Repeater {
                model: 5

                Widget {
                    required property int index
                    readonly property var from: props.from
                    readonly property var to: props.to
                    readonly property real t: props.flight !== undefined ? props.flight : 0
                    readonly property point a: from ? from.mapToItem(flights, from.width / 2, from.height / 2) : Qt.point(0, 0)
                    readonly property point b: to ? to.mapToItem(flights, to.width / 2, to.height / 2) : Qt.point(0, 0)
                    readonly property real ax: a.x + (props.jitterX !== undefined ? props.jitterX : 0)
                    readonly property real ay: a.y + (props.jitterY !== undefined ? props.jitterY : 0)

                    cell: index
                    x: ax + (b.x - ax) * t - width / 2
                    y: ay + (b.y - ay) * t - height / 2
                    width: 90
                    height: 90

                    Icon { anchors.fill: parent; source: "pass" }
                }
            }
        }
    }
}
