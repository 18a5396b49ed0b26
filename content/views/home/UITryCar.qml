import QtQuick
import Ribbon
import Kit

// The test-drive offer: two cars side by side, each raced once for a watched ad.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        panelWidth: 1000
        panelHeight: 1080
        title: "TEST DRIVE"
        tone: "premium"

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 860
            text: "Race a car you do not own yet, once, for free"
            body: true
            size: 40
            color: Theme.pale
        }

        Widget {
            name: "itemTryCars"
            anchors { fill: parent; topMargin: 210; bottomMargin: 60 }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 36

                Repeater {
                    model: 2

                    Reveal {
                        id: slot
                        required property int index
                        animator: anim
                        order: 0.3 + index * 0.2
                        fromY: 500
                        width: 430
                        height: 790

                        Widget {
                            id: card
                            cell: slot.index
                            anchors.fill: parent

                            Widget {
                                name: "objSelect"
                                anchors { fill: parent; margins: -12 }
                                Rectangle { anchors.fill: parent; radius: Theme.radius + 12; color: Theme.yellow; border { width: 4; color: Theme.ink } }
                            }
                            TapArea {
                                name: "btnSelect"
                                anchors.fill: parent
                                pressedScale: 0.98

                                Cell { anchors.fill: parent; tone: slot.index === 0 ? "plain" : "violet" }
                                Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 } size: 480; opacity: 0.25; tint: "gold" }
                                Icon {
                                    name: "imgCar"
                                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
                                    width: 410
                                    height: 250
                                }
                                Label {
                                    name: "txtName"
                                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 340 }
                                    width: 400
                                    size: 56
                                }
                                Stars {
                                    name: "uIStar"
                                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 420 }
                                    size: 56
                                }
                            }
                            Tag { name: "objNormal"; anchors { left: parent.left; leftMargin: -10; top: parent.top; topMargin: -22 } text: "NIMBLE"; tone: "ad" }
                            Tag {
                                anchors { left: parent.left; leftMargin: -10; top: parent.top; topMargin: -22 }
                                visible: card.props.buyValue === "higher"
                                text: "FAST"
                                tone: "danger"
                            }
                            Button {
                                name: "btnTry"
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                                width: 360
                                height: 140
                                tone: props.tried ? "off" : "ad"
                                icon: props.tried ? "check" : "ad"
                                size: 54

                                Label { name: "txtTry"; size: 60 }
                            }
                        }
                    }
                }
            }
        }
    }
}
