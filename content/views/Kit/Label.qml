import QtQuick
import Ribbon

// Outlined text. It shrinks to fit a width that is given, or wraps to it.
Widget {
    id: root

    property real size: 48
    property color color: Theme.white
    // Yellow into orange, for titles and prizes.
    property bool golden: false
    // The upright face, for sentences.
    property bool body: false
    property bool wrap: false
    property int align: Text.AlignHCenter
    property real outline: body ? Math.max(2.5, size * 0.06) : Math.max(3.5, size * 0.085)

    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight

    OutlinedText {
        id: glyphs
        anchors.fill: parent
        text: root.text
        plain: root.plain
        size: root.size
        face: root.body ? OutlinedText.Body : OutlinedText.Title
        color: root.golden ? "#FFF36B" : root.color
        gradientColor: root.golden ? "#FF9D0A" : root.color
        outline: root.outline
        outlineColor: Theme.ink
        shadow: root.body ? 0 : root.size * 0.06
        horizontalAlignment: root.align
        wrap: root.wrap
    }
}
