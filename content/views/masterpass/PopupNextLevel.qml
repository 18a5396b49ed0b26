import QtQuick
import Ribbon
import Kit

// Buying the next tier: from one badge to the next, and the price on the button.
View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        title: "NEXT TIER"
        tone: "premium"
        panelHeight: 760
        closeName: "btnClosePopupNextLevel"

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
            spacing: 40

            TierMedal { width: 240; height: 240; tone: "dark"; Label { name: "txtLevelCurrent"; anchors.centerIn: parent; size: 110 } }
            Icon { anchors.verticalCenter: parent.verticalCenter; source: "arrow_right"; size: 120 }
            TierMedal { width: 240; height: 240; Label { name: "txtLevelNext"; anchors.centerIn: parent; size: 110 } }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 420 }
            width: 760
            wrap: true
            body: true
            size: 42
            color: Theme.pale
            text: "Skip the rest of this tier's experience and take its rewards now"
        }
        Button {
            name: "btnCashUpLevel"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            width: 460
            height: 140
            tone: "buy"
            icon: "cash"
            size: 60

            Label { name: "txtCashUpLevel"; size: 64 }
        }
    }
}
