import QtQuick
import Kit

View {
    Panel {
        anchors.centerIn: parent
        width: 860
        height: 190

        Row {
            anchors.centerIn: parent
            spacing: 28

            Icon { source: "platform/billboard"; size: 124 }
            Label { anchors.verticalCenter: parent.verticalCenter; text: "No ad available"; size: 66 }
        }
    }
}
