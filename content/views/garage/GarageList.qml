import QtQuick
import Ribbon
import Kit

// A garage tab's list: cards in rows of three under a heading for each rarity, flicked up and down. The panel slides
// up as it comes and its cards follow one another in.
Widget {
    id: panel

    // Each section: the list widget's name and its heading.
    property var sections: [["parCommon", "COMMON", Theme.tones.plain.top], ["parRare", "RARE", Theme.cyan], ["parEpic", "EPIC", Theme.magenta]]
    property Component cellDelegate
    readonly property alias animator: panelAnim
    readonly property alias viewport: flick
    // Its cards are on the move, by a finger or by a glide to one of them.
    readonly property bool moving: visible && (flick.moving || flick.dragging || glide.running)

    opacity: panelAnim.phase === "disappear" ? 1 - panelAnim.progress : 1
    transform: Translate { y: panelAnim.phase === "appear" ? 120 * (1 - Theme.outCubic(panelAnim.progress)) : 0 }

    Animator { id: panelAnim }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: column.height + 60
        flickableDirection: Flickable.VerticalFlick
        maximumFlickVelocity: 7000
        flickDeceleration: 3500
        onMovementStarted: glide.stop()

        Column {
            id: column
            y: 24
            width: flick.width
            spacing: 22

            Repeater {
                model: panel.sections

                Column {
                    id: section

                    required property var modelData

                    width: column.width
                    spacing: 16
                    visible: list.count > 0

                    Item {
                        width: parent.width
                        height: 54

                        Rectangle {
                            anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
                            width: 14
                            height: 44
                            radius: 4
                            color: section.modelData[2]
                            transform: Lean { height: 44 }
                        }
                        Label {
                            anchors { left: parent.left; leftMargin: 70; verticalCenter: parent.verticalCenter }
                            text: section.modelData[1]
                            size: 42
                            color: section.modelData[2]
                        }
                    }
                    Widget {
                        id: list

                        readonly property int revealSerial: props.revealSerial ?? 0

                        function reveal() {
                            const item = cells.itemAt(props.revealIndex ?? 0)
                            if (!item) return
                            const at = item.mapToItem(column, 0, 0)
                            const furthest = flick.contentHeight - flick.height
                            glide.stop()
                            glide.to = Math.max(0, Math.min(furthest, at.y + item.height / 2 - flick.height / 2))
                            glide.duration = (props.revealSeconds ?? 0) * 1000
                            glide.start()
                        }

                        name: section.modelData[0]
                        width: parent.width
                        height: grid.height
                        onRevealSerialChanged: Qt.callLater(reveal)

                        Grid {
                            id: grid
                            anchors.horizontalCenter: parent.horizontalCenter
                            columns: 3
                            spacing: 22

                            Repeater { id: cells; model: list.count; delegate: panel.cellDelegate }
                        }
                    }
                }
            }
        }
    }
    NumberAnimation { id: glide; target: flick; property: "contentY"; easing.type: Easing.OutCubic }
}
