import QtQuick
import Ribbon
import Kit // for its Animator, which the one of QtQuick would hide

// An ImmersiveMainGame: a native ad that slides in from the side and out again.
Widget {
    id: root

    // Where it waits, in units from its place.
    property real fromX: -1080

    implicitWidth: ad.implicitWidth
    implicitHeight: ad.implicitHeight

    Animator { id: slide; name: "animator" }
    NativeAd {
        id: ad
        name: "nativeAd"
        x: root.fromX * (slide.phase === "Idle" ? 1 : 1 - Theme.outCubic(slide.shown))
        width: root.width
        height: root.height
    }
}
