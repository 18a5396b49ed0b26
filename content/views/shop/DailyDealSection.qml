import QtQuick
import Ribbon
import Kit

// The daily deal: three bundles for an ad each and, once they are taken, a free fourth, with pips that count them.
Widget {
    id: root

    // Set by the page as it comes in: 0 before this section is there, 1 once it is.
    property real entered: 1

    width: 1000
    opacity: entered
    transform: Translate { y: 260 * (1 - root.entered) }
    height: 980

    Panel { anchors { fill: parent; topMargin: 52 } radius: 48; topColor: "#1F5FA8"; bottomColor: Theme.navy }
    Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 } size: 1100; tint: "cyan"; opacity: 0.35 }
    Title { anchors.horizontalCenter: parent.horizontalCenter; text: "DAILY DEAL"; tone: "ad"; size: 60 }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        spacing: 18

        Label { name: "txtHint"; anchors.verticalCenter: parent.verticalCenter; size: 34; color: Theme.pale; body: true }
    }
    // Pips that fill as the ad bundles are taken.
    Widget {
        name: "objCount"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 208 }
        width: pips.width
        height: 36

        Row {
            id: pips
            spacing: 14
            Repeater {
                model: 3
                Item {
                    required property int index
                    width: 90
                    height: 36
                    Rectangle { anchors.fill: parent; radius: 18; color: Theme.ink; border { width: 4; color: Theme.edge } }
                    Widget {
                        cell: index
                        anchors { fill: parent; margins: 6 }
                        Rectangle { anchors.fill: parent; radius: 12; color: Theme.cyan }
                    }
                }
            }
        }
    }

    Widget {
        id: bundles
        name: "bundles"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 268 }
        width: 940
        height: 690

        Grid {
            columns: 2
            spacing: 24

            Repeater {
                model: bundles.count

                Widget {
                    id: bundle
                    required property int index
                    readonly property bool free: index === 3
                    cell: index
                    width: 458
                    height: 333

                    Cell { anchors.fill: parent; tone: bundle.free ? "main" : "ad"; footer: 130 }
                    // The goods, which bounce while they wait.
                    Widget {
                        id: picture
                        name: "animItem"
                        readonly property bool running: props.run ?? true
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
                        width: 420
                        height: 170

                        property real t: 0
                        SequentialAnimation on t {
                            running: picture.running && picture.visible
                            loops: Animation.Infinite
                            PauseAnimation { duration: 120 * (bundle.index + 1) }
                            NumberAnimation { from: 0; to: 1; duration: 900; easing.type: Easing.InOutSine }
                            NumberAnimation { from: 1; to: 0; duration: 900; easing.type: Easing.InOutSine }
                        }

                        Widget {
                            name: "items"
                            id: goods
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -14 * picture.t
                            width: goodsRow.width
                            height: goodsRow.height
                            opacity: picture.running ? 1 : 0.45

                            Row {
                                id: goodsRow
                                spacing: 10
                                Repeater {
                                    model: goods.count
                                    Widget {
                                        required property int index
                                        cell: index
                                        width: 190
                                        height: 170
                                        Glow { anchors.centerIn: parent; size: 220; tint: bundle.free ? "gold" : "cyan"; opacity: 0.6 }
                                        Icon { name: "imgIcon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } size: 120 }
                                        Label { name: "txtAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } size: 44; golden: true }
                                    }
                                }
                            }
                        }
                    }
                    Button {
                        name: "btnCollect"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                        width: 330
                        height: 112
                        tone: "ad"
                        icon: "ad"
                        label: "FREE"
                        size: 46
                    }
                    Button {
                        name: "btnClaimActive"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                        width: 330
                        height: 112
                        tone: "main"
                        icon: "gift"
                        label: "CLAIM"
                        size: 46
                        beckons: true
                    }
                    Button {
                        name: "btnClaimDisable"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                        width: 330
                        height: 112
                        tone: "off"
                        icon: "lock"
                        label: "LOCKED"
                        size: 46
                    }
                    Widget {
                        name: "objCollected"
                        anchors.fill: parent

                        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.alpha(Theme.night, 0.45) }
                        Icon { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } source: "check"; size: 120 }
                        Tag { anchors { right: parent.right; rightMargin: -12; top: parent.top; topMargin: -14 } text: "TAKEN"; tone: "buy" }
                    }
                }
            }
        }
    }
}
