import QtQuick

// A navy board with a light inner edge.
Rectangle {
    id: root

    property color topColor: Theme.navyLight
    property color bottomColor: Theme.navy
    property color edgeColor: Theme.edge

    radius: 40
    border { width: Theme.outline; color: Theme.ink }
    gradient: Gradient {
        GradientStop { position: 0; color: root.topColor }
        GradientStop { position: 1; color: root.bottomColor }
    }

    Rectangle {
        anchors { fill: parent; margins: Theme.outline }
        radius: root.radius - Theme.outline
        color: "transparent"
        border { width: 4; color: root.edgeColor }
    }
}
