import QtQuick
import Kit

// The shield before a race.
View {
    Animator { id: anim }

    BoosterOffer {
        animator: anim
        booster: "shield"
        title: "SHIELD"
        blurb: "A shield takes one crash for you, and the race goes on."
        tone: "plain"
        tint: "gold"
    }
}
