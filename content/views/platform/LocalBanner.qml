import QtQuick
import Ribbon
import Kit

View {
    // The banner is solid, so the world is not drawn under it.
    WorldCover { anchors.bottom: parent.bottom; width: parent.width; height: Display.bottomInset; color: Theme.night }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Display.bottomInset
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.navyLight }
            GradientStop { position: 1; color: Theme.night }
        }

        Rectangle { width: parent.width; height: Theme.outline; color: Theme.ink }
        Rectangle { y: Theme.outline; width: parent.width; height: 3; color: Theme.edge }
        Row {
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            spacing: 28

            Icon { source: "platform/billboard"; size: 104 }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Label { text: "Banner ad"; size: 42 }
                Label { name: "txtSource"; size: 32; body: true; color: Theme.pale }
            }
            Tag { anchors.verticalCenter: parent.verticalCenter; text: "AD"; tone: "main"; size: 30 }
        }
    }
}
