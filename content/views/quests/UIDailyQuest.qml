import QtQuick
import Ribbon
import Kit

// The day's quests: the bar of quest points with its chests across the top, the great chest of cards at its end, and
// below it a row for each quest, the ones to claim first.
View {
    id: root

    readonly property var chestIcons: ["chest_wood", "chest_silver", "chest_gold", "chest_epic", "chest_epic"]

    Animator { id: anim }
    Backdrop { opacity: anim.shown; topColor: "#4B2BB0"; bottomColor: Theme.night }
    Glow { x: parent.width / 2 - width / 2; y: 120; size: 1400; tint: "magenta"; opacity: 0.3 * anim.shown }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        Reveal {
            animator: anim
            fromY: -220
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            width: 1080
            height: 160

            Title { anchors.centerIn: parent; text: "DAILY QUESTS"; tone: "violet"; size: 70 }
            CloseButton { name: "btnClose"; x: parent.width - 150; y: 20 }
        }

        // The points: the count, the bar and the chests along it.
        Reveal {
            id: points
            animator: anim
            order: 0.15
            fromY: -300
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
            width: 1020
            height: 450

            Panel { anchors.fill: parent; radius: 48; topColor: "#35288A"; bottomColor: "#1A1850" }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
                spacing: 16

                Label { anchors.verticalCenter: parent.verticalCenter; text: "NEW QUESTS IN"; size: 34; color: Theme.pale }
                Chip { name: "txtTime"; anchors.verticalCenter: parent.verticalCenter; icon: "timer"; size: 36; backed: true }
            }

            // The count, where claimed points land.
            Widget {
                name: "iconPoint"
                x: 30
                y: 110
                width: 150
                height: 150

                Glow { anchors.centerIn: parent; size: 260; tint: "magenta"; opacity: 0.7 }
                Icon { anchors.fill: parent; source: "quest_point" }
            }
            Label {
                name: "txtPoint"
                anchors { horizontalCenter: parent.left; horizontalCenterOffset: 105; top: parent.top; topMargin: 262 }
                size: 58
                golden: true
            }
            Bar {
                id: bar
                name: "sliderPoint"
                x: 190
                y: 250
                width: 660
                height: 46
                tone: "premium"
                segments: 5
            }

            Widget {
                name: "itemRewards"
                anchors.fill: parent

                Repeater {
                    model: 5

                    Widget {
                        id: chest

                        required property int index
                        readonly property bool last: props.last === true
                        readonly property string look: props.look ?? "locked"
                        readonly property real size: last ? 200 : 112
                        // The small chests stand over their points on the bar; the great one at its end.
                        readonly property real centreX: last ? bar.x + bar.width + 90 : bar.x + bar.width * (index + 1) / 5

                        cell: index
                        x: centreX - width / 2
                        y: last ? bar.y - 150 : bar.y - height - 50
                        width: size
                        height: size

                        Rays {
                            anchors.centerIn: parent
                            size: chest.size * 2.4
                            visible: chest.look === "ready"
                            opacity: 0.9
                        }
                        Glow { anchors.centerIn: parent; size: chest.size * 1.8; tint: "gold"; opacity: chest.look === "ready" ? 0.9 : chest.last ? 0.45 : 0 }
                        TapArea {
                            name: "btnClaim"
                            anchors.fill: parent

                            Pulse {
                                anchors.fill: parent
                                running: chest.look === "ready"
                                amount: 0.12
                                bob: 10
                                period: 900

                                Icon {
                                    anchors.fill: parent
                                    source: chest.look === "claimed" ? "chest_open" : root.chestIcons[chest.index]
                                    opacity: chest.look === "locked" && !chest.last ? 0.8 : 1
                                }
                            }
                        }
                        Icon {
                            name: "objClaimed"
                            anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                            size: chest.size * 0.42
                            source: "check"
                        }
                        Tag {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -10 }
                            visible: chest.last && chest.look !== "claimed"
                            text: "CARDS"
                            tone: "premium"
                        }
                        // What it gives, under the chest.
                        Widget {
                            name: "rectStart"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -6 }
                            width: goods.width
                            height: goods.height

                            Row {
                                id: goods
                                spacing: 2
                                Icon { name: "imgIcon"; size: 44; anchors.verticalCenter: parent.verticalCenter }
                                Label { name: "txtAmount"; size: 32; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                        Label {
                            name: "txtPoint"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: chest.last ? chest.height + 4 : bar.y + bar.height + 8 - chest.y
                            size: 34
                            color: chest.look === "locked" ? Theme.pale : Theme.yellow
                        }
                    }
                }
            }
        }

        // The quests.
        Reveal {
            animator: anim
            order: 0.35
            fromY: 500
            anchors { horizontalCenter: parent.horizontalCenter; top: points.bottom; topMargin: 24; bottom: parent.bottom; bottomMargin: 20 }
            width: 1040

            ScrollList {
                name: "itemQuests"
                anchors.fill: parent
                spacing: 18
                padding: 12

                delegate: Widget {
                    id: row

                    required property int index
                    readonly property string look: props.look ?? "go"
                    // The rows come in one after another.
                    readonly property real entered: Theme.span(anim.shown, 0.3 + Math.min(index, 6) * 0.07, 0.65 + Math.min(index, 6) * 0.07)

                    cell: index
                    width: 1000
                    height: 200
                    opacity: (look === "done" ? 0.72 : 1) * entered
                    transform: Translate { x: 260 * (1 - Theme.outCubic(row.entered)) }

                    Rectangle {
                        anchors { fill: parent; margins: -8 }
                        visible: row.look === "claim"
                        radius: 44
                        color: "transparent"
                        border { width: 8; color: Theme.yellow }
                    }
                    Panel {
                        anchors.fill: parent
                        radius: 38
                        topColor: row.look === "done" ? "#1E2448" : Theme.navyLight
                        bottomColor: Theme.navy
                    }
                    Widget {
                        name: "rectIcon"
                        x: 22
                        anchors.verticalCenter: parent.verticalCenter
                        width: 156
                        height: 156

                        Well { anchors.fill: parent }
                        Glow { anchors.centerIn: parent; size: 200; tint: row.look === "claim" ? "gold" : "cyan"; opacity: 0.5 }
                        Icon { name: "imgIcon"; anchors.centerIn: parent; size: 118 }
                    }
                    Label {
                        name: "txtName"
                        x: 200
                        y: 26
                        width: 480
                        align: Text.AlignLeft
                        size: 44
                    }
                    Bar {
                        name: "slider"
                        x: 204
                        y: 112
                        width: 470
                        height: 54
                        tone: row.look === "go" ? "ad" : "main"

                        Label { name: "txtProgress"; anchors.centerIn: parent; size: 36 }
                    }
                    Chip {
                        name: "txtPoint"
                        anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 6 }
                        icon: "quest_point"
                        size: 34
                        color: Theme.yellow
                    }
                    Button {
                        name: "btnGo"
                        anchors { right: parent.right; rightMargin: 30; bottom: parent.bottom; bottomMargin: 22 }
                        width: 250
                        height: 112
                        tone: "plain"
                        label: "GO"
                        icon: "play"
                        size: 46
                    }
                    Button {
                        name: "btnClaim"
                        anchors { right: parent.right; rightMargin: 30; bottom: parent.bottom; bottomMargin: 22 }
                        width: 250
                        height: 112
                        tone: "main"
                        label: "CLAIM"
                        size: 46
                        beckons: true
                    }
                    Widget {
                        name: "objClaimed"
                        anchors { right: parent.right; rightMargin: 80; bottom: parent.bottom; bottomMargin: 18 }
                        width: 130
                        height: 120

                        Icon { anchors.centerIn: parent; size: 120; source: "check" }
                    }
                }
            }
        }
    }
}
