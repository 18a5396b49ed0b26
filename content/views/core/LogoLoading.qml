import QtQuick
import Ribbon
import Kit

View {
    Backdrop { topColor: Theme.navyLight }

    Widget {
        id: logo
        name: "imgLogo"
        anchors.centerIn: parent
        width: 900
        height: 1000
        scale: Theme.mix(0.9, 1, Theme.outCubic(opacity))

        Glow { anchors.centerIn: emblem; size: 900; tint: "cyan"; opacity: 0.4 }
        Icon { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; size: 520; source: logo.source }
        Wordmark { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 } }
    }
}
