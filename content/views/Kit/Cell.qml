import QtQuick

// The card behind one item of a list or one reward: lit from its middle, and ringed in yellow when selected.
Item {
    id: root

    property string tone: "plain"
    property bool selected: false
    // The height of the dark strip across its foot, for a name or a price.
    property real footer: 0
    readonly property var colors: Theme.tones[tone]

    implicitWidth: 240
    implicitHeight: 280

    Rectangle {
        anchors { fill: parent; margins: -9 }
        visible: root.selected
        radius: Theme.radius + 9
        color: Theme.yellow
        border { width: 3; color: Theme.ink }
    }
    Panel {
        anchors.fill: parent
        radius: Theme.radius
        topColor: root.colors.lip
        bottomColor: root.colors.bottom
        edgeColor: Theme.alpha(root.colors.top, 0.85)
    }
    Glow {
        anchors { centerIn: parent; verticalCenterOffset: -root.footer / 2 }
        size: Math.min(root.width, root.height - root.footer)
        opacity: root.tone === "dark" ? 0.18 : 0.5
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 9 }
        visible: root.footer > 0
        height: root.footer
        radius: Theme.radius - 9
        color: Theme.alpha(Theme.night, 0.62)
    }
}
