import QtQuick
import Ribbon
import Kit

// The shop: one long page under the top bar, the day's deal first while something of it is left, then the tiles of
// cash, the special deal, the packs, and the tiles of energy, nitro and shields.
View {
    id: root

    Animator { id: anim }

    // The sections come in one after another from the top.
    function entrance(order: int): real {
        const k = Math.min(order, 3);
        return Theme.outCubic(Theme.span(anim.shown, 0.25 + 0.1 * k, 0.65 + 0.1 * k));
    }
    Backdrop { opacity: anim.shown; topColor: "#2D2A9E"; bottomColor: Theme.night; visible: !ground.standingIn }
    Glow { x: parent.width / 2 - width / 2; y: 60; size: 1500; tint: "gold"; opacity: 0.18 * anim.shown; visible: !ground.standingIn }
    // The ground and its glow stand still: once the shop is in, they are shown from a picture of themselves.
    StillBackdrop { id: ground; anchors.fill: parent; held: anim.shown >= 1 && !anim.leaving }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        Reveal {
            id: header
            animator: anim
            fromY: -220
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
            width: 1080
            height: 150

            IconButton { name: "btnBack"; x: 30; y: 10; width: 130; height: 130; icon: "arrow_left"; tone: "dark" }
            Title { anchors.centerIn: parent; text: "SHOP"; tone: "main"; size: 74 }
        }

        Item {
            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 10; bottom: parent.bottom }

            Flickable {
                id: flick
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: sections.implicitHeight + 120
                flickableDirection: Flickable.VerticalFlick
                maximumFlickVelocity: 7000
                flickDeceleration: 3500

                Widget {
                    id: scroll
                    name: "scroll"
                    width: flick.width
                    height: flick.contentHeight

                    readonly property int scrollSerial: props.scrollSerial ?? 0
                    onScrollSerialChanged: { flick.cancelFlick(); flick.contentY = 0 }

                    Sections {
                        id: sections
                        y: 40
                        width: parent.width
                        spacing: 56

                        DailyDealSection { name: "dailyDealUI"; entered: root.entrance(props.order ?? 0) }
                        ShopTiles { name: "trsCash"; entered: root.entrance(props.order ?? 0); title: "CASH"; icon: "cash_pile"; tone: "buy"; tint: "gold" }
                        DealTile { name: "trsDeal1"; entered: root.entrance(props.order ?? 0) }
                        DealTile { name: "trsDeal2"; entered: root.entrance(props.order ?? 0) }
                        SpecialPacks { name: "specialPackShop"; entered: root.entrance(props.order ?? 0) }
                        ShopTiles { name: "trsEnergy"; entered: root.entrance(props.order ?? 0); title: "ENERGY"; icon: "energy"; tone: "main"; tint: "gold" }
                        ShopTiles { name: "trsNitro"; entered: root.entrance(props.order ?? 0); title: "NITRO"; icon: "nitro"; tone: "ad"; tint: "cyan" }
                        ShopTiles { name: "trsShield"; entered: root.entrance(props.order ?? 0); title: "SHIELDS"; icon: "shield"; tone: "violet"; tint: "magenta" }
                    }
                }
            }
        }
    }
}
