pragma Singleton
import QtQuick

// The colours, measures and eases of every view. Lengths are units of a 1080 x 1920 screen.
QtObject {
    readonly property color ink: "#10142E"
    readonly property color night: "#0B0F24"
    readonly property color navy: "#141B3A"
    readonly property color navyLight: "#232E63"
    readonly property color edge: "#4C5FB8"
    readonly property color white: "#FFFFFF"
    readonly property color pale: "#B9C7FF"
    readonly property color yellow: "#FFD800"
    readonly property color orange: "#FF8A00"
    readonly property color green: "#35D461"
    readonly property color cyan: "#19D3FF"
    readonly property color magenta: "#FF3DA5"
    readonly property color red: "#FF3B45"

    // What a plate is for decides its colours: main is the one main action of a screen, ad is also nitro's.
    readonly property var tones: ({
        main:    { top: "#FFE53B", bottom: "#FF8A00", lip: "#B34E00" },
        buy:     { top: "#6CF07A", bottom: "#1DB44C", lip: "#0C7231" },
        ad:      { top: "#62E8FF", bottom: "#0C9DF0", lip: "#0A5CA8" },
        premium: { top: "#FF78C4", bottom: "#E01A8C", lip: "#8C0E5C" },
        danger:  { top: "#FF7468", bottom: "#E8243A", lip: "#911226" },
        plain:   { top: "#6483F5", bottom: "#3A4DC4", lip: "#212B7A" },
        violet:  { top: "#A77BFF", bottom: "#6636D9", lip: "#3B1D8A" },
        dark:    { top: "#303E85", bottom: "#1B2452", lip: "#11173A" },
        off:     { top: "#8E97B5", bottom: "#5D6685", lip: "#3A4058" }
    })

    readonly property real margin: 36
    readonly property real radius: 28
    readonly property real outline: 5
    readonly property real topBarHeight: 140
    // Eight degrees, as a shear.
    readonly property real lean: 0.14

    function clamp01(t: real): real { return Math.max(0, Math.min(1, t)) }
    function mix(from: real, to: real, t: real): real { return from + (to - from) * t }
    // The progress of one stretch of a longer animation.
    function span(t: real, from: real, to: real): real { return clamp01((t - from) / (to - from)) }
    function outCubic(t: real): real { return 1 - Math.pow(1 - t, 3) }
    function outBack(t: real): real { return 1 + 2.70158 * Math.pow(t - 1, 3) + 1.70158 * Math.pow(t - 1, 2) }
    function alpha(base, opacity: real): color { return Qt.alpha(base, opacity) }
}
