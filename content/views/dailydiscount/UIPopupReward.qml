import QtQuick
import Ribbon
import Kit

// What an item of the daily discount gives, on turning rays, to be collected.
View {
    Animator { id: anim }

    component Reward: Widget {
        id: reward
        required property int index
        property real entrance: 1
        readonly property real arrival: Theme.span(entrance, 0.3 + index * 0.1, 0.7 + index * 0.1)
        cell: index
        width: 250
        height: 330
        opacity: arrival
        scale: Theme.mix(0.4, 1, Theme.outBack(arrival))

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -80 } size: 380; opacity: 0.6 }
        ImageIcon { name: "imageIcon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } size: 200; amountSize: 52 }
        Label { name: "txtName"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 250; size: 36; wrap: true }
    }

    PopupFrame {
        animator: anim
        title: "YOU GOT"
        tone: "main"
        panelHeight: 820
        closeName: ""

        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 } size: 800; tint: "gold"; opacity: 0.45 }
        Widget {
            id: rewards
            name: "rectIcon"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
            width: row.width
            height: 330

            Row {
                id: row
                spacing: 30
                Repeater { model: rewards.count; delegate: Reward { entrance: anim.shown } }
            }
        }
        Button {
            name: "btnClose"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 520
            height: 150
            tone: "main"
            icon: "check"
            label: "COLLECT"
            size: 60
            beckons: true
        }
    }
}
