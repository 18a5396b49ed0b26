import QtQuick

// The shop's sections one under another, in the order that the game gives each (`props.order`); hidden ones take no
// room.
Item {
    id: root

    property real spacing: 0

    function place() {
        const shown = [];
        for (let i = 0; i < children.length; ++i) {
            const item = children[i];
            if (item && item.visible && item.height > 0) shown.push(item);
        }
        shown.sort((a, b) => (a.props.order ?? 0) - (b.props.order ?? 0));
        let y = 0;
        for (const item of shown) {
            item.x = (width - item.width) / 2;
            item.y = y;
            y += item.height + spacing;
        }
        implicitHeight = Math.max(0, y - spacing);
    }

    readonly property var shape: {
        const parts = [width, spacing];
        for (let i = 0; i < children.length; ++i) parts.push(children[i].visible, children[i].height, children[i].props.order);
        return parts;
    }
    onShapeChanged: place()
    Component.onCompleted: place()
}
