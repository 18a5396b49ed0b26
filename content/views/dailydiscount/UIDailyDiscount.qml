import QtQuick
import Ribbon
import Kit

// The daily discount: the time until the day's items renew, the row of fourteen step rewards that the bar climbs as
// offers are taken, with a car at its end, and the day's six items below.
View {
    id: root

    Animator { id: anim }

    Backdrop { topColor: "#1E7A4A"; bottomColor: Theme.night }
    Sparkles { width: parent.width; height: parent.height * 0.3; count: 10; opacity: 0.5 }

    // One step of the row: its number, its reward, lit once the bar has reached it, ticked once claimed.
    component Step: Widget {
        id: step
        required property int index
        property real entrance: 1
        cell: index
        width: 160
        height: 232
        opacity: Theme.span(entrance, 0.2 + Math.min(index, 6) * 0.05, 0.6 + Math.min(index, 6) * 0.05)

        Widget {
            name: "objStepEnable"
            anchors.fill: parent
            Glow { anchors.centerIn: parent; size: 260; tint: "gold"; opacity: 0.45 }
            Cell { anchors.fill: parent; tone: "buy" }
        }
        Widget {
            name: "objStepDisable"
            anchors.fill: parent
            Cell { anchors.fill: parent; tone: "dark" }
        }
        ImageIcon { name: "imageIcon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } size: 110; amountSize: 34 }
        Widget {
            name: "objClaimed"
            anchors.centerIn: parent
            width: 120
            height: 120
            Icon { anchors.centerIn: parent; source: "check"; size: 110 }
        }
        Label { name: "txtStep"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } size: 40; golden: true }
        TapArea { name: "btnClaim"; anchors.fill: parent }
    }

    // One of the day's items: its goods, its discount, and the button that takes it.
    component Offer: Widget {
        id: item
        required property int index
        property real entrance: 1
        readonly property bool offer: item.props.offer === true
        cell: index
        width: 320
        height: 470
        opacity: Theme.span(entrance, 0.35 + index * 0.07, 0.75 + index * 0.05)
        scale: Theme.mix(0.6, 1, Theme.outBack(opacity))

        Cell { anchors.fill: parent; tone: item.offer ? "violet" : "plain"; footer: 120 }
        Widget {
            name: "imageIcons"
            // In the middle of the cell above its button, however tall the screen makes it.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Math.max(30, (item.height - 120 - height) / 2 - 20) }
            readonly property real icon: count <= 1 ? Math.min(190, item.height - 220) : count === 2 ? 130 : 92
            width: row.width
            height: Math.max(icon, 92)

            Row {
                id: row
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: parent.parent.count
                    ImageIcon { required property int index; cell: index; size: parent.parent.icon; amountSize: 36 }
                }
            }
        }
        Widget {
            name: "objSale"
            anchors { right: parent.right; rightMargin: -16; top: parent.top; topMargin: -18 }
            width: 130
            height: 64
            Tag { name: "txtSale"; anchors.centerIn: parent; tone: "danger"; size: 38 }
        }
        Button {
            name: "btnAds"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            width: item.width - 40
            height: 112
            tone: "ad"
            icon: "ad"
            label: "FREE"
            size: 46
        }
        Button {
            name: "btnPurchase"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            width: item.width - 40
            height: 112
            tone: "buy"
            icon: "gift"
            size: 46

            Label { name: "txtPrize"; anchors.verticalCenter: parent.verticalCenter; size: 46 }
        }
        Widget {
            name: "objBuyDone"
            anchors.fill: parent
            Rectangle { anchors { fill: parent; margins: 6 } radius: Theme.radius; color: Theme.alpha(Theme.night, 0.6) }
            Column {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                spacing: 4
                Icon { anchors.horizontalCenter: parent.horizontalCenter; source: "check"; size: 84 }
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: "TAKEN"; size: 40 }
            }
        }
    }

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
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 40; top: parent.top; topMargin: 20 }
            width: 700
            height: 132

            Title { anchors.centerIn: parent; text: "DAILY DISCOUNT"; tone: "buy"; size: 62 }
        }

        // The day's clock and the cycle's count of offers taken.
        Reveal {
            id: info
            animator: anim
            order: 0.1
            fromY: -200
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
            width: 1000
            height: 90

            Widget {
                name: "timer"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 440
                height: 90
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "NEW IN"; size: 40 }
                    Chip { name: "txtTime"; anchors.verticalCenter: parent.verticalCenter; icon: "timer"; size: 42; backed: true }
                }
            }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 14
                Label { anchors.verticalCenter: parent.verticalCenter; text: "OFFERS TAKEN"; size: 40 }
                Label { name: "txtDayPurchase"; anchors.verticalCenter: parent.verticalCenter; size: 56; golden: true }
            }
        }

        // The row of steps, the bar beneath them, and the cycle's grand prize at its end.
        Reveal {
            id: stepPanel
            animator: anim
            order: 0.15
            fromX: 600
            anchors { horizontalCenter: parent.horizontalCenter; top: info.bottom; topMargin: 20 }
            width: 1030
            height: 340

            Panel { anchors.fill: parent; radius: 40 }
            Flickable {
                id: steps
                readonly property real cellWidth: 160
                readonly property real gap: 18
                readonly property real pad: 28
                anchors { fill: parent; margins: 8 }
                clip: true
                contentWidth: 2 * pad + stepCells.count * (cellWidth + gap) - gap
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                onMovementStarted: glide.stop()

                Widget {
                    id: stepCells
                    name: "listItemReward"
                    x: steps.pad
                    y: 14
                    width: steps.contentWidth - 2 * steps.pad
                    height: 232

                    function revealAsked() {
                        const target = steps.pad + props.revealIndex * (steps.cellWidth + steps.gap) + steps.cellWidth / 2 - steps.width / 2
                        glide.stop()
                        glide.to = Math.max(0, Math.min(steps.contentWidth - steps.width, target))
                        glide.duration = (props.revealSeconds ?? 0) * 1000
                        glide.start()
                    }
                    readonly property int revealSerial: props.revealSerial ?? 0
                    onRevealSerialChanged: Qt.callLater(revealAsked)

                    Row {
                        spacing: steps.gap
                        Repeater { model: stepCells.count; delegate: Step { entrance: anim.shown } }
                    }
                }
                // The bar: its fill reaches the middle of the step that the counter stands on.
                Widget {
                    name: "slideReward"
                    readonly property real stepsReached: value * 14
                    readonly property real reach: stepsReached <= 1 ? stepsReached * (steps.pad + steps.cellWidth / 2)
                                                                    : steps.pad + steps.cellWidth / 2 + (stepsReached - 1) * (steps.cellWidth + steps.gap)
                    y: 266
                    width: steps.contentWidth
                    height: 40

                    Rectangle {
                        anchors.fill: parent
                        radius: height * 0.3
                        color: Theme.night
                        border { width: Theme.outline; color: Theme.ink }
                    }
                    Rectangle {
                        x: Theme.outline
                        y: Theme.outline
                        width: Math.max(0, Math.min(parent.width - 2 * Theme.outline, parent.reach))
                        height: parent.height - 2 * Theme.outline
                        radius: height * 0.3
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.tones.buy.top }
                            GradientStop { position: 1; color: Theme.tones.buy.bottom }
                        }
                    }
                }
            }
            NumberAnimation { id: glide; target: steps; property: "contentX"; easing.type: Easing.OutCubic }
        }

        Widget {
            id: items
            name: "listItemDailyDiscount"
            readonly property real cellWidth: 320
            readonly property real gap: 24
            readonly property real cellHeight: Math.max(330, Math.min(580, (height - gap) / 2))
            anchors { horizontalCenter: parent.horizontalCenter; top: stepPanel.bottom; topMargin: 40; bottom: parent.bottom; bottomMargin: 30 }
            width: 3 * cellWidth + 2 * gap

            Grid {
                anchors.verticalCenter: parent.verticalCenter
                columns: 3
                spacing: items.gap
                Repeater { model: items.count; delegate: Offer { entrance: anim.shown; width: items.cellWidth; height: items.cellHeight } }
            }
        }
    }

    // The first opening's look down the row: the grand prize comes out to the middle.
    Widget {
        name: "canvasTut"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.78) }
        Item { id: posStart; x: stepPanel.x + safe.x + stepPanel.width - 180; y: safe.y + stepPanel.y + 120 }
        Item { id: posEnd; x: parent.width / 2; y: parent.height * 0.42 }
        Rays { x: posEnd.x - width / 2; y: posEnd.y - height / 2; size: 900; opacity: 0.6 }
        ImageIcon {
            name: "objRewardTut"
            readonly property real travel: props.travel ?? 0
            size: 90
            x: posStart.x + (posEnd.x - posStart.x) * travel - width / 2
            y: posStart.y + (posEnd.y - posStart.y) * travel - height / 2
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: posEnd.bottom; topMargin: 300 }
            width: 900
            text: "Take offers to climb the steps, and win this car at the end!"
            wrap: true
            size: 54
        }
    }
}
