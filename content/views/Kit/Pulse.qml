import QtQuick

// Makes what is in it breathe, or float up and down.
Item {
    id: root

    property bool running: true
    property real amount: 0.04
    // Units of rise and fall.
    property real bob: 0
    property int period: 1200
    property real angle: 0
    readonly property real wave: running ? (1 - Math.cos(angle)) / 2 : 0

    scale: 1 + amount * wave
    transform: Translate { y: -root.bob * root.wave }

    NumberAnimation on angle {
        from: 0
        to: 2 * Math.PI
        duration: root.period
        loops: Animation.Infinite
        running: root.running && root.visible
    }
}
