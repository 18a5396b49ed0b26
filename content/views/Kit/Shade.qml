import QtQuick
import Kit // for its Animator, which the one of QtQuick would hide

// Darkens what lies beneath a popup.
Rectangle {
    required property Animator animator
    property real depth: 0.8

    anchors.fill: parent
    color: Theme.night
    opacity: depth * Theme.span(animator.shown, 0, 0.5)
}
