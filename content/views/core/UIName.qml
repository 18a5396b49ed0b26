import QtQuick
import Ribbon
import Kit

// The first launch: a name, and the first car of two, which turns in the light above its numbers.
View {
    id: root

    Animator { id: anim }

    Backdrop { topColor: "#3A2A9E"; bottomColor: Theme.night }
    Rays {
        anchors.centerIn: stage
        size: 1500
        tint: "white"
        opacity: 0.16
    }
    Item {
        id: stage
        x: 0
        y: hero.y + safe.y
        width: parent.width
        height: hero.height

        Glow { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: floor.verticalCenter } size: 1000; tint: "cyan"; opacity: 0.45 }
        // The turntable: a lit disc seen from a little above.
        Item {
            id: floor
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: parent.height * 0.17 }
            width: 900
            height: 900
            transform: Scale { origin.y: 450; yScale: 0.2 }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: "#5B6FE0" }
                    GradientStop { position: 1; color: "#1C2662" }
                }
                border { width: 26; color: Theme.ink }
            }
            Rectangle {
                anchors { fill: parent; margins: 60 }
                radius: width / 2
                color: "transparent"
                border { width: 14; color: Theme.alpha(Theme.cyan, 0.75) }
            }
        }
    }

    SafeArea {
        id: safe
        narrow: true

        Reveal {
            animator: anim
            fromY: -220
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            width: title.width
            height: title.height

            Title { id: title; text: "WELCOME, RACER!"; tone: "main" }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
            text: "Pick your first car and tell us your name"
            body: true
            size: 40
            color: Theme.pale
            opacity: anim.shown
        }

        Item {
            id: hero
            readonly property real room: stats.y - 30 - 230
            anchors { left: parent.left; right: parent.right }
            y: 230 + Math.max(0, room - height) / 2
            height: Math.min(room, 780)

            WorldView {
                name: "rectRender"
                anchors.fill: parent
                opacity: anim.shown
            }
            Label {
                name: "txtCarName"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
                size: 92
                golden: true
                scale: Theme.mix(0.6, 1, Theme.outBack(anim.shown))
            }
        }

        Reveal {
            id: stats
            animator: anim
            order: 0.2
            fromX: -1100
            anchors { horizontalCenter: parent.horizontalCenter; bottom: cars.top; bottomMargin: 36 }
            width: 960
            height: 260

            Panel { anchors.fill: parent; radius: 40 }
            Column {
                anchors { fill: parent; leftMargin: 44; rightMargin: 44; topMargin: 30 }
                spacing: 14

                Repeater {
                    model: [["speed", "SPEED", "sliderBarSpeed", "txtSpeed", "main"],
                            ["nitro", "ACCELERATION", "sliderBarAcceleration", "txtAcceleration", "ad"],
                            ["wheel", "HANDLING", "sliderBarHanding", "txtHanding", "buy"]]

                    Item {
                        required property var modelData
                        width: parent.width
                        height: 62

                        Icon { anchors.verticalCenter: parent.verticalCenter; source: modelData[0]; size: 64 }
                        Label {
                            x: 80
                            anchors.verticalCenter: parent.verticalCenter
                            width: 300
                            align: Text.AlignLeft
                            text: modelData[1]
                            size: 38
                        }
                        Bar {
                            name: modelData[2]
                            x: 390
                            anchors.verticalCenter: parent.verticalCenter
                            width: 360
                            height: 42
                            tone: modelData[4]
                            segments: 5
                        }
                        Label {
                            name: modelData[3]
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: 100
                            align: Text.AlignRight
                            size: 46
                        }
                    }
                }
            }
        }

        Row {
            id: cars
            anchors { horizontalCenter: parent.horizontalCenter; bottom: field.top; bottomMargin: 40 }
            spacing: 40

            Repeater {
                model: ["item_1", "item_2"]

                Reveal {
                    required property var modelData
                    required property int index
                    animator: anim
                    order: 0.35 + index * 0.15
                    fromY: 600
                    width: 460
                    height: 270

                    TapArea {
                        id: card
                        name: modelData
                        anchors.fill: parent

                        Cell {
                            anchors.fill: parent
                            tone: card.props.chosen ? "ad" : "dark"
                            selected: card.props.chosen === true
                            footer: 70
                        }
                        Icon {
                            name: "imgCar"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                            width: 400
                            height: 196
                        }
                        Label {
                            name: "txtName"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                            width: 400
                            size: 44
                            color: card.props.chosen ? Theme.yellow : Theme.white
                        }
                        Icon {
                            visible: card.props.chosen === true
                            x: parent.width - 62
                            y: -22
                            size: 80
                            source: "check"
                        }
                    }
                }
            }
        }

        Reveal {
            id: field
            animator: anim
            order: 0.6
            anchors { horizontalCenter: parent.horizontalCenter; bottom: confirm.top; bottomMargin: 44 }
            width: 960
            height: 130

            Widget {
                id: input
                name: "inputName"
                anchors.fill: parent

                Well { anchors.fill: parent; border.color: entry.activeFocus ? Theme.yellow : Theme.alpha(Theme.edge, 0.6); border.width: 5 }
                Icon { x: 30; anchors.verticalCenter: parent.verticalCenter; source: "avatar_0"; size: 90 }
                TextInput {
                    id: entry
                    anchors { fill: parent; leftMargin: 150; rightMargin: 40 }
                    verticalAlignment: TextInput.AlignVCenter
                    font { family: "Roboto Condensed"; bold: true; pixelSize: 54 }
                    color: Theme.white
                    selectionColor: Theme.orange
                    maximumLength: input.props.maxLength ?? 16
                    clip: true
                    onTextEdited: input.edit(text)
                }
                Label {
                    visible: entry.text === "" && !entry.activeFocus
                    anchors { left: parent.left; leftMargin: 150; verticalCenter: parent.verticalCenter }
                    text: "Type your name"
                    body: true
                    size: 48
                    color: Theme.alpha(Theme.pale, 0.7)
                }
            }
        }

        Reveal {
            id: confirm
            animator: anim
            order: 0.8
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
            width: 720
            height: 170

            Button {
                name: "btnConfirm"
                anchors.fill: parent
                label: "LET'S RACE!"
                icon: "flag_finish"
                size: 72
                beckons: true
            }
        }
    }
}
