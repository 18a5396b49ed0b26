import QtQuick
import Ribbon
import Kit

// After a tank run that fell short of thirty targets: how many still stand, over a smoking target, and the way home.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        panelHeight: 980
        title: "MISSION FAILED"
        tone: "danger"
        closeName: ""

        Glow { anchors.centerIn: target; tint: "magenta"; size: 620; opacity: 0.7 }
        Icon {
            id: target
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            source: "target"
            size: 300
            rotation: -8 + 4 * Math.sin(anim.progress * Math.PI * 6) * (1 - anim.progress)
        }
        Row {
            id: left
            anchors { horizontalCenter: parent.horizontalCenter; top: target.bottom; topMargin: 30 }
            spacing: 20

            Label { name: "txtTargetLeft"; anchors.verticalCenter: parent.verticalCenter; size: 150; golden: true }
            Label { anchors.verticalCenter: parent.verticalCenter; text: "TARGETS\nLEFT"; size: 54; align: Text.AlignLeft }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: left.bottom; topMargin: 24 }
            width: 780
            text: "Wreck 30 targets before the finish line to complete the mission."
            body: true
            wrap: true
            size: 42
            color: Theme.pale
        }
        Button {
            name: "btnClose"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 460
            label: "CONTINUE"
            size: 64
        }
    }
}
