/*
 * Plays the quest card box on screen while DataDailyQuestManager holds its state. Appear resets
 * the screen and starts Deal, which lays out the cards, restores those turned earlier and then
 * lets the player in. A tap goes through TurnCard and on to ShowButtons, which reads from the box
 * whether to offer the ad, the claim or neither. OpenMore extends the box once the ad has paid
 * out, and Close pays and hands over to UIDailyQuest.
 */
#include "game/features/quests/OpenBoxQuestUI.h"

#include "game/core/AudioManager.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/quests/UIDailyQuest.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kBurst = 0.4f;     ///< seconds from the opening to the first card, while the chest bursts open
constexpr float kDealStep = 0.1f;  ///< seconds between two cards
constexpr float kAfterDeal = 0.2f; ///< seconds from the last card to the first turn
constexpr float kClaimDelay = 2;   ///< seconds from the third turn to the claim button, while the ad is on offer
constexpr float kPopSeconds = 0.2f;

QuestCardBox& Box() {
    return DataDailyQuestManager::Instance().dataUser.cardBox;
}

} // namespace

OpenBoxQuestUI::OpenBoxQuestUI() : SingletonAbstract("OpenBoxQuestUI") {
    for (ItemCardRwDailyQuestUI& card : cards) card.OnTap([this, &card] { OpenCard(card.Index()); });
}

void OpenBoxQuestUI::Appear() {
    if (!Box().IsOwed() || IsOpen()) return;
    PlayIn();
    SetInteractable(false);
    btnClaim.SetActive(false);
    // ShowButtons offers the ad only while this button is hidden, so one left showing from an
    // earlier box would keep it from popping in.
    btnOpenMore.SetActive(false);
    claimLater.Stop();
    for (ItemCardRwDailyQuestUI& card : cards) card.SetActive(false);
    txtTurns.SetText("");
    dealing = Run(Deal());
}

Routine OpenBoxQuestUI::Deal() {
    co_await UnscaledSeconds(kBurst);
    for (ItemCardRwDailyQuestUI& card : cards) {
        card.Active();
        co_await UnscaledSeconds(kDealStep);
    }
    co_await UnscaledSeconds(kAfterDeal);
    // Cards that were turned before the game stopped lie face up again.
    for (ItemCardRwDailyQuestUI& card : cards) {
        if (const int face = Box().FaceAt(card.Index()); face >= 0) card.Open(face, true);
    }
    // A box that comes back with its turns used up has no card left to watch, so its claim button
    // skips the delay.
    ShowButtons(true);
    SetInteractable(true);
}

void OpenBoxQuestUI::OpenCard(int id) {
    AudioManager::Instance().Click();
    if (!IsOpen() || dealing.IsActive()) return;
    const int face = DataDailyQuestManager::Instance().TurnCard(id);
    // A card that is already turned, or a tap with no turns left, gives -1 and leaves the screen
    // as it is.
    if (face < 0) return;
    AudioManager::Instance().Unlock();
    cards[id].Open(face);
    ShowButtons(false);
}

void OpenBoxQuestUI::ShowButtons(bool claimAtOnce) {
    const QuestCardBox& box = Box();
    // Each drawn face is worth one turn: three drawn and one turned gives "PICK 2".
    const int left = static_cast<int>(box.rewards.size() - box.opened.size());
    txtTurns.SetText(left > 0 ? "PICK " + std::to_string(left) : "");
    if (box.CanOpenMore() && !btnOpenMore.IsActive()) {
        PopIn(btnOpenMore);
        if (claimAtOnce) return ActiveClaim();
        claimLater = After(kClaimDelay, [this] { ActiveClaim(); });
        return;
    }
    // After the ad, the claim waits for the sixth card.
    if (box.CanClose()) ActiveClaim();
}

void OpenBoxQuestUI::ActiveClaim() {
    PopIn(btnClaim);
}

void OpenBoxQuestUI::PopIn(Button& button) {
    button.SetActive(true);
    button.SetScale(0);
    button.Animate(ScaleTo(button, 1, kPopSeconds, Ease::OutBack)).Unscaled();
}

void OpenBoxQuestUI::OpenMore() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowReward(*this, [this] {
        if (!DataDailyQuestManager::Instance().OpenMoreCards()) return;
        // A claim still waiting on its timer would otherwise pop in while the new cards are yet to
        // be turned.
        claimLater.Stop();
        btnClaim.SetActive(false);
        btnOpenMore.SetActive(false);
        ShowButtons(false);
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::open_box_quest);
    });
}

void OpenBoxQuestUI::Close() {
    // Tested before the screen leaves, since CloseCardBox pays nothing while turns remain.
    if (!IsOpen() || !Box().CanClose()) return;
    AudioManager::Instance().Click();
    claimLater.Stop();
    PlayOut(Mask::Held);
    for (ItemCardRwDailyQuestUI& card : cards) card.Disappear();
    if (!DataDailyQuestManager::Instance().CloseCardBox().empty()) AudioManager::Instance().Goods();
    Hub().Get<UIDailyQuest>().Appear();
}

} // namespace ribbon
