import QtQuick
import Ribbon
import Kit // for its Animator, which the one of QtQuick would hide

// Darkens what lies beneath a popup. Once the popup stands in place, what lies beneath is shown from a still picture
// of itself, shade and all, until the popup moves again.
Item {
    id: root

    required property Animator animator
    property real depth: 0.8

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: root.depth * Theme.span(root.animator.shown, 0, 0.5)
        visible: !still.standingIn
    }
    StillBackdrop {
        id: still
        anchors.fill: parent
        held: root.animator.shown >= 1 && !root.animator.leaving
    }
}
