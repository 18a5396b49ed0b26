import QtQuick

// Little stars that twinkle over an area.
Item {
    id: root

    property int count: 7
    property real time: 0

    NumberAnimation on time { from: 0; to: 1; duration: 2200; loops: Animation.Infinite; running: root.visible }

    Repeater {
        model: root.count

        Icon {
            required property int index
            // Irrational steps scatter the stars evenly, and the same way every time.
            x: root.width * ((0.13 + index * 0.618) % 1) - width / 2
            y: root.height * ((0.31 + index * 0.414) % 1) - height / 2
            size: 44 + 16 * (index % 3)
            source: "fx/sparkle"
            scale: Math.max(0, Math.sin(2 * Math.PI * (root.time + index * 0.37)))
        }
    }
}
