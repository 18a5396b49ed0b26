import QtQuick
import Ribbon
import Kit

// The game's name as it stands on the logo and loading screens.
Item {
    implicitWidth: 860
    implicitHeight: 400
    rotation: -5

    Repeater {
        model: [[-30, 78, 150, Theme.cyan], [10, 122, 100, Theme.white], [-60, 166, 160, Theme.magenta]]

        Rectangle {
            required property var modelData
            x: modelData[0]
            y: modelData[1]
            width: modelData[2]
            height: 20
            radius: 10
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: modelData[3] }
            }
        }
    }
    Plate { x: 70; y: 222; width: 740; height: 176; tone: "premium" }
    Label { x: 70; y: 216; width: 740; height: 176; text: "RIBBON"; size: 160; outline: 11 }
    Label { x: 60; y: 0; width: 800; height: 250; text: "NITRO"; size: 236; outline: 16; golden: true }
}
