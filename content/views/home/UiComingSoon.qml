import QtQuick
import Kit

// After the last boss: the road goes on, but not yet.
View {
    Animator { id: anim }

    PopupFrame {
        animator: anim
        panelHeight: 860
        title: "COMING SOON"
        tone: "main"

        Rays { anchors.centerIn: trophy; size: 700 }
        Glow { anchors.centerIn: trophy; tint: "gold"; size: 600 }
        Icon { id: trophy; anchors.horizontalCenter: parent.horizontalCenter; y: 130; source: "trophy"; size: 320 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 480
            width: 800
            text: "You have beaten every boss. New maps are on their way!"
            body: true
            wrap: true
            size: 46
        }
        Button {
            name: "btnOk"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 420
            label: "OK"
            size: 64
        }
    }
}
