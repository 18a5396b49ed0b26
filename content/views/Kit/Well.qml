import QtQuick

// A dark recess in a panel, to hold a list, a picture or a number.
Rectangle {
    radius: Math.min(Theme.radius, height / 2)
    color: Theme.alpha(Theme.night, 0.72)
    border { width: 3; color: Theme.alpha(Theme.edge, 0.35) }
}
