import QtQuick
import Ribbon
import Kit

// The start of a special mode: its hero, how it is played and what it pays, and the button that puts its run behind
// home.
View {
    Animator { id: anim }

    ModeStart {
        name: "panelSuperKart"
        animator: anim
        title: "KART MAYHEM"
        hero: "item_box"
        steps: [["item_box", "Drive through boxes for a rocket, a freeze, a shield or nitro"],
                ["flag_finish", "Finish the race to earn the mode's chests"],
                ["chest_gold", "Three chests, and a rare car inside"]]
    }
    ModeStart {
        name: "panelDestroyTank"
        animator: anim
        title: "TANK BLITZ"
        hero: "target"
        steps: [["bullet", "Pick up shells along the road and keep firing"],
                ["target", "Blast 30 targets before the finish"],
                ["chest_gold", "Three chests, and a rare car inside"]]
    }
}
