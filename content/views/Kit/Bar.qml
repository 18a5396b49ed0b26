import QtQuick
import Ribbon

// A slider's value as a leaning bar. Children lie over it.
Widget {
    id: root

    property string tone: "ad"
    // A paler stretch up to here, for what an upgrade would add.
    property real preview: 0
    // Cuts the bar into this many steps.
    property int segments: 1
    // Where the fill ends, for a marker.
    readonly property real fillX: Theme.outline + track.inner * value

    implicitWidth: 600
    implicitHeight: 44

    Rectangle {
        id: track

        readonly property real inner: width - 2 * Theme.outline

        anchors.fill: parent
        radius: height * 0.3
        color: Theme.night
        border { width: Theme.outline; color: Theme.ink }
        transform: Lean { height: root.height; amount: 2 * Theme.lean }

        Rectangle {
            anchors { fill: parent; margins: Theme.outline }
            radius: fill.radius
            color: Theme.alpha(Theme.edge, 0.28)
        }
        Rectangle {
            x: fill.x
            y: fill.y
            width: track.inner * Theme.clamp01(root.preview)
            height: fill.height
            radius: fill.radius
            color: Theme.green
        }
        Rectangle {
            id: fill
            x: Theme.outline
            y: Theme.outline
            width: track.inner * root.value
            height: root.height - 2 * Theme.outline
            radius: Math.max(0, track.radius - Theme.outline)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.tones[root.tone].top, 1.35) }
                GradientStop { position: 0.4; color: Theme.tones[root.tone].top }
                GradientStop { position: 1; color: Theme.tones[root.tone].bottom }
            }
        }
        Repeater {
            model: root.segments - 1

            Rectangle {
                required property int index
                x: Theme.outline + track.inner * (index + 1) / root.segments - width / 2
                y: 2
                width: Theme.outline
                height: root.height - 4
                antialiasing: true
                color: Theme.ink
            }
        }
    }
}
