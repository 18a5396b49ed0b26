import QtQuick

// The slab under every button and tag: outlined, glossy, with a darker lip below.
Item {
    id: root

    property string tone: "main"
    property bool leans: true
    property real radius: Math.min(Theme.radius, height * 0.24)
    property real lip: Math.min(14, height * 0.11)
    // How far the face has sunk into the lip, 0 to 1.
    property real sink: 0
    readonly property var colors: Theme.tones[tone]

    transform: Lean { height: root.height; amount: root.leans ? Theme.lean : 0 }

    Rectangle {
        anchors { fill: parent; topMargin: root.lip * root.sink }
        radius: root.radius
        color: root.colors.lip
        border { width: Theme.outline; color: Theme.ink }
    }
    Rectangle {
        x: Theme.outline
        y: Theme.outline + root.lip * root.sink
        width: root.width - 2 * Theme.outline
        height: root.height - 2 * Theme.outline - root.lip
        radius: root.radius - Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors.top }
            GradientStop { position: 1; color: root.colors.bottom }
        }

        Rectangle {
            x: 7
            y: 5
            width: parent.width - 14
            height: Math.min(70, parent.height * 0.44)
            radius: Math.max(0, parent.radius - 6)
            gradient: Gradient {
                GradientStop { position: 0; color: root.tone === "dark" ? "#26FFFFFF" : "#73FFFFFF" }
                GradientStop { position: 1; color: "#0DFFFFFF" }
            }
        }
    }
}
