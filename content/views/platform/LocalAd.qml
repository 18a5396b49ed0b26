import QtQuick
import Ribbon
import Kit

// A full-screen ad lies over the banner too, so it keeps clear of the notch alone.
View {
    id: root

    Backdrop { topColor: "#1579C9" }
    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1400

        Rays { anchors.centerIn: board; tint: "white"; size: 1300; opacity: 0.35 }
        Glow { anchors.centerIn: board; tint: "cyan"; size: 1000 }
        Icon { id: board; anchors.horizontalCenter: parent.horizontalCenter; y: 170; size: 640; source: "platform/billboard" }
        Title { name: "txtFormat"; anchors.horizontalCenter: parent.horizontalCenter; y: -40; tone: "dark" }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 50 }
            spacing: 18

            Label { width: 960; text: "PLACEHOLDER"; size: 112; golden: true }
            Label { width: 960; text: "A real ad would play here."; size: 50; body: true }
            Label { name: "txtSource"; width: 960; size: 38; body: true; color: Theme.pale }
        }
        Widget {
            name: "reward"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -50 }
            width: 760
            height: 170

            Label { name: "txtReward"; width: parent.width; size: 62; color: countdown.value < 1 ? Theme.white : Theme.green }
            Bar {
                id: countdown
                name: "sliderReward"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 60
                tone: value < 1 ? "ad" : "buy"
            }
        }
    }
    Tag { x: Theme.margin + 8; anchors.verticalCenter: close.verticalCenter; text: "AD"; tone: "main"; size: 42 }
    CloseButton { id: close; name: "btnClose"; x: root.width - width - Theme.margin; y: Display.topInset + Theme.margin }
}
