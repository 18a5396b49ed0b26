import QtQuick
import Ribbon

// A UIStar or UIStarEffect: a row of stars. One that is being won slams into its socket.
Widget {
    id: root

    property real size: 64
    property real spacing: size * 0.04
    // Lifts and enlarges the middle of three, as over a podium.
    property bool arched: false

    implicitWidth: count * (size + spacing) - spacing
    implicitHeight: size

    Repeater {
        model: root.count

        Widget {
            id: star

            required property int index
            readonly property real won: phase === "EffectActive" ? progress : phase === "Active" ? 1 : 0
            readonly property real landed: Theme.span(won, 0.45, 1)

            cell: index
            x: index * (root.size + root.spacing)
            y: root.arched && index === 1 ? -root.size * 0.22 : 0
            width: root.size
            height: root.size
            rotation: root.arched ? (index - 1) * 14 : 0
            scale: root.arched ? (index === 1 ? 1.14 : 0.92) : 1

            Icon { anchors.fill: parent; source: "star_empty"; detail: 1.2 }
            Glow {
                anchors.centerIn: parent
                visible: star.landed > 0 && star.landed < 1
                tint: "gold"
                size: root.size * 2.6
                scale: 0.5 + star.landed
                opacity: 1 - star.landed
            }
            Icon {
                anchors.fill: parent
                source: "star"
                detail: 1.2
                opacity: Theme.span(star.won, 0, 0.2)
                scale: 1 + 2.2 * Theme.span(star.won, 0.45, 0) - 0.16 * Math.sin(Math.PI * star.landed)
                rotation: -50 * Theme.span(star.won, 0.45, 0)
            }
        }
    }
}
