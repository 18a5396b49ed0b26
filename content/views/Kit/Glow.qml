import QtQuick

// A soft pool of light.
Icon {
    // white, gold, cyan, magenta or dark
    property string tint: "white"

    size: 400
    source: "fx/glow_" + tint
    detail: 0.5
}
