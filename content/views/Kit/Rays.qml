import QtQuick

// The turning sunburst behind a prize.
Icon {
    id: root

    // white or gold
    property string tint: "gold"

    size: 900
    source: "fx/rays_" + tint

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.visible }
}
