import QtQuick
import Ribbon
import Kit

// Something new is the player's: it turns on a stand, on rays, under falling paper, with its name and, for a car, its
// rarity and stats.
View {
    Animator { id: anim }
    PopupFrame {
        id: frame
        animator: anim
        panelHeight: 1280
        titleName: "txtTitle"
        tone: "main"

        Confetti { anchors.fill: parent; opacity: anim.shown }
        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 } size: 1100 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 } tint: "gold"; size: 700; opacity: 0.55 }

        WorldView {
            name: "objcarImage"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            width: 900
            height: 560
        }
        Widget {
            name: "objskinImage"
            anchors.fill: parent

            Reveal {
                animator: anim
                anchors.horizontalCenter: parent.horizontalCenter
                y: 130
                width: 620
                height: 520

                Icon { name: "skinImage"; anchors.fill: parent; detail: 1.3 }
            }
            Label { name: "nametxt"; anchors.horizontalCenter: parent.horizontalCenter; y: 720; width: 820; size: 76; golden: true }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 830
                width: 760
                body: true
                wrap: true
                size: 44
                color: Theme.pale
                text: "Yours now, and it fits every car in your garage."
            }
        }
        Widget {
            name: "matric"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 660
            width: 820
            height: 400

            Label { name: "txtNameCar"; anchors.horizontalCenter: parent.horizontalCenter; width: 800; size: 76; golden: true }
            Stars { name: "uIStar"; anchors.horizontalCenter: parent.horizontalCenter; y: 100; size: 70; arched: true }
            Repeater {
                model: [["txtHanding", "sliderHanding", "HANDLING", "ad"], ["txtSpeed", "sliderSpeed", "SPEED", "main"],
                        ["txtAcceleration", "sliderAcceleration", "ACCELERATION", "premium"]]

                Item {
                    required property int index
                    required property var modelData
                    y: 210 + index * 64
                    width: parent.width
                    height: 56

                    Label { width: 260; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData[2]; size: 34; color: Theme.pale; align: Text.AlignLeft; body: true }
                    Bar { name: parent.modelData[1]; x: 270; anchors.verticalCenter: parent.verticalCenter; width: 420; height: 34; tone: parent.modelData[3] }
                    Label { name: parent.modelData[0]; x: 700; width: 120; anchors.verticalCenter: parent.verticalCenter; size: 42; align: Text.AlignRight }
                }
            }
        }
        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            name: "btnClose"
            width: 520
            height: 150
            tone: "buy"
            label: "GREAT!"
            beckons: true
        }
    }
}
