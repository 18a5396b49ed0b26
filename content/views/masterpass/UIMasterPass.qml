import QtQuick
import Ribbon
import Kit

// The season pass: the season and its time left, the bar to the next tier and, under the premium offer, the ladder of
// 30 tiers from the grand prize at the top down to the first, free rewards on the left and premium on the right.
View {
    id: root

    Animator { id: anim }

    Backdrop { topColor: "#5A2AA6"; bottomColor: Theme.night }
    Sparkles { width: parent.width; height: parent.height * 0.35; count: 10; opacity: 0.6 }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        IconButton {
            name: "btnBack"
            anchors { left: parent.left; leftMargin: 30; top: parent.top; topMargin: 24 }
            size: 120
            icon: "arrow_left"
            tone: "plain"
            opacity: anim.shown
        }
        Reveal {
            animator: anim
            fromY: -300
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            width: 640
            height: 132

            Title { anchors.centerIn: parent; text: "MASTER PASS"; tone: "premium"; size: 62 }
        }

        // The season: its number and time left, the tier to come and the bar toward it.
        Reveal {
            id: season
            animator: anim
            order: 0.1
            fromY: -200
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180 }
            width: 1000
            height: 290

            Panel { anchors.fill: parent; radius: 44 }
            // The tier to come, as a medal like those of the ladder.
            Item {
                x: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 210
                height: 210

                Rays { anchors.centerIn: parent; size: 380; opacity: 0.55 }
                TierMedal { anchors.fill: parent }
                Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: "TIER"; size: 34 }
                Label { name: "txtNextLevel"; anchors { centerIn: parent; verticalCenterOffset: 18 } size: 92 }
            }
            Row {
                x: 290
                y: 40
                spacing: 24

                Label { anchors.verticalCenter: parent.verticalCenter; text: "SEASON"; size: 54 }
                Label { name: "txtSeason"; anchors.verticalCenter: parent.verticalCenter; size: 54; golden: true }
            }
            Chip {
                name: "timerRemaining"
                anchors { right: parent.right; rightMargin: 34; top: parent.top; topMargin: 40 }
                icon: "timer"
                size: 40
                backed: true
            }
            Bar {
                name: "slideXp"
                x: 290
                y: 150
                width: 670
                height: 78
                tone: "main"

                Label { name: "txtProgressXp"; anchors.centerIn: parent; size: 44 }
            }
            Icon { x: 236; y: 136; source: "pass"; size: 104 }
        }

        // The premium offer, or the mark that it was taken.
        Reveal {
            id: premium
            animator: anim
            order: 0.2
            fromX: 600
            anchors { horizontalCenter: parent.horizontalCenter; top: season.bottom; topMargin: 30 }
            width: 720
            height: 140

            Button {
                name: "btnPurchase"
                anchors.fill: parent
                tone: "premium"
                icon: "crown"
                label: "GET PREMIUM"
                size: 58
                beckons: true
            }
            Widget {
                name: "objPremiumOpen"
                anchors.fill: parent

                Row {
                    anchors.centerIn: parent
                    spacing: 16
                    Icon { anchors.verticalCenter: parent.verticalCenter; source: "crown"; size: 110 }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "PREMIUM ACTIVE"; size: 56; golden: true }
                }
            }
        }

        Widget {
            name: "contentMasterPass"
            anchors { left: parent.left; right: parent.right; top: premium.bottom; topMargin: 24; bottom: parent.bottom }
            opacity: Theme.span(anim.shown, 0.3, 1)

            Row {
                id: heads
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 240

                Tag { width: 300; text: "FREE"; tone: "plain"; size: 40 }
                Tag { width: 300; text: "PREMIUM"; tone: "premium"; size: 40 }
            }
            ScrollList {
                id: ladder
                name: "itemMasterPass"
                anchors { left: parent.left; right: parent.right; top: heads.bottom; topMargin: 10; bottom: parent.bottom }
                spacing: 0
                padding: 30

                delegate: Widget {
                    id: row
                    required property int index
                    readonly property bool reached: props.reached === true
                    cell: index
                    width: 1000
                    height: 340

                    // The road that climbs from tier to tier, lit as far as the player has come.
                    Rectangle {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
                        width: 34
                        color: row.reached ? Theme.orange : Theme.navyLight
                        border { width: 4; color: Theme.ink }
                    }
                    Widget {
                        name: "objCurrent"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -50 }
                        width: 320
                        height: 320

                        Rays { anchors.centerIn: parent; size: 380 }
                    }
                    Widget {
                        name: "rectBuyXp"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
                        width: 160
                        height: 160

                        TierMedal { anchors.fill: parent; tone: row.reached ? "main" : "dark" }
                        Label { name: "txtLevel"; anchors.centerIn: parent; size: 74 }
                    }
                    Button {
                        name: "btnBuyXp"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 204 }
                        width: 210
                        height: 112
                        tone: "buy"
                        icon: "cash"
                        size: 40

                        Label { name: "txtCashLevelUp"; size: 44 }
                    }
                    PassReward { name: "itemFree"; x: 0; y: 20 }
                    PassReward {
                        name: "itemPurchase"
                        x: parent.width - width
                        y: 20
                        premium: true

                        Widget {
                            name: "objLock"
                            anchors { right: parent.right; rightMargin: -16; top: parent.top; topMargin: -20 }
                            width: 100
                            height: 100
                            Icon { anchors.fill: parent; source: "lock" }
                        }
                        TapArea { name: "btnPurchase"; anchors.fill: parent }
                    }
                }
            }
        }

        // Between two seasons: the wait for the next.
        Widget {
            name: "objTimeOut"
            anchors { horizontalCenter: parent.horizontalCenter; top: premium.bottom; topMargin: 80 }
            width: 940
            height: 820

            Panel { anchors.fill: parent; radius: 52 }
            Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -120 } size: 720; opacity: 0.6 }
            Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } source: "pass"; size: 300 }
            Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 370 } text: "SEASON OVER"; size: 80; golden: true }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 490 }
                width: 800
                wrap: true
                body: true
                size: 44
                color: Theme.pale
                text: parent.props.rewardsDue === true ? "Your rewards of the last season wait for you at home"
                                                        : "A new season starts in"
            }
            Chip {
                name: "timerTimeOut"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
                visible: parent.props.rewardsDue !== true
                icon: "timer"
                size: 60
                backed: true
            }
        }
    }
}
