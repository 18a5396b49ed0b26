import QtQuick
import Ribbon
import Kit

// A section of offer tiles of one kind of goods: the heading and the tiles side by side, the biggest amount last.
Widget {
    id: root

    // Set by the page as it comes in: 0 before this section is there, 1 once it is.
    property real entered: 1

    property string title: ""
    property string icon: ""
    property string tone: "plain"
    // The glow behind the goods: gold, cyan, magenta or white.
    property string tint: "gold"

    width: 1000
    opacity: entered
    transform: Translate { y: 260 * (1 - root.entered) }
    height: header.height + 20 + 420

    SectionHeader { id: header; text: root.title; icon: root.icon; tone: root.tone }

    Widget {
        id: list
        name: "itemShop"
        y: header.height + 20
        width: parent.width
        height: 420

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30

            Repeater {
                model: list.count

                Widget {
                    id: tile
                    required property int index
                    cell: index
                    width: 480
                    height: 420

                    Cell { anchors.fill: parent; tone: root.tone; footer: 150 }
                    Widget {
                        name: "rect"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
                        width: 200
                        height: 170

                        Glow { anchors.centerIn: parent; size: 300; tint: root.tint; opacity: 0.8 }
                        Pulse {
                            anchors.fill: parent
                            amount: 0.05
                            period: 1500 + 300 * tile.index
                            Icon { name: "imgIcon"; anchors.centerIn: parent; size: 150 + 30 * tile.index }
                        }
                    }
                    Label { name: "txtAmount"; anchors.horizontalCenter: parent.horizontalCenter; y: 196; width: 440; size: 62; golden: true }
                    Button {
                        name: "btnBuy"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
                        width: 380
                        height: 116
                        tone: "buy"
                        icon: ""
                        size: 48

                        Label { name: "txtPrice"; size: 48 }
                    }
                    Tag {
                        name: "txtTag"
                        anchors { right: parent.right; rightMargin: -14; top: parent.top; topMargin: -16 }
                        tone: "danger"
                        size: 32
                    }
                }
            }
        }
    }
}
