import QtQuick

// The solid ground of a full page: a deep gradient crossed by speed stripes.
Rectangle {
    id: root

    property color topColor: "#2B3FA8"
    property color bottomColor: Theme.night

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: root.topColor }
        GradientStop { position: 1; color: root.bottomColor }
    }

    Repeater {
        model: [[0.02, 150], [0.2, 36], [0.66, 210], [0.9, 50]]

        Rectangle {
            required property var modelData
            x: root.width * modelData[0]
            width: modelData[1]
            height: root.height
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: "#16FFFFFF" }
                GradientStop { position: 1; color: "#00FFFFFF" }
            }
            transform: Lean { height: root.height; amount: 2 * Theme.lean }
        }
    }
}
