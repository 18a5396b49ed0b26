import QtQuick
import Ribbon

// The part of a view that is clear of the notch and the banner.
Item {
    // Keeps to the middle 1080 units on a wide screen.
    property bool narrow: false
    property bool belowTopBar: false

    x: (parent.width - width) / 2
    y: Display.topInset + (belowTopBar ? Theme.topBarHeight : 0)
    width: narrow ? 1080 : parent.width
    height: parent.height - y - Display.bottomInset
}
