import QtQuick
import Ribbon
import Kit

// What is missing, large on turning rays, and the way to the shop.
View {
    Animator { id: anim }
    PopupFrame {
        animator: anim
        panelHeight: 960
        titleName: "txtTitle"
        tone: "danger"

        Rays { anchors.centerIn: well; size: 700; tint: "white"; opacity: 0.35 }
        Well {
            id: well
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 420
            height: 420
            radius: 210

            Glow { anchors.centerIn: parent; tint: "gold"; size: 460; opacity: 0.6 }
            Pulse {
                anchors.fill: parent
                amount: 0.06

                Widget { name: "icShop"; anchors.fill: parent; Icon { anchors.centerIn: parent; size: 300; source: "cash_pile" } }
                Widget { name: "icExpCar"; anchors.fill: parent; Icon { anchors.centerIn: parent; size: 300; source: "exp_car" } }
                Widget { name: "icEnergy"; anchors.fill: parent; Icon { anchors.centerIn: parent; size: 300; source: "energy" } }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 610
            width: 780
            body: true
            wrap: true
            size: 44
            color: Theme.pale
            text: "Win races, or fill up in the shop."
        }
        Button {
            name: "btnStore"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 520
            height: 150
            tone: "buy"
            icon: "shop"
            label: "SHOP"
            beckons: true
        }
    }
}
