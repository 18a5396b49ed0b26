import QtQuick
import Ribbon
import Kit

// The kart race's own HUD, over the race HUD. The two skill slots stand over the nitro button, where the right thumb
// rests; the banners of a skill taken, used or suffered swoop in under the level; the rivals' notices run down the
// left, over the speed. The middle of the road is left clear.
View {
    id: root

    Animator { id: anim }

    readonly property var skillIcons: ["nitro", "shield", "rocket", "freeze"]
    readonly property var skillTints: ["cyan", "cyan", "gold", "white"]

    SafeArea {
        id: safe

        // The two slots: the first nearer the thumb. An empty one is a dim socket with a box in it.
        Repeater {
            model: ["Skill_1", "Skill_2"]

            Widget {
                id: slot
                required property string modelData
                required property int index
                name: modelData
                anchors { right: parent.right; rightMargin: Theme.margin + 30; bottom: parent.bottom; bottomMargin: 370 + index * 236 }
                width: 210
                height: 210

                readonly property bool full: slot.props.full === true

                TapArea {
                    name: "btnSkill"
                    anchors.fill: parent
                    steers: true
                    pressedScale: 0.9

                    // The socket changes only when the slot fills or empties: one picture, not three layers
                    // blended over one another every frame.
                    Still {
                        anchors.fill: parent

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            border { width: Theme.outline + 2; color: Theme.ink }
                            gradient: Gradient {
                                GradientStop { position: 0; color: slot.full ? Theme.tones.premium.top : Theme.alpha(Theme.tones.dark.top, 0.8) }
                                GradientStop { position: 1; color: slot.full ? Theme.tones.premium.bottom : Theme.alpha(Theme.tones.dark.bottom, 0.8) }
                            }

                            Rectangle {
                                anchors { fill: parent; margins: 12 }
                                radius: width / 2
                                color: "transparent"
                                border { width: 5; color: slot.full ? "#8CFFFFFF" : "#40FFFFFF" }
                            }
                        }
                        Icon { anchors.centerIn: parent; size: 120; source: "item_box"; opacity: 0.35; visible: !slot.full }
                    }
                    Widget {
                        id: icons
                        name: "listImgSkill"
                        anchors.fill: parent

                        Repeater {
                            model: 4

                            Widget {
                                required property int index
                                cell: index
                                anchors.fill: parent

                                Glow { anchors.centerIn: parent; size: 300; tint: root.skillTints[index]; opacity: 0.55 }
                                Pulse {
                                    anchors.centerIn: parent
                                    width: 150
                                    height: 150
                                    amount: 0.07
                                    period: 800

                                    Icon { anchors.fill: parent; source: root.skillIcons[index] }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The banners, one under another: what was taken, what was fired, what hit the player.
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 330 }
            spacing: 18

            Repeater {
                model: [["objReceiveSkill", "violet"], ["objUseSkill", "main"], ["objAttackedSkill", "danger"]]

                Widget {
                    id: banner
                    required property var modelData
                    name: modelData[0]
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 600
                    height: 150

                    Animator { id: bannerAnim; name: "anim" }
                    readonly property real shown: bannerAnim.phase === "Hide" ? 1 - bannerAnim.progress : bannerAnim.phase === "Show" ? bannerAnim.progress : 1

                    Item {
                        anchors.fill: parent
                        opacity: banner.shown
                        scale: Theme.mix(1.8, 1, Theme.outBack(banner.shown))

                        // Leaning, it reaches beyond its place, and its picture must hold it.
                        Still {
                            anchors { fill: parent; leftMargin: -40; rightMargin: -40 }

                            Plate { anchors { fill: parent; leftMargin: 40; rightMargin: 40 } tone: banner.modelData[1]; lip: 12 }
                        }
                        Widget {
                            name: "icons"
                            x: 26
                            anchors.verticalCenter: parent.verticalCenter
                            width: 120
                            height: 120

                            Repeater {
                                model: 4

                                Widget {
                                    required property int index
                                    cell: index
                                    anchors.fill: parent

                                    Icon { anchors.centerIn: parent; size: 116; source: root.skillIcons[index] }
                                }
                            }
                        }
                        Label {
                            name: "txtSkill"
                            anchors { left: parent.left; leftMargin: 170; right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
                            size: 68
                            golden: banner.modelData[0] !== "objAttackedSkill"
                        }
                    }
                }
            }
        }

        // The rivals' notices down the left, under the banners' reach and over the speed, newest at the top.
        Widget {
            id: notices
            name: "transNotiInfo"
            anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 560 }
            width: 420
            height: 5 * 112

            Repeater {
                model: notices.props.count ?? 0

                Widget {
                    id: notice
                    required property int index
                    cell: index
                    width: parent.width
                    height: 100
                    y: (notice.props.place ?? 0) * 112
                    Behavior on y { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

                    Animator { id: noticeAnim; name: "anim" }
                    readonly property real shown: noticeAnim.phase === "Hide" ? 1 - noticeAnim.progress : noticeAnim.phase === "Show" ? noticeAnim.progress : 1

                    Item {
                        anchors.fill: parent
                        opacity: notice.shown
                        transform: Translate { x: (Theme.outCubic(notice.shown) - 1) * 200 }

                        // The notice slides and fades as a whole, so it is drawn from one picture.
                        Still {
                            anchors.fill: parent

                            Plate { anchors.fill: parent; tone: "dark"; lip: 8 }
                            Icon { name: "imgAvatar"; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 76 }
                            Label {
                                name: "txtName"
                                anchors { left: parent.left; leftMargin: 106; right: parent.right; rightMargin: 110; verticalCenter: parent.verticalCenter }
                                size: 38
                                body: true
                                align: Text.AlignLeft
                            }
                            Widget { name: "objFreeze"; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } width: 80; height: 80; Icon { anchors.fill: parent; source: "freeze" } }
                            Widget { name: "objRocket"; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } width: 80; height: 80; Icon { anchors.fill: parent; source: "rocket" } }
                        }
                    }
                }
            }
        }
    }

}
