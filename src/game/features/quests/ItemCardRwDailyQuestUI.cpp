/*
 * Drives one card through an animator that deals it, lets it idle, turns it and sweeps it away.
 * Active wipes the previous face, and Open stores the new one for ChangeImage to draw, either at
 * once or during the turn.
 */
#include "game/features/quests/ItemCardRwDailyQuestUI.h"

#include "game/features/quests/QuestCardBox.h"

namespace ribbon {
namespace {

constexpr float kDeal = 0.35f;  ///< seconds for a card to land face down
constexpr float kTurn = 0.6f;   ///< seconds of the turn
constexpr float kFaceAt = 0.5f; ///< of the turn, when the face shows
constexpr float kSweep = 0.3f;  ///< seconds

} // namespace

ItemCardRwDailyQuestUI::ItemCardRwDailyQuestUI(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState("active", kDeal).Then("idle");
    anim.AddState("idle", 1).Loop();
    // The face is swapped 0.6 * 0.5 = 0.3 seconds into the turn.
    anim.AddState("open", kTurn).At(kTurn * kFaceAt, [this] { ChangeImage(); });
    anim.AddState("disappear", kSweep);
    SetActive(false);
}

void ItemCardRwDailyQuestUI::Active() {
    rw = -1;
    SetActive(true);
    imgCard.SetSource("");
    txtAmount.SetActive(false);
    txtName.SetActive(false);
    Set("faceUp", false);
    anim.Play("active");
}

void ItemCardRwDailyQuestUI::Open(int face, bool atOnce) {
    // Stored before the animation starts, because ChangeImage takes no argument and reads it from
    // here when the turn is half done.
    rw = face;
    if (atOnce) return ChangeImage();
    anim.Play("open");
}

void ItemCardRwDailyQuestUI::ChangeImage() {
    const QuestCardFace face = QuestCardBox::Face(rw);
    imgCard.SetSource(std::string(NameOf(face.card)));
    txtAmount.SetText("X" + std::to_string(face.amount));
    txtAmount.SetActive(true);
    txtName.SetText(face.card == Goods::leaf_spring ? "LEAF SPRING" : face.card == Goods::clutch ? "CLUTCH" : "PISTON");
    txtName.SetActive(true);
    Set("faceUp", true);
    Set("rare", face.amount);
}

} // namespace ribbon
