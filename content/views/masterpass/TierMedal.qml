import QtQuick
import Kit

// The round medal of a tier: gold once reached, dark before. Its number and caption lie in it.
Item {
    property string tone: "main"

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        border { width: Theme.outline + 1; color: Theme.ink }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.tones[tone].top }
            GradientStop { position: 1; color: Theme.tones[tone].bottom }
        }
    }
    Rectangle {
        anchors { fill: parent; margins: parent.width * 0.085 }
        radius: width / 2
        color: "transparent"
        border { width: 5; color: Theme.alpha(Theme.white, tone === "dark" ? 0.2 : 0.5) }
    }
}
