import QtQuick
import Ribbon
import Kit

// The login calendar: six days in two rows, and the seventh across the foot, where the car waits on its rays. Days
// taken wear a tick, today glows and breathes, the days to come sit a little darker.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        panelWidth: 1000
        panelHeight: 1380
        title: "DAILY REWARD"
        tone: "main"
        closeName: ""

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            width: 880
            text: "Come back every day for a bigger prize"
            body: true
            size: 40
            color: Theme.pale
        }

        Widget {
            name: "itemDailyRewards"
            anchors.fill: parent

            Repeater {
                model: 7

                Reveal {
                    id: slot

                    required property int index
                    readonly property bool last: index === 6

                    animator: anim
                    order: 0.2 + index * 0.1
                    x: last ? 50 : 50 + (index % 3) * 308
                    y: last ? 815 : 160 + Math.floor(index / 3) * 330
                    width: last ? 900 : 284
                    height: last ? 340 : 305

                    Widget {
                        id: day
                        cell: slot.index
                        anchors.fill: parent

                        readonly property bool today: props.today === true

                        Glow { anchors.centerIn: parent; size: parent.width * 1.5; tint: "gold"; visible: day.today; opacity: 0.7 }
                        Pulse {
                            anchors.fill: parent
                            running: day.today
                            amount: 0.035

                            TapArea {
                                name: "btnCell"
                                anchors.fill: parent
                                pressedScale: 0.97

                                Cell { anchors.fill: parent; tone: slot.last ? "violet" : "plain"; selected: day.today; footer: 70 }
                                Rays {
                                    anchors.centerIn: parent
                                    anchors.verticalCenterOffset: -20
                                    size: slot.last ? 620 : 330
                                    opacity: slot.last ? 0.45 : 0.3
                                    visible: day.today || slot.last
                                }
                                Label { name: "txtDay"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } size: 40; golden: day.today }
                                Icon {
                                    name: "imgIcon"
                                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: slot.last ? 14 : 26 }
                                    width: slot.last ? 480 : 150
                                    height: slot.last ? 225 : 150
                                }
                                Label {
                                    name: "txtValue"
                                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 84 }
                                    width: 250
                                    size: 54
                                }
                                Widget {
                                    name: "objCarGift"
                                    anchors.fill: parent

                                    WorldView {
                                        name: "imgCar"
                                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 }
                                        width: 700
                                        height: 330
                                    }
                                    Tag { anchors { left: parent.left; leftMargin: -12; top: parent.top; topMargin: -22 } text: "NEW CAR"; tone: "premium"; size: 36 }
                                    Label {
                                        name: "txtNameCar"
                                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 84 }
                                        width: 600
                                        size: 52
                                        golden: true
                                    }
                                }
                                Widget {
                                    name: "objGift"
                                    anchors.fill: parent

                                    Row {
                                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                                        spacing: 90

                                        Column {
                                            spacing: 6
                                            Icon { anchors.horizontalCenter: parent.horizontalCenter; source: "cash_pile"; size: 170 }
                                            Label { name: "txtValue1"; anchors.horizontalCenter: parent.horizontalCenter; size: 54 }
                                        }
                                        Column {
                                            spacing: 6
                                            Icon { anchors.horizontalCenter: parent.horizontalCenter; source: "exp_car"; size: 170 }
                                            Label { name: "txtValue2"; anchors.horizontalCenter: parent.horizontalCenter; size: 54 }
                                        }
                                    }
                                }
                            }
                        }
                        Widget {
                            name: "objCollected"
                            anchors.fill: parent

                            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.alpha(Theme.night, 0.55) }
                            Icon { anchors.centerIn: parent; source: "check"; size: slot.last ? 200 : 150 }
                        }
                        Widget {
                            name: "objCanCollect"
                            anchors.fill: parent

                            Tag { anchors { right: parent.right; rightMargin: -12; top: parent.top; topMargin: -22 } text: "TODAY"; tone: "main"; size: 34 }
                            Sparkles { anchors.fill: parent; count: slot.last ? 9 : 5 }
                        }
                    }
                }
            }
        }

        Button {
            name: "btnClaim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 560
            height: 150
            tone: "buy"
            icon: "gift"
            beckons: true

            Label { name: "txtClaim"; size: 60 }
        }
    }
}
