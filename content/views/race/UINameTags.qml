import QtQuick
import Ribbon
import Kit

// The rivals' name tags over the race: a leaning dark plate with the flag and the name, and a point beneath it toward
// the car. The game says where each tag's point stands, as shares of the view, and how far off it is; it scales and
// tilts the tag with distance and the road. The player's bubble carries its count of shields the same way: a shield
// with the number on it, standing on the top of the bubble.
View {
    id: root

    Widget {
        name: "itemTag"
        anchors.fill: parent

        Repeater {
            model: parent.count

            Widget {
                id: tag

                required property int index

                cell: index
                width: plate.width
                height: plate.height + 18
                x: (props.x ?? 0) * root.width - width / 2
                y: (props.y ?? 0) * root.height - height
                // The nearer over the farther.
                z: -(props.depth ?? 0)

                // Drawn once into a picture, which then only moves, turns and scales with the car.
                Item {
                    anchors.fill: parent
                    layer.enabled: true
                    layer.smooth: true

                    // The point toward the car, half hidden under the plate.
                    Rectangle {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
                        width: 26
                        height: 26
                        rotation: 45
                        color: "#1B2452"
                        border { width: Theme.outline; color: Theme.ink }
                    }
                    Plate {
                        id: plate

                        width: flag.width + caption.width + 58
                        height: 66
                        tone: "dark"
                        lip: 8
                    }
                    Icon {
                        id: flag

                        name: "sprFlag"
                        x: 18
                        anchors.verticalCenter: plate.verticalCenter
                        anchors.verticalCenterOffset: -4
                        width: 54
                        height: 36
                    }
                    Label {
                        id: caption

                        name: "txt"
                        x: flag.x + flag.width + 14
                        anchors.verticalCenter: plate.verticalCenter
                        anchors.verticalCenterOffset: -4
                        size: 36
                        body: true
                    }
                }
            }
        }
    }

    Widget {
        name: "objTextShield"
        width: 112
        height: 112
        x: (props.x ?? 0) * root.width - width / 2
        y: (props.y ?? 0) * root.height - height

        Item {
            anchors.fill: parent
            layer.enabled: true
            layer.smooth: true

            Icon { anchors.centerIn: parent; size: 112; source: "shield" }
            Label {
                name: "txtShield"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                size: 52
            }
        }
    }
}
