import QtQuick
import Ribbon
import Kit

// A special deal's popup: the car in its skin on rays under falling paper, the cash and the end of ads that come with
// it, the time left of the day and the price.
View {
    id: root

    property string dealTitle: "SPECIAL DEAL"
    property string tint: "magenta"

    Animator { id: anim }
    PopupFrame {
        animator: anim
        title: root.dealTitle
        tone: "premium"
        panelHeight: 1360

        Confetti { anchors.fill: parent; opacity: anim.shown * 0.5 }
        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 } size: 1000 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } tint: root.tint; size: 760 }
        Tag {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
            text: "ONE TIME ONLY"
            tone: "danger"
            size: 38
        }
        Icon { name: "imgCar"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 } width: 820; height: 460; detail: 1.3 }
        Label { name: "txtName"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 580 } width: 800; size: 70; golden: true }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 675 }
            spacing: 16
            Label { anchors.verticalCenter: parent.verticalCenter; text: "ENDS IN"; size: 40; color: Theme.pale }
            Chip { name: "txtTime"; anchors.verticalCenter: parent.verticalCenter; icon: "timer"; size: 44; backed: true }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 760 }
            spacing: 24

            Repeater {
                model: [["car", "CAR"], ["skin", "SKIN"], ["wheel", "WHEELS"]]
                Item {
                    required property var modelData
                    width: 230
                    height: 190
                    Well { anchors.fill: parent }
                    Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } source: parent.modelData[0]; size: 110 }
                    Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } text: parent.modelData[1]; size: 36 }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 980 }
            spacing: 24

            Widget {
                name: "rectCash"
                width: 350
                height: 120
                Well { anchors.fill: parent }
                Chip { name: "txtCash"; anchors.centerIn: parent; icon: "cash"; size: 52 }
            }
            Item {
                width: 350
                height: 120
                Well { anchors.fill: parent }
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Icon { anchors.verticalCenter: parent.verticalCenter; source: "no_ads"; size: 84 }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "NO ADS"; size: 44 }
                }
            }
        }
        Button {
            name: "btnBuy"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            width: 560
            height: 150
            tone: "buy"
            size: 60
            beckons: true

            Label { name: "txtPrice"; size: 60 }
        }
    }
}
