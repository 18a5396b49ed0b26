import QtQuick
import Ribbon
import Kit

// A feature's first showing: the screen darkens around its button, which glows and takes the tap, and a bubble beside
// it tells what it is. The quests and the pass can be left for later.
View {
    id: root

    // Where the feature's button stands, in this view's units.
    readonly property rect hole: {
        anim.progress
        const item = props.target ?? null
        if (!item) return Qt.rect(width / 2 - 80, height / 2 - 80, 160, 160)
        const at = item.mapToItem(root, 0, 0)
        return Qt.rect(at.x - 18, at.y - 18, item.width + 36, item.height + 36)
    }
    // The bubble goes to the side of the button with the more room.
    readonly property bool bubbleRight: hole.x + hole.width / 2 < width / 2
    readonly property bool bubbleBelow: hole.y + hole.height / 2 < height * 0.55

    Animator { id: anim }

    // The dark around the hole
    Item {
        anchors.fill: parent
        opacity: 0.8 * anim.shown

        Rectangle { x: 0; y: 0; width: parent.width; height: root.hole.y; color: Theme.night }
        Rectangle { x: 0; y: root.hole.y + root.hole.height; width: parent.width; height: parent.height - y; color: Theme.night }
        Rectangle { x: 0; y: root.hole.y; width: root.hole.x; height: root.hole.height; color: Theme.night }
        Rectangle { x: root.hole.x + root.hole.width; y: root.hole.y; width: parent.width - x; height: root.hole.height; color: Theme.night }
    }

    // The ring round the button, breathing
    Pulse {
        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
        amount: 0.06
        opacity: anim.shown

        Glow { anchors.centerIn: parent; size: parent.width * 2; tint: "gold"; opacity: 0.55 }
        Tag {
            x: (root.bubbleRight ? parent.width : 0) - width / 2
            anchors.verticalCenter: parent.top
            text: "TAP!"
            tone: "main"
            size: 34
            rotation: 12
        }
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: "transparent"
            border { width: 10; color: Theme.yellow }
        }
    }

    // A finger pointing at it
    Icon {
        source: "arrow_up"
        size: 130
        rotation: root.bubbleBelow ? 0 : 180
        x: root.hole.x + root.hole.width / 2 - width / 2
        y: root.bubbleBelow ? root.hole.y + root.hole.height + 4 + bob : root.hole.y - height - 4 - bob
        opacity: anim.shown
        property real bob: 0
        SequentialAnimation on bob {
            loops: Animation.Infinite
            running: root.visible
            NumberAnimation { from: 0; to: 26; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { from: 26; to: 0; duration: 420; easing.type: Easing.InQuad }
        }
    }

    // The bubble, beside the finger
    component Bubble: Item {
        id: bubble
        default property alias content: inside.data
        property string heading: ""
        property string text: ""
        property string icon: ""
        property real bubbleHeight: 420

        width: 760
        height: bubbleHeight
        x: Math.max(40, Math.min(root.width - width - 40, root.hole.x + root.hole.width / 2 - width / 2))
        y: root.bubbleBelow ? root.hole.y + root.hole.height + 150 : root.hole.y - height - 150
        scale: Theme.outBack(anim.shown)

        Panel { anchors.fill: parent; radius: 48 }
        // On the side away from the finger
        Icon { x: root.bubbleRight ? bubble.width - 110 : -40; y: -50; source: bubble.icon; size: 150; rotation: root.bubbleRight ? 12 : -12 }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 }
            spacing: 14
            Label { width: bubble.width - 60; text: bubble.heading; size: 56; golden: true }
            Label { width: bubble.width - 60; text: bubble.text; body: true; wrap: true; size: 38; color: Theme.pale }
        }
        Item { id: inside; anchors.fill: parent }
    }

    // The missions: the button itself leads in.
    Bubble {
        visible: mission.visible
        heading: "SPECIAL MODES!"
        icon: "mission"
        text: "A kart race and a tank run, each once a day, with chests of cash, cards and a rare car."
        bubbleHeight: 330
    }
    TapArea {
        id: mission
        name: "btnMission"
        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
    }

    // The daily quests
    Widget {
        name: "objDailyQuest"
        anchors.fill: parent

        Animator { id: questAnim; name: "animatorDailyQuest" }
        Item {
            anchors.fill: parent
            opacity: questAnim.phase === "HideTutDailyQuest" ? 1 - questAnim.progress : 1

            Bubble {
                heading: "DAILY QUESTS"
                icon: "quest"
                text: "New quests every day: finish them for points, and points fill chests."
                bubbleHeight: 460

                Button {
                    name: "btnNextFeatureDailyQuest"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                    width: 340
                    height: 120
                    label: "LATER"
                    tone: "dark"
                }
            }
            TapArea {
                name: "btnDailyQuest"
                x: root.hole.x
                y: root.hole.y
                width: root.hole.width
                height: root.hole.height
            }
        }
    }

    // The season pass, with how far the player has come in it
    Widget {
        name: "objMasterPass"
        anchors.fill: parent

        Animator { id: passAnim; name: "animatorMasterPass" }
        Item {
            anchors.fill: parent
            opacity: passAnim.phase === "HideTutMasterPass" ? 1 - passAnim.progress : 1

            Bubble {
                heading: "MASTER PASS"
                icon: "pass"
                text: "Every race earns pass points. Climb 30 tiers of rewards this season!"
                bubbleHeight: 640

                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
                    spacing: 18
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "SEASON"; size: 40; color: Theme.pale }
                    Label { name: "txtSeason"; anchors.verticalCenter: parent.verticalCenter; size: 56; golden: true }
                    Item { width: 30; height: 1 }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "TIER"; size: 40; color: Theme.pale }
                    Label { name: "txtCurLevel"; anchors.verticalCenter: parent.verticalCenter; size: 56; golden: true }
                }
                Bar {
                    name: "sliderMasterPass"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 340 }
                    width: 620
                    height: 50
                    tone: "premium"
                }
                Label {
                    name: "txtSliderMasterPass"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 396 }
                    size: 38
                }
                Button {
                    name: "btnNextFeatureMasterPass"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                    width: 340
                    height: 120
                    label: "LATER"
                    tone: "dark"
                }
            }
            TapArea {
                name: "btnMasterPass"
                x: root.hole.x
                y: root.hole.y
                width: root.hole.width
                height: root.hole.height
            }
        }
    }
}
