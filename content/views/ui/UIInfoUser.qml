import QtQuick
import Ribbon
import Kit

// Three counters across the top, each a leaning plate with its picture, its number and a "+" into the shop. The bar
// drops in from above and rises away again.
View {
    id: root

    Animator { id: anim }

    SafeArea {
        Item {
            id: bar

            readonly property real dip: -60 * (1 - Theme.outCubic(anim.shown))

            anchors.horizontalCenter: parent.horizontalCenter
            y: 14 + dip
            width: 1040
            height: Theme.topBarHeight - 20
            opacity: Theme.span(anim.shown, 0, 0.6)

            // Drawn once into a picture, with room for the leaning plates and the buttons that stand out of the row:
            // the bar seldom changes, and its many small layers cost more each frame than one picture.
            Still {
                anchors.centerIn: parent
                width: parent.width + 60
                height: parent.height + 32

                Row {
                    anchors.centerIn: parent
                    spacing: 22

                    Repeater {
                        model: [["transCash", "rectCash", "txtCash", "btnAddCash", "cash", 380],
                                ["transExpCar", "rectExpCar", "txtExpCar", "btnAddExpCar", "exp_car", 330],
                                ["transEnergy", "rectEnergy", "txtEnergy", "btnAddEnergy", "energy", 290]]

                        Widget {
                            id: counter

                            required property var modelData

                            name: modelData[0]
                            width: modelData[5]
                            height: bar.height

                            Plate { anchors { fill: parent; leftMargin: 36 } tone: "dark"; lip: 8 }
                            Widget {
                                name: counter.modelData[1]
                                x: -6
                                anchors.verticalCenter: parent.verticalCenter
                                width: 104
                                height: 104

                                Icon { anchors.fill: parent; source: counter.modelData[4] }
                            }
                            Label {
                                name: counter.modelData[2]
                                anchors { left: parent.left; leftMargin: 104; right: plus.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                size: 50
                            }
                            IconButton {
                                id: plus
                                name: counter.modelData[3]
                                anchors { right: parent.right; rightMargin: -8; verticalCenter: parent.verticalCenter }
                                size: 86
                                tone: "buy"
                                icon: "plus"
                            }
                        }
                    }
                }
            }
        }
    }
}
