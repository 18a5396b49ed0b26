import QtQuick
import Ribbon

// A list widget's cells in a grid that scrolls. The delegate is a Widget with `cell: index`.
Widget {
    id: root

    property alias delegate: cells.delegate
    property bool horizontal: false
    // Columns when it scrolls down, rows when it scrolls sideways.
    property int lanes: 1
    property real spacing: 20
    property real padding: 20
    readonly property alias flickable: flick
    readonly property int revealSerial: props.revealSerial ?? 0

    // Brings a cell as near to the middle as the ends of the list allow.
    function reveal(index: int, seconds: real) {
        grid.forceLayout()
        const item = cells.itemAt(index)
        if (!item) return
        const middle = horizontal ? item.x + item.width / 2 - width / 2 : item.y + item.height / 2 - height / 2
        const furthest = horizontal ? flick.contentWidth - width : flick.contentHeight - height
        flick.cancelFlick()
        glide.stop()
        glide.to = Math.max(0, Math.min(furthest, middle + (horizontal ? grid.x : grid.y)))
        glide.duration = seconds * 1000
        glide.start()
    }
    function revealAsked() { reveal(props.revealIndex, props.revealSeconds) }

    // Later, so that cells added in the same frame are there.
    onRevealSerialChanged: Qt.callLater(revealAsked)

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: root.horizontal ? grid.width + 2 * root.padding : width
        contentHeight: root.horizontal ? height : grid.height + 2 * root.padding
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        maximumFlickVelocity: 7000
        flickDeceleration: 3500
        onMovementStarted: glide.stop()

        Grid {
            id: grid
            x: root.horizontal ? root.padding : (flick.width - width) / 2
            y: root.horizontal ? (flick.height - height) / 2 : root.padding
            flow: root.horizontal ? Grid.TopToBottom : Grid.LeftToRight
            rows: root.horizontal ? root.lanes : -1
            columns: root.horizontal ? -1 : root.lanes
            spacing: root.spacing

            Repeater { id: cells; model: root.count }
        }
    }
    NumberAnimation { id: glide; target: flick; property: root.horizontal ? "contentX" : "contentY"; easing.type: Easing.OutCubic }
}
