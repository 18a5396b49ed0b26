import QtQuick
import Ribbon
import Kit

View {
    id: root

    readonly property real horizon: height * 0.5

    layer.enabled: opacity < 1

    Rectangle {
        width: parent.width
        height: root.horizon + 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.navy }
            GradientStop { position: 0.55; color: "#4A2A9E" }
            GradientStop { position: 0.85; color: "#E0489A" }
            GradientStop { position: 1; color: "#FF9A5A" }
        }

        Sparkles { width: parent.width; height: parent.height * 0.5; count: 9; opacity: 0.7 }
    }
    Rectangle { y: root.horizon; width: parent.width; height: parent.height - y; color: Theme.night }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: root.horizon - 480; width: 1440; height: 1600; source: "fx/sunset_road" }

    Pulse {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.horizon - 420 - height) / 2 + 40
        width: mark.width
        height: mark.height
        amount: 0.02
        period: 2400

        Wordmark { id: mark }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 560
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0) }
            GradientStop { position: 0.5; color: Theme.alpha(Theme.night, 0.85) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    SafeArea {
        narrow: true

        Label {
            name: "txtNotiLoading"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: 30 }
            width: 900
            height: 120
            body: true
            wrap: true
            size: 44
        }
        Bar {
            id: bar
            name: "sliderCustom"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 170 }
            width: 860
            height: 60
            tone: "main"

            // Turned to lie along the bar, its flame trailing behind.
            Icon { x: bar.fillX - width / 2; anchors.verticalCenter: parent.verticalCenter; size: 124; rotation: 14; source: "nitro" }
        }
        Label {
            name: "txtLoading"
            anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 26 }
            size: 46
        }
    }
}
