import QtQuick
import Ribbon
import Kit

// One reward of a tier: a lit card, magenta on the premium track, dark while the tier is out of reach. A reward that
// waits glows and offers its claim; a claimed one is ticked off.
Widget {
    id: root

    property bool premium: false
    readonly property bool reachable: props.reachable === true

    width: 380
    height: 290

    Cell {
        anchors.fill: parent
        tone: !root.reachable ? "dark" : root.premium ? "premium" : "plain"
        selected: root.props.selected === true
    }
    Widget {
        name: "parActive"
        anchors.fill: parent

        Pulse {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -20 }
            width: 320
            height: 220
            amount: 0.08

            Glow { anchors.centerIn: parent; tint: "gold"; size: 320 }
        }
    }
    Icon {
        name: "rectIcon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 }
        width: 210
        height: 132
        opacity: root.reachable ? 1 : 0.6
    }
    Label {
        name: "txtCount"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 148 }
        width: 340
        size: 46
        golden: root.reachable
    }
    Widget {
        name: "objCompleted"
        anchors.fill: parent

        Rectangle { anchors { fill: parent; margins: 6 } radius: Theme.radius; color: Theme.alpha(Theme.night, 0.55) }
        Icon { anchors.centerIn: parent; source: "check"; size: 150 }
    }
    Button {
        name: "btnClaim"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -36 }
        width: 250
        height: 112
        tone: "buy"
        label: "CLAIM"
        size: 44
        beckons: true
    }
}
