import QtQuick
import Ribbon

// A picture by its source: an icon, a flag, or one rendered from the models.
Widget {
    id: root

    property real size: 96
    // Fills the item and cuts off the rest, instead of fitting inside it.
    property bool crop: false
    // Pixels drawn for each pixel shown: more for what is enlarged, less for what is soft anyway.
    property real detail: 1

    implicitWidth: size
    implicitHeight: size

    Picture { anchors.fill: parent; source: root.source; crop: root.crop; detail: root.detail }
}
