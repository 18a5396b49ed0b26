import QtQuick
import Ribbon
import Kit

// Home: the race waits behind; above it the stage, below it the map's track and the big Play, and down each edge a
// column of side buttons.
View {
    id: root

    Animator { id: anim }

    // The world stays in sight in the middle; the edges darken for the text over them.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 520
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.75) }
            GradientStop { position: 1; color: Theme.alpha(Theme.night, 0) }
        }
        opacity: anim.shown
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1250
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0) }
            GradientStop { position: 0.35; color: Theme.alpha(Theme.night, 0.72) }
            GradientStop { position: 1; color: Theme.alpha(Theme.night, 0.92) }
        }
        opacity: anim.shown
    }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        Reveal {
            id: header
            animator: anim
            fromY: -260
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            width: 900
            height: 220

            Title {
                id: stageLabel
                name: "txtNameMap"
                anchors.horizontalCenter: parent.horizontalCenter
                tone: "main"
                size: 74
            }
            Chip {
                name: "txtLevelInfoMap"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
                icon: "flag_finish"
                size: 40
                backed: true
            }
        }

        Reveal {
            id: track
            animator: anim
            order: 0.15
            fromY: 500
            anchors { horizontalCenter: parent.horizontalCenter; bottom: play.top; bottomMargin: 90 }
            width: 980
            height: 560

            MapTrack { name: "uIMapTrackOld"; anchors.fill: parent; z: 2 }
            MapTrack { name: "uIMapTrack"; anchors.fill: parent }
        }

        // The bottom bar: the maps, the race, the garage.
        Reveal {
            id: play
            animator: anim
            order: 0.3
            fromY: 400
            // Between the maps and the garage, and narrower once the shop stands beside the garage.
            x: (maps.x + maps.width + bar.x - width) / 2
            anchors { bottom: parent.bottom; bottomMargin: 40 }
            width: Math.min(560, bar.x - maps.x - maps.width - 48)
            height: 190

            Button {
                name: "btnPlay"
                anchors.fill: parent
                label: "RACE"
                icon: "flag_finish"
                size: 84
                beckons: true

                overlay: Chip {
                    anchors { right: parent.right; rightMargin: 10; top: parent.top; topMargin: -34 }
                    icon: "energy"
                    text: "-1"
                    size: 36
                    backed: true
                }
            }
        }

        Reveal {
            id: maps
            animator: anim
            order: 0.4
            fromX: -400
            anchors { left: parent.left; leftMargin: 40; verticalCenter: play.verticalCenter }
            width: 180
            height: 180

            IconButton {
                name: "btnSelectMap"
                anchors.fill: parent
                icon: "map"
                label: "MAPS"
                tone: "plain"

                Widget {
                    name: "objActiveSelectMap"
                    anchors { fill: parent; margins: -10 }
                    Rectangle { anchors.fill: parent; radius: Theme.radius + 10; color: "transparent"; border { width: 8; color: Theme.yellow } }
                }
            }
        }

        Widget {
            id: bar
            name: "objBottom"
            anchors { right: parent.right; rightMargin: 40; verticalCenter: play.verticalCenter }
            // Kept while hidden, so that the race stays in the middle on the first stages.
            width: bottomRow.width
            height: 180

            Reveal {
                animator: anim
                order: 0.4
                fromX: 400
                anchors.fill: parent

                // The garage, and the shop beside it when it comes.
                Row {
                    id: bottomRow
                    spacing: 20

                    IconButton {
                        name: "btnGarage"
                        width: 180
                        height: 180
                        icon: "garage"
                        label: "GARAGE"
                        tone: "violet"

                        Badge { name: "objNotiGara" }
                    }
                    IconButton {
                        name: "btnShop"
                        width: 180
                        height: 180
                        icon: "shop"
                        label: "SHOP"
                        tone: "buy"

                        Badge { name: "objNotiShop" }
                    }
                }
            }
        }
    }

    // A column of side buttons down each edge, under the top bar and above the track, each closing up over a hidden
    // button. Where a window is wide enough they run down beside the track instead; where one holds more than the room
    // above the track, it goes on in a second column further in, beneath the stage label.
    SafeArea {
        id: sides
        belowTopBar: true

        // Whether the columns fit beside the track, which lies in the middle 1080 units.
        readonly property bool besideTrack: width >= track.width + 2 * (150 + 2 * edge) + 40
        readonly property real edge: 24
        readonly property real gap: 26
        readonly property real head: 26
        // Down to the track's name on the left; on the right, down to the picture of the next race, which stands over
        // the track's top row and may lie at its right end.
        readonly property real leftRoom: (besideTrack ? play.y - 40 : track.y - 150) - head
        readonly property real rightRoom: (besideTrack ? play.y - 40 : track.y - 230) - head
        // Four to the left column fit above the track at the squatter shapes, and three to the right one.
        readonly property real side: besideTrack ? 150 : Math.max(112, Math.min(150, (leftRoom - 3 * gap) / 4, (rightRoom - 2 * gap) / 3))

        // Its buttons further in than the first ones begin beneath the stage label.
        readonly property real innerTop: header.y + stageLabel.y + stageLabel.height + gap - head

        // The settings, then what the races have earned and the day's things: the gifts, the quests.
        SideColumn {
            x: sides.edge
            y: sides.head
            width: 3 * sides.side + 2 * sides.gap
            height: sides.leftRoom
            columnWidth: sides.side
            innerTop: sides.innerTop
            spacing: sides.gap

            IconButton {
                name: "btnSetting"
                width: sides.side
                height: sides.side
                icon: "gear"
                tone: "dark"
                opacity: Theme.span(anim.shown, 0.3, 0.6)
                transform: Translate { x: -320 * (1 - Theme.outBack(Theme.span(anim.shown, 0.3, 1))) }
            }

            // The gifts that races have earned, each while one waits
            Widget {
                name: "giftButtons"
                width: sides.side
                height: gifts.height
                opacity: anim.shown

                Column {
                    id: gifts
                    spacing: sides.gap

                    Repeater {
                        model: [["btnRewardProgress", "objNotiRewardProgress", "gift", "GIFT", "premium"],
                                ["btnLevelReward", "objNotiLevelReward", "chest_gold", "BOXES", "violet"]]

                        IconButton {
                            id: gift
                            required property var modelData
                            required property int index
                            name: modelData[0]
                            width: sides.side
                            height: sides.side
                            icon: modelData[2]
                            label: modelData[3]
                            tone: modelData[4]
                            transform: Translate { x: -320 * (1 - Theme.outBack(Theme.span(anim.shown, 0.35 + gift.index * 0.1, 1))) }

                            Badge { id: badge; name: gift.modelData[1]; label: String(badge.props.count ?? "!") }
                        }
                    }
                }
            }

            Widget {
                name: "icDailyQuest"
                width: sides.side
                height: sides.side

                Reveal {
                    animator: anim
                    order: 0.55
                    fromX: -400
                    anchors.fill: parent

                    // A hop as home comes with something waiting there, and a wiggle now and then after it.
                    Animator { id: questHop; name: "notiQuestUI" }
                    Item {
                        id: wiggle
                        anchors.fill: parent
                        scale: questHop.phase === "quest_move" ? 1 + 0.22 * Math.sin(Math.PI * Theme.span(questHop.progress, 0.5, 1)) : 1

                        property real t: 0
                        rotation: questBadge.visible ? 9 * Math.sin(Math.PI * 6 * Theme.span(t, 0, 0.25)) * (1 - Theme.span(t, 0, 0.25)) : 0

                        NumberAnimation on t { from: 0; to: 1; duration: 2400; loops: Animation.Infinite; running: questBadge.visible && wiggle.visible }

                        IconButton {
                            name: "btnDailyQuest"
                            anchors.fill: parent
                            icon: "quest"
                            label: "QUESTS"
                            tone: "violet"

                            Badge { id: questBadge; name: "objNotiQuest" }
                        }
                    }
                }
            }

            // The day's discount, while its cycle shows it.
            Widget {
                name: "icDailyDiscount"
                width: sides.side
                height: sides.side

                Reveal {
                    animator: anim
                    order: 0.6
                    fromX: -400
                    anchors.fill: parent

                    Pulse {
                        anchors.fill: parent
                        amount: 0.05

                        IconButton {
                            name: "btnDailyDiscount"
                            anchors.fill: parent
                            icon: "calendar"
                            label: "DAILY"
                            tone: "buy"
                        }
                        Tag {
                            anchors { right: parent.right; rightMargin: -22; top: parent.top; topMargin: -20 }
                            text: "-80%"
                            tone: "danger"
                            size: 30
                        }
                    }
                }
            }


            // The special modes of the day
            IconButton {
                name: "btnChallenge"
                width: sides.side
                height: sides.side
                icon: "mission"
                label: "MODES"
                tone: "danger"
                opacity: Theme.span(anim.shown, 0.4, 0.7)
                transform: Translate { x: -400 * (1 - Theme.outBack(Theme.span(anim.shown, 0.4, 1))) }

                Badge { name: "objNotiChallenge" }
            }
        }

        // The season and the day's event, then the offers: the pass, the lucky machine, the test drive.
        SideColumn {
            x: sides.width - sides.edge - width
            y: sides.head
            width: 3 * sides.side + 2 * sides.gap
            height: sides.rightRoom
            columnWidth: sides.side
            innerTop: sides.innerTop
            spacing: sides.gap
            fromRight: true

            Widget {
                name: "icMasterPass"
                width: sides.side
                height: sides.side

                Reveal {
                    animator: anim
                    order: 0.35
                    fromX: 400
                    anchors.fill: parent

                    IconButton {
                        name: "btnPopupMasterPass"
                        anchors.fill: parent
                        icon: "pass"
                        label: "PASS"
                        tone: "premium"

                        Badge { name: "notiMasterPass" }
                    }
                }
            }

            // The lucky event while it runs: the machine, the time it has left, and the coins held toward a spin.
            TapArea {
                name: "btnLuckyMachine"
                width: sides.side
                height: sides.side

                Reveal {
                    animator: anim
                    order: 0.45
                    fromX: 400
                    anchors.fill: parent

                    Pulse {
                        anchors.fill: parent
                        amount: 0.06

                        Glow { anchors.centerIn: parent; size: parent.width * 2.2; tint: "gold"; opacity: 0.5 }
                        Plate { anchors.fill: parent; tone: "violet" }
                        Icon {
                            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -parent.height * 0.2 }
                            source: "slot_machine"
                            size: parent.height * 0.52
                        }
                        Tag {
                            anchors { right: parent.right; rightMargin: -22; top: parent.top; topMargin: -20 }
                            text: "LUCKY"
                            tone: "main"
                            size: 30
                        }

                        Widget {
                            name: "luckyMachineCountDown"
                            anchors.fill: parent

                            Widget {
                                id: coinRow
                                name: "listIconCoin"
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.24 }
                                readonly property real coin: parent.height * 0.22
                                width: 3 * coin + 8
                                height: coin

                                Row {
                                    spacing: 4
                                    Repeater {
                                        model: 3
                                        Item {
                                            id: coinSlot
                                            required property int index
                                            width: coinRow.coin
                                            height: coinRow.coin
                                            Icon { anchors.centerIn: parent; source: "fx/coin_slot"; size: coinRow.coin }
                                            Animator {
                                                id: coinAnim
                                                cell: coinSlot.index
                                                name: ""
                                                anchors.fill: parent

                                                readonly property real beat: coinAnim.phase === "Next" ? Math.sin(coinAnim.progress * Math.PI * 2) : 0
                                                Icon {
                                                    anchors.centerIn: parent
                                                    source: "lucky_coin"
                                                    size: coinRow.coin
                                                    opacity: coinAnim.props.held === true ? 1 : 0.35 + 0.25 * coinAnim.beat
                                                    scale: 1 + 0.1 * coinAnim.beat
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                            Label {
                                name: "txtTime"
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                                size: 30
                            }
                        }
                    }
                }
            }


            TapArea {
                name: "tryCarCountDown"
                width: sides.side
                height: sides.side

                Reveal {
                    animator: anim
                    order: 0.5
                    fromX: 400
                    anchors.fill: parent

                    Pulse {
                        anchors.fill: parent
                        amount: 0.06

                        Plate { anchors.fill: parent; tone: "ad" }
                        Icon {
                            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -parent.height * 0.13 }
                            source: "car"
                            size: parent.height * 0.7
                        }
                        Tag {
                            anchors { right: parent.right; rightMargin: -22; top: parent.top; topMargin: -20 }
                            text: "TRY"
                            tone: "premium"
                            size: 30
                        }
                        Label {
                            name: "txtTime"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                            size: 30
                        }
                    }
                }
            }

            // The special deal of the day, with the time it has left.
            Repeater {
                model: ["objBtnDeal1", "objBtnDeal2"]

                TapArea {
                    id: deal
                    required property string modelData
                    required property int index
                    name: modelData
                    width: sides.side
                    height: sides.side

                    Reveal {
                        animator: anim
                        order: 0.55
                        fromX: 400
                        anchors.fill: parent

                        Pulse {
                            anchors.fill: parent
                            amount: 0.06

                            Glow { anchors.centerIn: parent; size: parent.width * 2; tint: "magenta"; opacity: 0.55 }
                            Plate { anchors.fill: parent; tone: "premium" }
                            Icon {
                                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -parent.height * 0.13 }
                                source: "gift"
                                size: parent.height * 0.62
                            }
                            Tag {
                                anchors { right: parent.right; rightMargin: -22; top: parent.top; topMargin: -20 }
                                text: "DEAL"
                                tone: "danger"
                                size: 30
                            }
                            Widget {
                                name: "iconSpecialDeal"
                                anchors.fill: parent

                                Label {
                                    name: "txtTime"
                                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                                    size: 30
                                }
                            }
                        }
                    }
                }
            }


            // The removal of ads, until they are removed.
            Widget {
                name: "icNoAds"
                width: sides.side
                height: sides.side

                Reveal {
                    animator: anim
                    order: 0.6
                    fromX: 400
                    anchors.fill: parent

                    IconButton {
                        name: "btnNoAds"
                        anchors.fill: parent
                        icon: "no_ads"
                        label: "NO ADS"
                        tone: "danger"
                    }
                }
            }
        }
    }
}
