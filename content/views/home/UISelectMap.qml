import QtQuick
import Ribbon
import Kit

// The map selection: the tapped map's whole track fills the middle, its card glows in the row of maps below.
View {
    id: root

    Animator { id: anim }

    Backdrop { topColor: "#27408F"; bottomColor: Theme.night }
    Sparkles { width: parent.width; height: parent.height * 0.4; count: 8; opacity: 0.5 }

    SafeArea {
        id: safe
        narrow: true
        belowTopBar: true

        Reveal {
            animator: anim
            fromY: -300
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            width: 820
            height: 136

            Title { name: "txtNameMap"; anchors.fill: parent; tone: "main" }
        }
        IconButton {
            name: "btnClose"
            anchors { left: parent.left; leftMargin: 30; top: parent.top; topMargin: 30 }
            size: 120
            icon: "arrow_left"
            tone: "plain"
            opacity: anim.shown
        }

        Reveal {
            id: preview
            animator: anim
            order: 0.15
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 200; bottom: cards.top; bottomMargin: 40 }

            // The map's picture, framed like a poster, fades into the board below it.
            Item {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 30 }
                height: Math.max(300, parent.height - 700)

                Rectangle {
                    anchors.fill: parent
                    radius: 44
                    color: Theme.ink
                }
                Item {
                    anchors { fill: parent; margins: Theme.outline + 4 }
                    clip: true

                    Icon { name: "imgMap"; anchors.fill: parent; crop: true }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: parent.height * 0.5
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0) }
                            GradientStop { position: 1; color: Theme.alpha(Theme.night, 0.85) }
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 44
                    color: "transparent"
                    border { width: 6; color: Theme.alpha(Theme.yellow, 0.85) }
                }
            }
            Item {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 60; bottomMargin: 110 }
                height: 480

                MapTrack { name: "oldMapTrack"; anchors.fill: parent; z: 2 }
                MapTrack { name: "curMapTrack"; anchors.fill: parent }
            }
            Button {
                name: "btnSelect"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -60 }
                width: 520
                height: 150
                tone: "buy"
                icon: "check"
                label: "PLAY HERE"
                size: 56
                beckons: true
                z: 3
            }
        }

        ScrollList {
            id: cards
            name: "itemSelectMap"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 30 }
            height: 470
            horizontal: true
            spacing: 30
            padding: 40

            delegate: Widget {
                id: card
                required property int index
                cell: index
                width: 320
                height: 400
                opacity: Theme.span(anim.shown, 0.3 + index * 0.05, 0.7 + index * 0.05)

                Widget {
                    name: "objItem"
                    anchors.fill: parent

                    Rectangle {
                        anchors { fill: parent; margins: -12 }
                        visible: card.props.selected === true
                        radius: Theme.radius + 12
                        color: Theme.yellow
                        border { width: 4; color: Theme.ink }
                    }
                    TapArea {
                        name: "btnSelect"
                        anchors.fill: parent

                        Cell {
                            anchors.fill: parent
                            tone: card.props.look === "done" ? "main" : card.props.look === "open" ? "plain" : "dark"
                            footer: 96
                        }
                        Item {
                            anchors { fill: parent; margins: 16; bottomMargin: 110 }
                            clip: true

                            Icon {
                                name: "imgMap"
                                anchors.fill: parent
                                crop: true
                                opacity: card.props.look === "locked" ? 0.35 : 1
                            }
                        }
                        Label {
                            name: "txtIndexMap"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
                            size: 48
                        }
                        Widget {
                            name: "imgStar"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
                            width: 200
                            height: 64

                            Well { anchors.fill: parent }
                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                Icon { anchors.verticalCenter: parent.verticalCenter; source: "star"; size: 50 }
                                Label { name: "txtStar"; anchors.verticalCenter: parent.verticalCenter; size: 40 }
                            }
                        }
                        Icon { name: "objLock"; anchors { centerIn: parent; verticalCenterOffset: -60 } source: "lock"; size: 130 }
                        Widget {
                            name: "objComingSoon"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
                            width: 280
                            height: 60
                            Tag { anchors.centerIn: parent; text: "SOON"; tone: "premium" }
                        }
                    }
                }
            }
        }
    }
}
