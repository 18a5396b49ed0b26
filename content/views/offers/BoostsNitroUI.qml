import QtQuick
import Kit

// The nitro before a race.
View {
    Animator { id: anim }

    BoosterOffer {
        animator: anim
        booster: "nitro"
        title: "NITRO BOOST"
        blurb: "Tap the nitro in the race for a burst of speed past your rivals!"
    }
}
