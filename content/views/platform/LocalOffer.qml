import QtQuick
import Kit

View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        panelHeight: 1000
        titleName: "txtTitle"
        tone: "premium"
        closeName: ""

        Rays { anchors.centerIn: gift; size: 640 }
        Glow { anchors.centerIn: gift; tint: "magenta"; size: 560 }
        Icon { id: gift; name: "imgIcon"; anchors.horizontalCenter: parent.horizontalCenter; y: 150; width: 460; height: 340 }
        Label {
            name: "txtDescription"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 530
            width: 800
            height: 130
            size: 48
            body: true
            wrap: true
        }
        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 690
            width: 800
            height: 76

            Label { anchors.centerIn: parent; text: "Placeholder store: nothing is charged"; size: 36; body: true; color: Theme.pale }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            spacing: 36

            Button { name: "btnDecline"; width: 370; tone: "plain"; label: "DECLINE" }
            Button { name: "btnTake"; width: 390; tone: "buy"; label: "TAKE IT" }
        }
    }
}
