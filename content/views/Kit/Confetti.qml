import QtQuick

// Paper that rains over an area for as long as it is shown.
Item {
    id: root

    property int count: 36
    property real time: 0
    readonly property var colors: [Theme.yellow, Theme.cyan, Theme.magenta, Theme.green, Theme.orange, Theme.white]

    NumberAnimation on time { from: 0; to: 1; duration: 9000; loops: Animation.Infinite; running: root.visible }

    Repeater {
        model: root.count

        Rectangle {
            required property int index
            readonly property real fall: (root.time * (2 + index % 3) + index * 0.414) % 1

            x: root.width * (index * 0.618 % 1) + 40 * Math.sin(fall * 9 + index)
            y: root.height * fall - 30
            width: 22
            height: 6 + 30 * Math.abs(Math.sin(fall * 16 + index))
            rotation: fall * 540 + index * 40
            opacity: Theme.span(fall, 1, 0.8)
            antialiasing: true
            color: root.colors[index % 6]
        }
    }
}
