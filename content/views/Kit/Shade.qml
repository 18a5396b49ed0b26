import QtQuick
import Ribbon
import Kit // for its Animator, which the one of QtQuick would hide

// Darkens what lies beneath a popup. Once the popup stands in place, what lies beneath is shown from a still picture
// of itself, shade and all, until the popup moves again.
Rectangle {
    id: root

    required property Animator animator
    property real depth: 0.8

    anchors.fill: parent
    color: Theme.night
    opacity: depth * Theme.span(animator.shown, 0, 0.5)

    StillBackdrop {
        anchors.fill: parent
        held: root.animator.shown >= 1 && !root.animator.leaving
    }
}
