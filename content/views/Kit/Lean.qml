import QtQuick

// The forward slant of plates and bars, about the middle of an item of this height.
Matrix4x4 {
    required property real height
    property real amount: Theme.lean

    matrix: Qt.matrix4x4(1, -amount, 0, amount * height / 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
}
