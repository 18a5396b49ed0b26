#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/features/quests/ItemCardRwDailyQuestUI.h"
#include "game/features/quests/QuestCardBox.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The quest card box, which the day's last chest of quest points opens: six cards are dealt face down, the player
/// turns three, and a watched ad turns three more. The claim button pays the part cards that they show and returns to
/// the quests.
///
/// What is drawn and turned is kept by the day's quests as it happens, so the box that opens is always the one that is
/// owed, as far as it had come.
class OpenBoxQuestUI : public SingletonAbstract<OpenBoxQuestUI, AnimatedScreen> {
public:
    OpenBoxQuestUI();

    /// Opens on the box that is owed; without one it stays shut.
    void Appear();
    /// Turns the card at that position.
    void OpenCard(int id);
    /// Asks for the ad that adds three turns.
    void OpenMore();
    /// The claim button: pays what was turned and returns to the quests.
    void Close();
    /// Pops the claim button in.
    void ActiveClaim();

private:
    Routine Deal();
    /// The buttons as the box's progress has them.
    void ShowButtons(bool claimAtOnce);
    static void PopIn(Button& button);

    List<ItemCardRwDailyQuestUI> cards{*this, "cards", QuestCardBox::kCards};
    Button btnClaim{*this, "btnClaim", [this] { Close(); }};
    Button btnOpenMore{*this, "btnOpenMore", [this] { OpenMore(); }};
    Text txtTurns{*this, "txtTurns"};

    TaskHandle dealing;
    Tween claimLater;
};

} // namespace ribbon
