import QtQuick
import Ribbon

// The view's side of an animator. Bind to `phase` and `progress`, or hand it to Reveal, Shade and PopupFrame.
Widget {
    readonly property bool entering: /^(appear|show)/i.test(phase)
    readonly property bool leaving: /^(disappear|disapear|hide)/i.test(phase)
    // 0 when out of sight and 1 when fully there, whichever way it is going.
    readonly property real shown: entering ? progress : leaving ? 1 - progress : 1

    name: "anim"

    // The progress of one state, and `otherwise` in every other.
    function during(state: string, otherwise: real): real { return phase === state ? progress : otherwise }
}
