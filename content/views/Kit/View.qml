import QtQuick
import Ribbon

// The root of every screen's view. It is at least 1080 wide and 1920 high, and grows one way to fill the window.
Widget {}
