import QtQuick
import Kit // for its Animator, which the one of QtQuick would hide

// Brings what is in it on stage as an animator enters, and off again as it leaves.
Item {
    id: root

    required property Animator animator
    // Where it slides in from, in units; with neither it pops up in place.
    property real fromX: 0
    property real fromY: 0
    // Its turn among its neighbours, from 0 for the first to 1 for the last.
    property real order: 0
    readonly property real shown: Theme.span(animator.shown, order * 0.45, 0.55 + order * 0.45)
    readonly property real eased: animator.leaving ? Theme.outCubic(shown) : Theme.outBack(shown)

    opacity: Theme.span(shown, 0, 0.4)
    scale: fromX === 0 && fromY === 0 ? Theme.mix(0.55, 1, eased) : 1
    transform: Translate { x: root.fromX * (1 - root.eased); y: root.fromY * (1 - root.eased) }
}
