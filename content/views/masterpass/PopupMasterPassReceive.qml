import QtQuick
import Ribbon
import Kit

// The end of a season: what it left untaken, free above and premium below, collected as the popup closes.
View {
    Animator { id: anim }

    component Reward: Widget {
        id: reward
        required property int index
        // The popup's entrance, through which the rewards come in one after another.
        property real entrance: 1
        readonly property real arrival: Theme.span(entrance, 0.3 + Math.min(index, 8) * 0.06, 0.7 + Math.min(index, 8) * 0.06)
        cell: index
        width: 200
        height: 230
        opacity: arrival
        scale: Theme.mix(0.5, 1, Theme.outBack(arrival))

        Cell { anchors.fill: parent; tone: reward.props.free === true ? "plain" : "premium" }
        Widget {
            name: "imageIcon"
            anchors.fill: parent

            Icon { name: "icon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } width: 170; height: 130 }
            Label { name: "txtAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 } width: 180; size: 40; golden: true }
        }
        Widget {
            name: "objLock"
            anchors.fill: parent

            Rectangle { anchors { fill: parent; margins: 6 } radius: Theme.radius; color: Theme.alpha(Theme.night, 0.5) }
            Icon { anchors.centerIn: parent; source: "lock"; size: 110 }
        }
    }

    PopupFrame {
        animator: anim
        title: "SEASON REWARDS"
        tone: "main"
        panelHeight: 1400
        closeName: ""

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -200 } size: 900; opacity: 0.5 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
            spacing: 20
            Label { anchors.verticalCenter: parent.verticalCenter; text: "SEASON"; size: 50 }
            Label { name: "txtSeason"; anchors.verticalCenter: parent.verticalCenter; size: 50; golden: true }
            Label { anchors.verticalCenter: parent.verticalCenter; text: "IS OVER"; size: 50 }
        }

        Repeater {
            model: [["FREE", "plain", "contentFree", "itemsFree", "objClaimedAll", 190],
                    ["PREMIUM", "premium", "contentPurchase", "itemsPurchase", "objClaimedAllPurChase", 600]]

            Item {
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                y: modelData[5]
                width: 860
                height: 380

                Tag { anchors.horizontalCenter: parent.horizontalCenter; width: 300; text: parent.modelData[0]; tone: parent.modelData[1]; size: 40 }
                Well { anchors { fill: parent; topMargin: 60 } }
                Widget {
                    name: parent.modelData[2]
                    anchors { fill: parent; topMargin: 60 }

                    ScrollList {
                        name: parent.parent.modelData[3]
                        anchors.fill: parent
                        horizontal: true
                        spacing: 24
                        padding: 30
                        delegate: Reward { entrance: anim.shown }
                    }
                }
                Widget {
                    name: parent.modelData[4]
                    anchors { fill: parent; topMargin: 60 }

                    Row {
                        anchors.centerIn: parent
                        spacing: 20
                        Icon { anchors.verticalCenter: parent.verticalCenter; source: "check"; size: 100 }
                        Label { anchors.verticalCenter: parent.verticalCenter; text: "ALL CLAIMED"; size: 52 }
                    }
                }
            }
        }

        Button {
            name: "btnPurchase"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 230 }
            width: 640
            height: 140
            tone: "premium"
            icon: "crown"
            label: props.taken === true ? "PREMIUM ACTIVE" : "GET PREMIUM"
            size: 52
        }
        Button {
            name: "btnClose"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 560
            height: 150
            tone: "main"
            icon: "check"
            label: "COLLECT"
            size: 62
            beckons: true
        }
    }
}
