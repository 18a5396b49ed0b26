import QtQuick
import Ribbon
import Kit

// The garage's suggestion of a new car: two cards across the lower half of the showroom, each with its top speed and
// its price. A tapped card puts its car on the turntable above.
View {
    id: root

    readonly property real panelTop: height * 0.515
    readonly property real idle: anim.phase === "IdleNewCar" ? anim.progress : 0

    Animator { id: anim }

    Item {
        y: root.panelTop + 40
        width: parent.width
        height: parent.height - y - Display.bottomInset

        Reveal {
            animator: anim
            fromY: 900
            anchors.fill: parent

            Panel { anchors { fill: parent; leftMargin: 12; rightMargin: 12 } radius: 46 }
        }
        Reveal {
            animator: anim
            fromY: -300
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 620
            height: 130
            z: 2

            Title { name: "txtTitle"; anchors.fill: parent; tone: "premium" }
        }
        CloseButton {
            name: "btnClose"
            anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: -40 }
            z: 3
            opacity: anim.shown
        }

        Widget {
            name: "itemBuyCars"
            anchors { fill: parent; topMargin: 110; bottomMargin: 40 }

            Row {
                anchors.centerIn: parent
                spacing: 36

                Repeater {
                    model: 2

                    Reveal {
                        id: slot
                        required property int index
                        animator: anim
                        order: 0.25 + index * 0.2
                        fromY: 700
                        width: 470
                        height: Math.min(640, parent.parent.height)

                        Widget {
                            id: card
                            cell: slot.index
                            anchors.fill: parent
                            // The cards breathe in turn while the panel waits for a choice.
                            transform: Translate { y: -10 * Math.sin(2 * Math.PI * (root.idle + slot.index * 0.5)) }

                            Widget {
                                name: "rectObject"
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

                                    Cell { anchors.fill: parent; tone: slot.index === 0 ? "plain" : "violet"; footer: 0 }
                                    Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -80 } size: 520; opacity: 0.22; tint: "white" }
                                    Icon {
                                        name: "imgCar"
                                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
                                        width: 420
                                        height: 210
                                    }
                                    Label {
                                        name: "txtName"
                                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 236 }
                                        width: 420
                                        size: 56
                                    }
                                    Widget {
                                        name: "imgStar"
                                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 306 }
                                        width: 3 * 52
                                        height: 48

                                        Row {
                                            Repeater { model: 3; Icon { source: "star_empty"; size: 52 } }
                                        }
                                        Item {
                                            width: parent.width * parent.value
                                            height: parent.height
                                            clip: true
                                            Row {
                                                Repeater { model: 3; Icon { source: "star"; size: 52 } }
                                            }
                                        }
                                    }
                                    Label {
                                        name: "txtMaxSpeed"
                                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 364 }
                                        width: 420
                                        size: 40
                                        color: Theme.yellow
                                    }
                                }
                                Tag { name: "objNormal"; anchors { left: parent.left; leftMargin: -10; top: parent.top; topMargin: -22 } text: "GOOD DEAL"; tone: "buy" }
                                Tag { name: "objEpic"; anchors { left: parent.left; leftMargin: -10; top: parent.top; topMargin: -22 } text: "EPIC"; tone: "premium" }
                                Button {
                                    name: "btnBuy"
                                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                                    width: 380
                                    height: 116
                                    tone: "buy"
                                    icon: "cash"
                                    size: 50

                                    Label { name: "txtPrice"; size: 54 }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
