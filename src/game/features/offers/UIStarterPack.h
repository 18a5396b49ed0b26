#pragma once

#include "game/data/RewardItem.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The two packs for a new player, offered by home's arrival chain: cash and nitro, or more cash and shields, each of
/// which also ends the ads for good. Taking one pays its goods into the wallet, which fly to the top bar; the popup
/// stays open, and a pack may be taken again, until the player closes it.
class UIStarterPack : public AnimatedScreen {
public:
    /// What the packs hold, from content.
    struct Packs {
        std::vector<RewardItem> rewardPack1;
        std::vector<RewardItem> rewardPack2;

        void Describe(Fields& fields) { fields("Pack1", rewardPack1)("Pack2", rewardPack2); }
    };

    UIStarterPack();

    void Show();
    static const Packs& Contents();

private:
    void OnClickPack(int pack);
    void OnPackTaken(int pack);
    void OnClickClose();

    Button btnPack1{*this, "btnPack1", [this] { OnClickPack(1); }};
    Widget rectCash1{btnPack1, "rectCash1"};
    Widget rectNitro{btnPack1, "rectNitro"};
    Text txtCash1{rectCash1, "txtCash1"};
    Text txtNitro{rectNitro, "txtNitro"};
    Button btnPack2{*this, "btnPack2", [this] { OnClickPack(2); }};
    Widget rectCash2{btnPack2, "rectCash2"};
    Widget rectShield{btnPack2, "rectShield"};
    Text txtCash2{rectCash2, "txtCash2"};
    Text txtShield{rectShield, "txtShield"};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    bool isAsking = false; ///< the store is asking the player
    int flying = 0;        ///< goods still on their way to the top bar
};

} // namespace ribbon
