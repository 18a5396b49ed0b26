import QtQuick
import Ribbon
import Kit

// Home: the race waits behind; above it the stage, below it the map's track and the big Play.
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
            animator: anim
            order: 0.15
            fromY: 500
            anchors { horizontalCenter: parent.horizontalCenter; bottom: play.top; bottomMargin: 90 }
            width: 980
            height: 560

            MapTrack { name: "uIMapTrackOld"; anchors.fill: parent; z: 2 }
            MapTrack { name: "uIMapTrack"; anchors.fill: parent }
        }

        Reveal {
            id: play
            animator: anim
            order: 0.3
            fromY: 400
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 560
            height: 200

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
            animator: anim
            order: 0.4
            fromX: -400
            anchors { left: parent.left; leftMargin: 40; verticalCenter: play.verticalCenter }
            width: 190
            height: 190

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
            name: "objBottom"
            anchors { right: parent.right; rightMargin: 40; verticalCenter: play.verticalCenter }
            width: 190
            height: 190

            Reveal {
                animator: anim
                order: 0.4
                fromX: 400
                anchors.fill: parent

                IconButton {
                    name: "btnGarage"
                    anchors.fill: parent
                    icon: "garage"
                    label: "GARAGE"
                    tone: "violet"

                    Badge { name: "objNotiGara" }
                }
            }
        }

        // The gifts that races have earned, each while one waits
        Widget {
            name: "giftButtons"
            anchors { left: parent.left; leftMargin: 30; top: parent.top; topMargin: 270 }
            width: 180
            height: 384
            opacity: anim.shown

            Column {
                id: gifts
                spacing: 24

                Repeater {
                    model: [["btnRewardProgress", "objNotiRewardProgress", "gift", "GIFT", "premium"],
                            ["btnLevelReward", "objNotiLevelReward", "chest_gold", "BOXES", "violet"]]

                    IconButton {
                        id: gift
                        required property var modelData
                        required property int index
                        name: modelData[0]
                        width: 180
                        height: 180
                        icon: modelData[2]
                        label: modelData[3]
                        tone: modelData[4]
                        transform: Translate { x: -320 * (1 - Theme.outBack(Theme.span(anim.shown, 0.3 + gift.index * 0.15, 1))) }

                        Badge { id: badge; name: gift.modelData[1]; label: String(badge.props.count ?? "!") }
                    }
                }
            }
        }

        // The season pass.
        Widget {
            name: "icMasterPass"
            // Beside the gifts while one is shown, else in their place.
            anchors { left: parent.left; leftMargin: gifts.width > 0 ? 234 : 30; top: parent.top; topMargin: 270 }
            width: 180
            height: 180

            Reveal {
                animator: anim
                order: 0.35
                fromX: -400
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

        // The daily quests, across from the gifts and above the test drive.
        Widget {
            name: "icDailyQuest"
            anchors { right: parent.right; rightMargin: 38; top: parent.top; topMargin: 262 }
            width: 160
            height: 160

            Reveal {
                animator: anim
                order: 0.5
                fromX: 400
                anchors.fill: parent

                // A wiggle now and then while something waits there.
                Item {
                    id: wiggle
                    anchors.fill: parent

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

        TapArea {
            name: "tryCarCountDown"
            // Beneath the quests, and clear of the track.
            anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 452 }
            width: 216
            height: 216

            Pulse {
                anchors.fill: parent
                amount: 0.06

                Cell { anchors.fill: parent; tone: "ad"; footer: 64 }
                Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } source: "car"; size: 112 }
                Tag { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -24 } text: "TRY A CAR"; tone: "premium" }
                Chip {
                    name: "txtTime"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    icon: "timer"
                    size: 36
                }
            }
        }
    }
}
