import QtQuick
import Ribbon
import Kit

// The shop: one long page under the top bar, the day's deal first while something of it is left, then the tiles of
// cash, the special deal, the packs, and the tiles of energy, nitro and shields.
View {
    id: root

    Animator { id: anim }
    Backdrop { opacity: anim.shown; topColor: "#2D2A9E"; bottomColor: Theme.night }
    Glow { x: parent.width / 2 - width / 2; y: 60; size: 1500; tint: "gold"; opacity: 0.18 * anim.shown }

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

        Reveal {
            animator: anim
            order: 0.25
            fromY: 700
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

                        DailyDealSection { name: "dailyDealUI" }
                        ShopTiles { name: "trsCash"; title: "CASH"; icon: "cash_pile"; tone: "buy"; tint: "gold" }
                        DealTile { name: "trsDeal1" }
                        DealTile { name: "trsDeal2" }
                        SpecialPacks { name: "specialPackShop" }
                        ShopTiles { name: "trsEnergy"; title: "ENERGY"; icon: "energy"; tone: "main"; tint: "gold" }
                        ShopTiles { name: "trsNitro"; title: "NITRO"; icon: "nitro"; tone: "ad"; tint: "cyan" }
                        ShopTiles { name: "trsShield"; title: "SHIELDS"; icon: "shield"; tone: "violet"; tint: "magenta" }
                    }
                }
            }
        }
    }
}
