import QtQuick
import Ribbon
import Kit

// A countdown to midnight, on its own dark chip.
Widget {
    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    Chip { id: chip; name: "txtTime"; icon: "timer"; size: 40; backed: true }
}
