import QtQuick
import Ribbon
import Kit

// Every piece of the kit on one page, for the gallery.
View {
    Backdrop {}

    Column {
        anchors.centerIn: parent
        spacing: 30

        Title { anchors.horizontalCenter: parent.horizontalCenter; text: "THE KIT" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30

            Button { width: 560; height: 170; label: "RACE"; icon: "flag_finish"; beckons: true }
            IconButton { size: 170; icon: "garage"; label: "GARAGE"; Badge {} }
            IconButton { size: 170; icon: "shop"; label: "SHOP"; tone: "violet" }
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 22

            Button { width: 310; tone: "buy"; icon: "cash"; label: "2500" }
            Button { width: 310; tone: "ad"; icon: "ad"; label: "FREE" }
            Button { width: 310; tone: "premium"; icon: "crown"; label: "VIP" }
            Button { width: 310; tone: "plain"; label: "LATER" }
            Button { width: 310; tone: "danger"; icon: "home"; label: "QUIT" }
            Button { width: 310; tone: "off"; icon: "lock"; label: "LV 10" }
        }
        Panel {
            width: 1000
            height: 392

            Label { x: 44; y: 30; text: "NEW RECORD!"; size: 72; golden: true }
            CloseButton { x: 910; y: -26 }
            Label {
                x: 44
                y: 128
                width: 900
                align: Text.AlignLeft
                body: true
                size: 40
                text: "Body text, <color=#FFD800>coloured</color> and <size=54>sized</size> by tags."
            }
            Bar { x: 44; y: 216; width: 560; value: 0.6; preview: 0.75 }
            Bar { x: 44; y: 296; width: 560; height: 56; tone: "main"; value: 0.6; segments: 5 }
            Toggle { x: 700; y: 146; value: 1 }
            Toggle { x: 700; y: 264; value: 0 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 22

            Repeater {
                model: [["cash", "12500"], ["nitro", "8"], ["shield", "3"], ["energy", "5/5"]]

                Chip {
                    required property var modelData
                    icon: modelData[0]
                    text: modelData[1]
                    backed: true
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 26

            Repeater {
                model: [["plain", "cash_pile", "500"], ["ad", "nitro", "x3"], ["violet", "piston", "x2"], ["main", "chest_gold", "x1"]]

                Cell {
                    required property var modelData
                    width: 228
                    height: 270
                    tone: modelData[0]
                    selected: tone === "ad"
                    footer: 64

                    Icon { x: 34; y: 22; size: 160; source: modelData[1] }
                    Label { y: 197; width: parent.width; height: 64; text: modelData[2]; size: 44 }
                }
            }
        }
        Item {
            width: 1000
            height: 190

            Rays { anchors.centerIn: prize; size: 380 }
            Icon { id: prize; x: 60; size: 180; source: "trophy"; Sparkles { anchors.fill: parent; count: 4 } }
            Chip { x: 330; y: 10; icon: "exp_car"; text: "340"; backed: true; color: Theme.pale }
            Chip { x: 330; y: 104; icon: "timer"; text: "23:59:07"; size: 38; backed: true; color: Theme.cyan }
            Tag { x: 680; y: 14; text: "BEST VALUE" }
            Tag { x: 680; y: 108; text: "NEW"; tone: "buy" }
            Tag { x: 820; y: 108; text: "x2"; tone: "premium" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2

            Tab { icon: "car"; label: "CARS" }
            Tab { icon: "upgrade"; label: "UPGRADE"; selected: true }
            Tab { icon: "skin"; label: "SKINS" }
            Tab { icon: "wheel"; label: "WHEELS" }
            Tab { icon: "neon"; label: "NEON" }
        }
    }
}
