import QtQuick
import Ribbon
import Kit

// A UIMapTrack: six stages along a winding road, the last the boss. Roads that are not open yet are a faint trail.
Widget {
    id: root

    // Where each stage stands, as shares of the track's size.
    readonly property var spots: [[0.08, 0.76], [0.26, 0.36], [0.44, 0.72], [0.62, 0.32], [0.78, 0.68], [0.9, 0.26]]
    readonly property real appearing: anim.phase === "Appear" ? anim.progress : anim.phase === "Disappear" ? 1 - anim.progress : 1
    // Themed by the map it shows.
    readonly property var tints: ({
        City_Building: "#19D3FF", Green_Track: "#35D461", Egypt_Track: "#FFB347",
        Halloween_Track: "#FF7A1A", Snow_Track: "#BFE9FF", Neon_Track: "#FF3DA5"
    })
    readonly property color tint: tints[props.mapType] ?? Theme.cyan

    function spot(i: int): point { return Qt.point(spots[i][0] * width, spots[i][1] * height) }

    // The map's name moves to the right-hand end of its tab when the card of the next race rises over the left-hand end.
    readonly property bool nameOnRight: {
        for (let i = 0; i < stages.count; ++i) {
            const node = stages.itemAt(i)
            if (node && node.showsCard && node.cardTop < 0 && node.cardLeft < 10 + mapName.width) return true
        }
        return false
    }

    opacity: Theme.clamp01(appearing * 1.4)
    scale: Theme.mix(0.85, 1, Theme.outBack(appearing))

    Animator { id: anim; name: "animator" }

    // The board that the track is laid on, tinted by its map, with the map's name on a tab at its top.
    Panel {
        anchors { fill: parent; margins: -30; topMargin: -70; bottomMargin: -40 }
        radius: 56
        topColor: Theme.alpha(Theme.navyLight, 0.92)
        bottomColor: Theme.alpha(Theme.navy, 0.95)
        edgeColor: Theme.alpha(root.tint, 0.7)
    }
    Rectangle {
        anchors { fill: parent; margins: -6; topMargin: -46; bottomMargin: -16 }
        radius: 40
        color: Theme.alpha(Theme.night, 0.35)
    }
    Tag {
        id: mapName
        name: "txtMapName"
        x: root.nameOnRight ? root.width - width - 10 : 10
        anchors { verticalCenter: parent.top; verticalCenterOffset: -70 }
        tone: "dark"
        size: 36
    }

    // The trail under every stretch of road, open or not.
    Repeater {
        model: 5

        Item {
            required property int index
            readonly property point a: root.spot(index)
            readonly property point b: root.spot(index + 1)
            x: a.x
            y: a.y
            width: Math.hypot(b.x - a.x, b.y - a.y)
            height: 0
            rotation: Math.atan2(b.y - a.y, b.x - a.x) * 180 / Math.PI
            transformOrigin: Item.TopLeft

            Row {
                y: -7
                spacing: 22
                Repeater {
                    model: Math.floor(parent.parent.width / 44)
                    Rectangle { width: 22; height: 14; radius: 7; color: Theme.alpha(Theme.white, 0.35) }
                }
            }
        }
    }
    Widget {
        name: "listImgRoad"
        anchors.fill: parent

        Repeater {
            model: 5

            Widget {
                id: road
                required property int index
                readonly property point a: root.spot(index)
                readonly property point b: root.spot(index + 1)
                cell: index
                x: a.x
                y: a.y
                width: Math.hypot(b.x - a.x, b.y - a.y)
                height: 0
                rotation: Math.atan2(b.y - a.y, b.x - a.x) * 180 / Math.PI
                transformOrigin: Item.TopLeft

                Rectangle {
                    y: -30
                    width: parent.width
                    height: 60
                    radius: 30
                    color: "#2B3352"
                    border { width: Theme.outline; color: Theme.ink }

                    Row {
                        anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
                        spacing: 22
                        Repeater {
                            model: Math.max(0, Math.floor((road.width - 60) / 56))
                            Rectangle { width: 34; height: 10; radius: 5; color: root.tint }
                        }
                    }
                }
            }
        }
    }

    Widget {
        name: "listStateMap"
        anchors.fill: parent

        Repeater {
            id: stages
            model: 6

            StageNode {
                required property int index
                cell: index
                boss: index === 5
                tint: root.tint
                trackWidth: root.width
                interactive: root.props.interactive !== false
                x: root.spot(index).x - width / 2
                y: root.spot(index).y - height / 2
            }
        }
    }
}
