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

        component TierBadge: Item {
            id: badge
            property string tone: "main"
            property alias textName: number.name
            width: 240
            height: 240

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                border { width: Theme.outline + 1; color: Theme.ink }
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.tones[badge.tone].top }
                    GradientStop { position: 1; color: Theme.tones[badge.tone].bottom }
                }
            }
            Rectangle {
                anchors { fill: parent; margins: 18 }
                radius: width / 2
                color: "transparent"
                border { width: 5; color: Theme.alpha(Theme.white, 0.4) }
            }
            Label { id: number; anchors.centerIn: parent; size: 110 }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
            spacing: 40

            TierBadge { textName: "txtLevelCurrent"; tone: "dark" }
            Icon { anchors.verticalCenter: parent.verticalCenter; source: "arrow_right"; size: 120 }
            TierBadge { textName: "txtLevelNext"; tone: "main" }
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
