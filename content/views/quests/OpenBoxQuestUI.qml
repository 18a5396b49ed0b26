import QtQuick
import Ribbon
import Kit

// The card box: a great chest bursts open over turning rays and deals six cards out of itself; each turns over to show
// a part card, and a rare one sparkles.
View {
    id: root

    // Where the chest stands, in the box's own units, which the cards fly out of.
    readonly property point mouth: Qt.point(540, 560)
    readonly property real burst: anim.during("appear", 1)

    Animator { id: anim }
    Shade { animator: anim; depth: 0.88 }

    SafeArea {
        narrow: true

        Item {
            id: box
            anchors.centerIn: parent
            width: 1080
            height: 1500
            opacity: Theme.span(anim.shown, 0, 0.3)

            Rays { x: root.mouth.x - width / 2; y: root.mouth.y - height / 2; size: 1300; opacity: 0.8 * Theme.span(root.burst, 0.3, 0.6) }
            Glow { x: root.mouth.x - width / 2; y: root.mouth.y - height / 2; size: 1100; tint: "magenta"; opacity: 0.8 }

            // The chest shakes, bursts open, and sinks back behind the cards.
            Item {
                x: root.mouth.x - width / 2
                y: root.mouth.y - height / 2
                width: 420
                height: 420
                readonly property real shake: root.burst < 0.35 ? Math.sin(root.burst * 90) * 10 * (1 - root.burst / 0.35) : 0
                rotation: shake
                scale: root.burst < 0.35 ? Theme.outBack(root.burst / 0.35) : Theme.mix(1.25, 0.9, Theme.span(root.burst, 0.35, 1))
                opacity: Theme.mix(1, 0.35, Theme.span(root.burst, 0.5, 1))

                Icon { anchors.fill: parent; source: root.burst < 0.4 ? "chest_epic" : "chest_open" }
                // The flash as the lid flies open.
                Glow { anchors.centerIn: parent; size: 900; tint: "white"; opacity: Math.sin(Math.PI * Theme.span(root.burst, 0.36, 0.7)) }
                Sparkles { anchors.fill: parent; visible: root.burst >= 0.4 }
            }

            Title {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
                text: "CARD BOX"
                tone: "premium"
                opacity: Theme.span(root.burst, 0.4, 0.8)
            }
            Label {
                name: "txtTurns"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
                size: 48
                golden: true
            }

            Widget {
                name: "cards"
                anchors.fill: parent

                Repeater {
                    model: 6

                    Widget {
                        id: card

                        required property int index
                        readonly property real slotX: 95 + (index % 3) * 310
                        readonly property real slotY: 290 + Math.floor(index / 3) * 420
                        readonly property bool faceUp: props.faceUp === true
                        readonly property int rare: props.rare ?? 1
                        readonly property real deal: cardAnim.during("active", 1)
                        readonly property real sweep: cardAnim.during("disappear", 0)
                        // Edge-on halfway through the turn, where the face takes over from the back.
                        readonly property real turn: cardAnim.phase === "open" ? Math.abs(Math.cos(Math.PI * cardAnim.progress)) : 1

                        cell: index
                        width: 270
                        height: 380
                        x: Theme.mix(root.mouth.x - width / 2, slotX, Theme.outCubic(deal))
                        y: Theme.mix(root.mouth.y - height / 2, slotY, Theme.outCubic(deal)) - 300 * sweep
                        scale: Theme.mix(0.2, 1, Theme.outBack(deal)) * (cardAnim.phase === "open" ? 1 + 0.15 * Math.sin(Math.PI * cardAnim.progress) : 1)
                        rotation: (1 - deal) * (index % 2 ? 40 : -40)
                        opacity: 1 - sweep

                        Animator { id: cardAnim; name: "anim" }
                        TapArea {
                            name: "btnCard"
                            anchors.fill: parent
                            pressedScale: 0.96
                            transform: Scale { origin.x: card.width / 2; xScale: card.turn }

                            Rays { anchors.centerIn: parent; size: 520; visible: card.faceUp && card.rare === 3; opacity: 0.8 }
                            // The back: a violet card with a lattice and a gold lozenge.
                            Rectangle {
                                anchors.fill: parent
                                visible: !card.faceUp
                                radius: Theme.radius
                                border { width: Theme.outline; color: Theme.ink }
                                gradient: Gradient {
                                    GradientStop { position: 0; color: "#8A5CF0" }
                                    GradientStop { position: 1; color: "#3A1A9A" }
                                }
                                clip: true

                                Repeater {
                                    model: 5

                                    Rectangle {
                                        required property int index
                                        x: -200 + index * 110
                                        y: -40
                                        width: 34
                                        height: 560
                                        rotation: 30
                                        color: "#1AFFFFFF"
                                    }
                                }
                                Rectangle {
                                    anchors { fill: parent; margins: 18 }
                                    radius: Theme.radius - 10
                                    color: "transparent"
                                    border { width: 4; color: Theme.alpha(Theme.pale, 0.6) }
                                }
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 120
                                    height: 120
                                    rotation: 45
                                    radius: 10
                                    border { width: Theme.outline; color: Theme.ink }
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: Theme.yellow }
                                        GradientStop { position: 1; color: Theme.orange }
                                    }

                                    Rectangle {
                                        anchors { fill: parent; margins: 28 }
                                        radius: 6
                                        color: Theme.magenta
                                        border { width: 4; color: Theme.ink }
                                    }
                                }
                            }
                            Cell {
                                anchors.fill: parent
                                visible: card.faceUp
                                tone: card.rare === 3 ? "main" : card.rare === 2 ? "premium" : "violet"
                                footer: 90
                                selected: card.rare === 3
                            }
                            Icon {
                                name: "imgCard"
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
                                size: 190
                                visible: card.faceUp
                            }
                            Label {
                                name: "txtName"
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 222 }
                                width: parent.width - 30
                                size: 32
                                color: Theme.pale
                            }
                            Label {
                                name: "txtAmount"
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                                size: 58
                                golden: card.rare > 1
                            }
                            Sparkles { anchors.fill: parent; visible: card.faceUp && card.rare > 1; count: card.rare * 3 }
                        }
                    }
                }
            }

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                spacing: 40

                Button {
                    name: "btnOpenMore"
                    width: 440
                    height: 150
                    tone: "ad"
                    icon: "ad"
                    label: "3 MORE"
                    size: 54
                }
                Button {
                    name: "btnClaim"
                    width: 400
                    height: 150
                    tone: "main"
                    label: "CLAIM"
                    size: 60
                    beckons: true
                }
            }
        }
    }
}
