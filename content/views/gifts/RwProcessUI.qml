import QtQuick
import Ribbon
import Kit

// The reward bar: five steps toward a gift box. A step fills with a race; a full bar shakes the box until it bursts
// on rays and paper into its reward, a car on its stand or a pile of goods, with the two ways to take it below.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        panelWidth: 980
        panelHeight: 1300
        title: "REWARD PROGRESS"
        tone: "premium"
        closeName: ""

        // The bar, with the box that waits at its end
        Widget {
            name: "objSlider"
            anchors.fill: parent

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 130
                width: 840
                text: "Every race fills a step. Fill all five to open the box!"
                body: true
                wrap: true
                size: 42
                color: Theme.pale
            }
            Pulse {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                width: 460
                height: 460
                amount: 0.05
                bob: 14

                Glow { anchors.centerIn: parent; size: 620; tint: "magenta"; opacity: 0.6 }
                Icon { anchors.centerIn: parent; source: "gift"; size: 400 }
            }
            Bar {
                name: "imgRw"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 860
                width: 820
                height: 90
                tone: "main"
                segments: 5
            }
            Label { name: "txtCurProcess"; anchors.horizontalCenter: parent.horizontalCenter; y: 980; size: 96; golden: true }
        }

        // The box shakes before it bursts
        Widget {
            name: "boxOpen"
            anchors.fill: parent

            Glow { anchors.centerIn: parent; size: 900; tint: "gold"; opacity: 0.8 }
            Icon {
                id: shaking
                anchors.centerIn: parent
                source: "gift"
                size: 520
                transformOrigin: Item.Bottom

                SequentialAnimation on rotation {
                    running: shaking.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: -9; duration: 60 }
                    NumberAnimation { to: 9; duration: 120 }
                    NumberAnimation { to: 0; duration: 60 }
                }
                SequentialAnimation on scale {
                    running: shaking.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: 1.08; duration: 240; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 1; duration: 240; easing.type: Easing.InQuad }
                }
            }
        }

        // The burst
        Widget {
            name: "particleOpen"
            anchors.fill: parent

            Rays { anchors.centerIn: parent; anchors.verticalCenterOffset: -150; size: 1200 }
            Glow { anchors.centerIn: parent; anchors.verticalCenterOffset: -150; size: 800; tint: "gold"; opacity: 0.7 }
            Confetti { anchors.fill: parent }
        }

        Widget {
            name: "objRewardItem"
            anchors.fill: parent

            Reveal {
                animator: anim
                anchors.horizontalCenter: parent.horizontalCenter
                y: 200
                width: 500
                height: 500

                Icon { name: "imgRWActive"; anchors.fill: parent; detail: 1.3 }
                Widget { name: "posFxMove"; anchors.centerIn: parent; width: 200; height: 200 }
            }
            Label { name: "txtAmount"; anchors.horizontalCenter: parent.horizontalCenter; y: 730; size: 120; golden: true }
            Sparkles { anchors.horizontalCenter: parent.horizontalCenter; y: 180; width: 700; height: 600; count: 9 }
        }

        Widget {
            name: "objRewardCar"
            anchors.fill: parent

            Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 140; text: "NEW CAR"; tone: "premium"; size: 44 }
            WorldView { name: "imgCar"; anchors.horizontalCenter: parent.horizontalCenter; y: 200; width: 880; height: 500 }
            Label { name: "txtNameCar"; anchors.horizontalCenter: parent.horizontalCenter; y: 690; width: 820; size: 86; golden: true }
            Label { name: "txtMaxSpeed"; anchors.horizontalCenter: parent.horizontalCenter; y: 800; width: 820; size: 50 }
            Bar { name: "slideNext"; anchors.horizontalCenter: parent.horizontalCenter; y: 920; width: 620; height: 40; tone: "ad" }
        }

        Widget {
            name: "objButtons"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            width: 900
            height: 150

            Reveal {
                animator: anim
                x: 0
                width: 470
                height: 150

                Button {
                    name: "btnAds"
                    anchors.fill: parent
                    tone: "ad"
                    icon: "ad"
                    beckons: true

                    Label { name: "txtAds"; size: 50 }
                }
            }
            Button {
                name: "btnNoAds"
                x: 500
                width: 400
                height: 150
                tone: "plain"

                Label { name: "txtNothank"; size: 46 }
            }
        }
    }
}
