import QtQuick
import Ribbon
import Kit

// One car, paint, wheel set or neon of a garage list: a lit card with the picture, the name and rarity above, and
// across its foot either the price to pay or why it cannot be had yet. Cells come in one after another.
TapArea {
    id: root

    required property int index
    // The panel's animator, for the entrance.
    required property Animator entrance
    // The list's viewport: a picture is drawn, the first time, only once its card comes near it.
    required property Item viewport
    property string nameText: "txtName"
    property string picture: "imgSkin"
    property string coinText: "txtCoint"
    property string adsText: "txtAds"
    property string coinHighlight: "imgBtnCoin"
    property string adsHighlight: "imgBtnads"
    property bool hasOffer: true
    property bool hasStars: true
    property bool hasBadge: false
    // Units round the card that its rings and highlights reach.
    readonly property real ring: 12

    readonly property string look: background.props.look ?? "owned"
    readonly property string outline: props.outline ?? "default"
    readonly property bool nearView: {
        // Read for their changes: the list scrolls, or is laid out.
        viewport.contentY
        viewport.contentHeight
        y
        const at = mapToItem(viewport, 0, 0)
        return at.y + height > -viewport.height && at.y < 2 * viewport.height
    }
    readonly property real arrival: entrance.phase === "appear" ? Theme.span(entrance.progress, Math.min(0.5, index * 0.07), Math.min(0.5, index * 0.07) + 0.5) : 1

    cell: index
    width: 316
    height: 372
    pressedScale: 0.97
    opacity: Theme.span(arrival, 0, 0.5)
    scale: Theme.mix(0.6, 1, Theme.outBack(arrival))

    // Drawn once into a picture, with room for the rings round it, so that a flick of the list only moves pictures.
    // A card far from sight is clear, which spares drawing its picture and the picture itself.
    Still {
        opacity: root.nearView ? 1 : 0
        x: -root.ring
        y: -root.ring
        width: root.width + 2 * root.ring
        height: root.height + 2 * root.ring

        Item {
            x: root.ring
            y: root.ring
            width: root.width
            height: root.height

            Widget {
                id: background
                name: "imgBG"
                anchors.fill: parent

                Cell {
                    anchors.fill: parent
                    tone: root.look === "locked" ? "dark" : root.look === "selected" ? "ad" : "plain"
                    selected: root.outline === "active"
                    footer: 96
                }
                Rectangle {
                    anchors { fill: parent; margins: -9 }
                    visible: root.outline === "deactive"
                    radius: Theme.radius + 9
                    color: "transparent"
                    border { width: 8; color: Theme.red }
                }
            }
            Label {
                name: root.nameText
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                width: parent.width - 36
                size: 38
            }
            Widget {
                id: stars
                name: root.hasStars ? "imgStar" : ""
                visible: root.hasStars
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 62 }
                width: row.width
                height: 40

                Row {
                    id: row
                    spacing: 2

                    Repeater {
                        model: 3

                        Icon {
                            required property int index
                            size: 38
                            source: index < Math.round((stars.value ?? 0) * 3) ? "star" : "star_empty"
                        }
                    }
                }
            }
            Icon {
                visible: root.nearView
                name: root.picture
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 }
                width: 290
                height: 190
                detail: 1.2
            }
            Widget {
                name: "objLock"
                anchors { right: parent.right; top: parent.top; rightMargin: 16; topMargin: 58 }
                width: 56
                height: 56

                Icon { anchors.fill: parent; source: "lock" }
            }
            Widget {
                name: "objSelect"
                anchors { left: parent.left; top: parent.top; margins: 12 }
                width: 66
                height: 66

                Icon { anchors.fill: parent; source: "check" }
            }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                visible: root.look !== "locked"
                text: root.look === "selected" ? "IN USE" : "OWNED"
                size: 36
                color: root.look === "selected" ? Theme.yellow : Theme.pale
            }
            Label {
                name: "txtNoti"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                width: parent.width - 40
                size: 36
                color: Theme.pale
            }
            Button {
                name: "buttonCoin"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 276
                height: 92
                tone: props.affordable === false ? "danger" : "buy"
                icon: "cash"
                size: 42

                Label { name: root.coinText; size: 42 }
                overlay: Widget {
                    name: root.coinHighlight
                    anchors { fill: parent; margins: -8 }
                    Rectangle { anchors.fill: parent; radius: Theme.radius + 6; color: "transparent"; border { width: 6; color: Theme.yellow } }
                }
            }
            Button {
                name: "buttonAds"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 276
                height: 92
                tone: "ad"
                icon: "ad"
                size: 42

                Label { name: root.adsText; size: 42 }
                overlay: Widget {
                    name: root.adsHighlight
                    anchors { fill: parent; margins: -8 }
                    Rectangle { anchors.fill: parent; radius: Theme.radius + 6; color: "transparent"; border { width: 6; color: Theme.yellow } }
                }
            }
            Repeater {
                model: root.hasOffer ? 1 : 0

                Button {
                    name: "buttonIap"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                    width: 276
                    height: 92
                    tone: "premium"
                    icon: "gift"
                    size: 42

                    Label { name: "txtIAP"; size: 42 }
                    overlay: Widget {
                        name: "imgBtnIap"
                        anchors { fill: parent; margins: -8 }
                        Rectangle { anchors.fill: parent; radius: Theme.radius + 6; color: "transparent"; border { width: 6; color: Theme.yellow } }
                    }
                }
            }
        }
    }
    // Outside the picture, since it pulses.
    Badge { name: root.hasBadge ? "objNoti" : ""; visible: root.hasBadge }
}
