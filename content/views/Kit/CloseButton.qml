import QtQuick

IconButton {
    icon: "close"
    tone: "danger"
    size: 112
    iconScale: 0.52
}
