import QtQuick
import Ribbon

// What stays as it is, drawn once into a picture at the screen's own resolution and shown from it until anything in
// it changes: moving, fading or turning it as a whole costs no more than one picture.
Item {
    // While what is inside moves, the picture would be drawn anew every frame and then drawn again: it is better
    // left out, and the pieces drawn as they are.
    property bool moving: false

    layer.enabled: !moving
    layer.smooth: true
    layer.textureSize: Qt.size(Math.ceil(width * Display.pixelScale), Math.ceil(height * Display.pixelScale))
}
