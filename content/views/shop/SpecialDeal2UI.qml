import QtQuick

// The second special deal's popup.
DealPopup {
    dealTitle: "SPECIAL DEAL"
    tint: "gold"
}
