import QtQuick
import Ribbon
import Kit

// Two packs for a new racer, each a card to tap: a pile of cash, a stack of boosters and the end of ads. The bigger
// pack stands second and glows.
View {
    Animator { id: anim }

    component Goods: Widget {
        id: goods
        property string icon: ""
        property string amountName: ""
        width: 300
        height: 120

        Well { anchors.fill: parent }
        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; source: goods.icon; size: 96 }
        Label { name: goods.amountName; x: 124; anchors.verticalCenter: parent.verticalCenter; width: 160; align: Text.AlignLeft; size: 52; golden: true }
    }

    component Pack: TapArea {
        id: pack
        property string title: ""
        property string tone: "plain"
        property string hero: "cash_pile"
        property string boosterRect: ""
        property string booster: ""
        property string cashRect: ""
        property string cashName: ""
        property string boosterName: ""
        property bool best: false
        property real order: 0
        width: 860
        height: 520

        Reveal {
            animator: anim
            order: pack.order
            fromY: 300
            anchors.fill: parent

            Glow { anchors.centerIn: parent; size: 900; tint: pack.best ? "gold" : "cyan"; opacity: pack.best ? 0.55 : 0.3 }
            Cell { anchors.fill: parent; tone: pack.tone; footer: 130 }
            Label { anchors { left: parent.left; leftMargin: 40; top: parent.top; topMargin: 26 } text: pack.title; size: 60; align: Text.AlignLeft }
            Tag {
                visible: pack.best
                anchors { right: parent.right; rightMargin: -20; top: parent.top; topMargin: -26 }
                text: "BEST VALUE"
                tone: "danger"
                size: 38
            }
            Pulse {
                anchors { left: parent.left; leftMargin: 30; top: parent.top; topMargin: 110 }
                width: 270
                height: 250
                amount: 0.05
                Icon { anchors.centerIn: parent; source: pack.hero; size: 250 }
            }
            Column {
                anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 110 }
                spacing: 16
                Goods { name: pack.cashRect; icon: "cash"; amountName: pack.cashName }
                Goods { name: pack.boosterRect; icon: pack.booster; amountName: pack.boosterName }
            }
            Row {
                anchors { left: parent.left; leftMargin: 40; bottom: parent.bottom; bottomMargin: 30 }
                spacing: 14
                Icon { anchors.verticalCenter: parent.verticalCenter; source: "no_ads"; size: 76 }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "NO MORE ADS"; size: 44 }
            }
            Plate {
                anchors { right: parent.right; rightMargin: 40; bottom: parent.bottom; bottomMargin: 22 }
                width: 250
                height: 100
                tone: "buy"
                sink: pack.pressed ? 1 : 0
                Label { anchors.centerIn: parent; text: "GET"; size: 52 }
            }
        }
    }

    PopupFrame {
        animator: anim
        title: "STARTER PACK"
        tone: "main"
        panelWidth: 960
        panelHeight: 1270

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -120 } size: 1000; opacity: 0.35 }
        Confetti { anchors.fill: parent; opacity: anim.shown * 0.5 }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
            spacing: 60

            Pack {
                name: "btnPack1"
                title: "ROOKIE"
                tone: "plain"
                hero: "cash_pile"
                cashRect: "rectCash1"
                cashName: "txtCash1"
                boosterRect: "rectNitro"
                booster: "nitro"
                boosterName: "txtNitro"
                order: 0.15
            }
            Pack {
                name: "btnPack2"
                title: "PRO"
                tone: "premium"
                hero: "cash_case"
                cashRect: "rectCash2"
                cashName: "txtCash2"
                boosterRect: "rectShield"
                booster: "shield"
                boosterName: "txtShield"
                best: true
                order: 0.3
            }
        }
    }
}
