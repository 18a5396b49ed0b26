import QtQuick
import Kit

View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        panelHeight: 900
        title: "STORE REVIEW"
        closeName: ""

        Glow { anchors.centerIn: app; tint: "cyan"; size: 520 }
        Icon { id: app; anchors.horizontalCenter: parent.horizontalCenter; y: 120; size: 240; source: "app" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 390
            spacing: 12

            Repeater { model: 5; Icon { size: 116; source: "star" } }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 540
            width: 780
            height: 130
            text: "A placeholder for the store's rating dialog. Nothing is sent anywhere."
            size: 42
            body: true
            wrap: true
        }
        Button { name: "btnClose"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 } label: "OK" }
    }
}
