import QtQuick
import Ribbon

// A CustomScollView. Its children are the pages, each as wide as the pager.
Widget {
    id: root

    default property alias pages: strip.data

    MouseArea {
        function report(kind: string) {
            const at = mapToItem(null, mouseX, mouseY)
            root.drag(kind, at.x, at.y)
        }

        anchors.fill: parent
        clip: true
        onPressed: report("begin")
        onPositionChanged: report("move")
        onReleased: report("end")
        onCanceled: report("end")

        Row { id: strip; x: -(root.props.scroll ?? 0); height: parent.height }
    }
    IconButton { name: "objPrevious"; anchors.verticalCenter: parent.verticalCenter; icon: "arrow_left"; size: 112 }
    IconButton {
        name: "objNext"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        icon: "arrow_right"
        size: 112
    }
    Widget {
        id: dots
        name: "imgPaper"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 12 }
        width: count * 40

        Repeater {
            model: dots.count

            Widget {
                id: dot
                required property int index
                cell: index
                x: index * 40 + 8

                Rectangle { width: 24; height: 24; radius: 12; color: dot.props.selected ? Theme.yellow : Theme.edge }
            }
        }
    }
}
