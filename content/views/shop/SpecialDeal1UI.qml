import QtQuick

// The first special deal's popup.
DealPopup {
    dealTitle: "SPECIAL DEAL"
    tint: "magenta"
}
