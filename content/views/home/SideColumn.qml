import QtQuick

// Home's buttons down one edge: a column from the top that closes up over a hidden button, and when it reaches its
// foot, a second column further in that begins lower, beneath the stage label.
Item {
    id: root

    // Units between two buttons, and across between two columns.
    property real spacing: 0
    // The width of a column, in units.
    property real columnWidth: 0
    // Where the first column begins, and where those further in begin.
    property real innerTop: 0
    // The first column stands at the right edge and the next ones to its left.
    property bool fromRight: false

    function place() {
        const items = children;
        let column = 0;
        let y = 0;
        for (let i = 0; i < items.length; ++i) {
            const item = items[i];
            if (!item || !item.visible || item.width <= 0 || item.height <= 0) continue;
            const top = column === 0 ? 0 : innerTop;
            if (y > top && y + item.height > height) {
                column += 1;
                y = innerTop;
            }
            const x = column * (columnWidth + spacing);
            item.x = fromRight ? width - x - item.width : x;
            item.y = y;
            y += item.height + spacing;
        }
    }

    // What the places depend on: each button's showing and size, and the room.
    readonly property var shape: {
        const parts = [width, height, innerTop, columnWidth, spacing];
        for (let i = 0; i < children.length; ++i) parts.push(children[i].visible, children[i].width, children[i].height);
        return parts;
    }
    onShapeChanged: place()
    Component.onCompleted: place()
}
