import QtQuick
import Ribbon
import Kit

// The special deal of the day as a tile of the shop: the car in its skin on turning rays, what comes with it, the time
// left and the price.
Widget {
    id: root

    // Set by the page as it comes in: 0 before this section is there, 1 once it is.
    property real entered: 1

    width: 1000
    opacity: entered
    transform: Translate { y: 260 * (1 - root.entered) }
    height: 640

    Panel { anchors.fill: parent; radius: 48; topColor: "#7A1E74"; bottomColor: "#26154F"; edgeColor: Theme.magenta }
    Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -80 } size: 820; opacity: 0.5 }
    Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 } size: 800; tint: "magenta"; opacity: 0.6 }
    Title { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 } text: "SPECIAL DEAL"; tone: "premium"; size: 56 }
    Icon { name: "imgCar"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 } width: 700; height: 360; detail: 1.2 }
    Label { name: "txtName"; anchors { left: parent.left; leftMargin: 36; top: parent.top; topMargin: 80 } size: 52; golden: true; align: Text.AlignLeft }
    Chip { name: "txtTime"; anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 80 } icon: "timer"; size: 36; backed: true }
    Row {
        anchors { left: parent.left; leftMargin: 36; bottom: parent.bottom; bottomMargin: 34 }
        spacing: 16

        Widget {
            name: "rectCash"
            width: 230
            height: 110
            Well { anchors.fill: parent }
            Chip { name: "txtCash"; anchors.centerIn: parent; icon: "cash"; size: 46 }
        }
        Item {
            width: 220
            height: 110
            Well { anchors.fill: parent }
            Row {
                anchors.centerIn: parent
                spacing: 6
                Icon { anchors.verticalCenter: parent.verticalCenter; source: "no_ads"; size: 72 }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "NO ADS"; size: 36 }
            }
        }
    }
    Button {
        name: "btnBuy"
        anchors { right: parent.right; rightMargin: 30; bottom: parent.bottom; bottomMargin: 30 }
        width: 340
        height: 124
        tone: "buy"
        size: 52
        beckons: true

        Label { name: "txtPrice"; size: 52 }
    }
}
