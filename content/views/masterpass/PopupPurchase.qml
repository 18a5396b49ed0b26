import QtQuick
import Ribbon
import Kit

// The premium offer: the season's grand prize turning on its rays, what premium gives, and the button that takes it.
View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        title: "PREMIUM PASS"
        tone: "premium"
        panelHeight: 1320

        Confetti { anchors.fill: parent; opacity: anim.shown * 0.6 }
        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 } size: 1000 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 } tint: "magenta"; size: 720 }
        WorldView { name: "imgCar"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 } width: 820; height: 480 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 600 }
            spacing: 20
            Label { anchors.verticalCenter: parent.verticalCenter; text: "SEASON"; size: 56 }
            Label { name: "txtSeason"; anchors.verticalCenter: parent.verticalCenter; size: 56; golden: true }
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 710 }
            spacing: 22

            Repeater {
                model: [["car", "The grand prize car of tier 30"], ["crown", "Every premium reward, this season and after"],
                        ["no_ads", "No more ads between races"]]

                Item {
                    required property var modelData
                    width: 800
                    height: 110

                    Well { anchors.fill: parent }
                    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; source: parent.modelData[0]; size: 90 }
                    Label {
                        x: 130
                        anchors.verticalCenter: parent.verticalCenter
                        width: 650
                        align: Text.AlignLeft
                        body: true
                        size: 40
                        text: parent.modelData[1]
                    }
                }
            }
        }
        Button {
            name: "btnBuy"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 560
            height: 150
            tone: "premium"
            icon: "crown"
            label: "UNLOCK"
            size: 62
            beckons: true
        }
    }
}
