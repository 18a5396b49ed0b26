import QtQuick
import Kit

// Dims the game and takes its input from the request for a full-screen ad until the ad has gone.
View {
    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.5) }
}
