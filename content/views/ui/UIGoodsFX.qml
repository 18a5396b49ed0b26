import QtQuick
import Ribbon
import Kit

// Goods on their way: each icon waits at where it was won, grows, and flies in an arc to the counter that takes it.
View {
    id: root

    function centreOf(item, fallback) {
        if (!item) return fallback
        return item.mapToItem(root, item.width / 2, item.height / 2)
    }

    Widget {
        id: icons
        name: "contentFx"
        anchors.fill: parent

        Repeater {
            model: icons.count

            Widget {
                id: icon

                required property int index
                readonly property real flight: props.flight ?? 0
                readonly property point start: {
                    flight
                    const at = root.centreOf(props.from ?? null, Qt.point(root.width / 2, root.height / 2))
                    return Qt.point(at.x + (props.jitterX ?? 0), at.y + (props.jitterY ?? 0))
                }
                readonly property point end: {
                    flight
                    return root.centreOf(props.to ?? null, start)
                }

                cell: index
                width: 96
                height: 96
                // A little sideways bow, so that a handful of icons fan out on the way.
                x: Theme.mix(start.x, end.x, flight) - width / 2 + Math.sin(Math.PI * Theme.clamp01(flight)) * (index % 2 ? 60 : -60)
                y: Theme.mix(start.y, end.y, flight) - height / 2 - Math.sin(Math.PI * Theme.clamp01(flight)) * 90

                Icon { name: "image"; anchors.fill: parent; detail: 0.8 }
            }
        }
    }
}
