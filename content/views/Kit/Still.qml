import QtQuick
import Ribbon

// What stays as it is, drawn once into a picture at the screen's own resolution and shown from it until anything in
// it changes: moving, fading or turning it as a whole costs no more than one picture.
Item {
    layer.enabled: true
    layer.smooth: true
    layer.textureSize: Qt.size(Math.ceil(width * Display.pixelScale), Math.ceil(height * Display.pixelScale))
}
