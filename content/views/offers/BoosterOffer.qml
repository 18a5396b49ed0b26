import QtQuick
import Kit

// A booster offered before a race: the booster big on its rays, what it does, and the ways to get it. The first time
// only the free one can be taken; later two for an ad, a crate of thirty from the store, or no thanks.
Item {
    id: root

    required property Animator animator
    // "nitro" or "shield"
    property string booster: "nitro"
    property string title: ""
    property string blurb: ""
    // The popup's own tone and the glow behind its booster.
    property string tone: "ad"
    property string tint: "cyan"

    anchors.fill: parent

    PopupFrame {
        animator: root.animator
        title: root.title
        tone: root.tone
        // Shorter while only the free one is there.
        panelHeight: free.visible ? 1060 : 1120
        closeName: "btnClose"

        Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 } size: 860; tint: root.tint === "gold" ? "gold" : "white"; opacity: 0.55 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 } size: 640; tint: root.tint; opacity: 0.7 }
        Sparkles { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 } width: 700; height: 420; count: 9 }

        Reveal {
            animator: root.animator
            order: 0.2
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
            width: 380
            height: 380

            Pulse {
                anchors.fill: parent
                amount: 0.05
                bob: 12
                Icon { anchors.centerIn: parent; source: root.booster; size: 360 }
            }
        }

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 520 }
            width: 760
            text: root.blurb
            body: true
            wrap: true
            size: 44
            color: Theme.pale
        }

        // The first time: one for free.
        Button {
            id: free
            name: "btnFree"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
            width: 600
            height: 170
            tone: "buy"
            icon: root.booster
            label: "FREE  x1"
            size: 64
            beckons: true
        }

        // Later: two for an ad, or thirty from the store.
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
            spacing: 40

            Item {
                width: 380
                height: 260
                Tag { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } visible: ads.visible; text: "x2"; tone: "main"; size: 44 }
                Button {
                    id: ads
                    name: "btnAds"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 360
                    height: 160
                    tone: "ad"
                    icon: "ad"
                    label: "WATCH"
                    size: 52
                }
            }
            Item {
                width: 380
                height: 260
                Tag { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } visible: iap.visible; text: "BEST VALUE"; tone: "danger"; size: 34 }
                Button {
                    id: iap
                    name: "btnIap"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 360
                    height: 160
                    tone: "premium"
                    icon: root.booster
                    size: 52

                    Label { name: "txtPriceIap"; anchors.verticalCenter: parent.verticalCenter; size: 56 }
                }
            }
        }
    }
}
