import QtQuick
import Ribbon
import Kit

// The three special packs, one over another: each a name, what it holds and its price.
Widget {
    id: root

    // Set by the page as it comes in: 0 before this section is there, 1 once it is.
    property real entered: 1

    width: 1000
    opacity: entered
    transform: Translate { y: 260 * (1 - root.entered) }
    height: header.height + 20 + 3 * 330 + 2 * 24

    SectionHeader { id: header; text: "SPECIAL PACKS"; icon: "gift"; tone: "premium" }

    Widget {
        id: packs
        name: "dataReward"
        y: header.height + 20
        width: parent.width
        height: 3 * 330 + 2 * 24

        Column {
            spacing: 24

            Repeater {
                model: packs.count

                Widget {
                    id: pack
                    required property int index
                    readonly property var tones: ["plain", "violet", "premium"]
                    cell: index
                    width: 1000
                    height: 330

                    Cell { anchors.fill: parent; tone: pack.tones[pack.index] }
                    Rays { anchors { left: parent.left; leftMargin: -60; verticalCenter: parent.verticalCenter } size: 380; opacity: 0.35; visible: pack.index === 2 }
                    Icon {
                        x: 24
                        anchors.verticalCenter: parent.verticalCenter
                        source: ["chest_silver", "chest_gold", "chest_epic"][pack.index]
                        size: 200
                    }
                    Label { name: "txtName"; x: 240; y: 22; width: 420; size: 50; golden: true; align: Text.AlignLeft }
                    Widget {
                        name: "rectIcons"
                        x: 236
                        y: 92
                        width: 740
                        height: 110

                        Widget {
                            id: goods
                            name: "items"
                            anchors.fill: parent
                            Row {
                                spacing: 8
                                Repeater {
                                    model: goods.count
                                    Widget {
                                        required property int index
                                        cell: index
                                        width: 176
                                        height: 110
                                        Well { anchors.fill: parent }
                                        Icon { name: "imgIcon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 } size: 64 }
                                        Label { name: "txtAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 } width: 160; size: 34 }
                                    }
                                }
                            }
                        }
                    }
                    Tag {
                        anchors { left: parent.left; leftMargin: 30; top: parent.top; topMargin: -14 }
                        text: "NO ADS"
                        tone: "danger"
                    }
                    Button {
                        name: "btnSpecialPack"
                        anchors { right: parent.right; rightMargin: 30; bottom: parent.bottom; bottomMargin: 16 }
                        width: 320
                        height: 110
                        tone: "buy"
                        size: 46

                        Label { name: "txtPriceSpecial"; size: 46 }
                    }
                }
            }
        }
    }
}
