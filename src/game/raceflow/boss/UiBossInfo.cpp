/*
 * Fills the boss intro from the current map's boss and drives its roulette over a row of tiles
 * that share one Spin record. Control passes through callbacks: the entrance's end starts the
 * tiles, the centre tile's callback starts Show_2, and after a short hold the exit leads to the
 * race HUD or home. The input mask goes up in Show and comes down when Show_2 ends.
 */
#include "game/raceflow/boss/UiBossInfo.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataMapManager.h"
#include "game/home/HomeUI.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kShow2Seconds = 0.6f; ///< the boss's face takes the stage
constexpr float kBeforeHide = 1.5f;   ///< seconds that it is held before the popup leaves
constexpr int kFakeFaces = 16;        ///< icons/avatars/0 to 15

} // namespace

UiBossInfo::UiBossInfo() : AnimatedScreen("UiBossInfo") {
    timing = Content().Read("Data/BossIntro").As<Timing>();
    animSpin.AddState("Spin");
    animSpin.SetDefault("Spin");
    animSpin.AddState("Show_2", kShow2Seconds).OnEnd([this] { OnAnimShow_2Done(); });
    for (int face = 0; face < kFakeFaces; ++face) spin.fakes.push_back(fmt::format("avatars/{}", face));
    _listIndex.assign(listItemSpin.Count(), 0);
    // spin points at this screen's own members, so the tiles share one index list and one
    // generator.
    spin.listIndex = &_listIndex;
    spin.random = &faces;
}

float UiBossInfo::RouletteLength() const {
    // The step count must match the one in StartRandomAvatar: 5 tiles at the default 6 make 30
    // steps.
    return RouletteSeconds(listItemSpin.Count() * timing.countSpin, timing.timeMove, timing.timeMoveDelay);
}

void UiBossInfo::Show(Then thenShow) {
    then = thenShow;
    Init();
    // The centre tile was left on by the last visit; hidden here, it cannot show its old face
    // during the entrance.
    for (ItemAvatarBoss& tile : listItemSpin) tile.SetActive(false);
    PlayIn();
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    hub.HideUIInfoUser();
}

void UiBossInfo::Init() {
    const MapBossInfo& boss = DataMapManager::Instance().GetCurrentBossInfo();
    spin.spriteAvt = boss.avatar;
    imgCar.SetSource(boss.ImgCar());
    txtNameBoss.SetText(boss.nameBoss);
    uIStar.Init(CarDataBaseManager::Instance().Get(boss.idCar).Rarity());
}

void UiBossInfo::StartRandomAvatar() {
    const int tiles = listItemSpin.Count();
    if (tiles == 0) return;
    spin.totalCountMove = tiles * timing.countSpin;
    spin.timeMoveDefault = timing.timeMove;
    spin.timeMoveDelay = timing.timeMoveDelay;
    for (ItemAvatarBoss& tile : listItemSpin) {
        // Only the centre tile reports back, so the roulette ends once and not once for each tile.
        const bool centre = tile.Index() == ItemAvatarBoss::kCentreTile;
        tile.Init(tile.Index(), tiles, spin, centre ? Action([this] { OnRandomAvatarDone(); }) : Action());
        tile.SetActive(true);
        tile.StartMove();
    }
}

void UiBossInfo::OnRandomAvatarDone() {
    animSpin.Play("Show_2");
    for (ItemAvatarBoss& tile : listItemSpin) tile.SetActive(tile.Index() == ItemAvatarBoss::kCentreTile);
}

void UiBossInfo::OnAnimShow_2Done() {
    Hub().HideMaskBlock();
    AfterUnscaled(kBeforeHide, [this] { PlayOut(); });
}

void UiBossInfo::OnHideDone() {
    // Show hid the user info in both cases; only the way home brings it back here.
    if (then == Then::RaceHud) return Hub().Get<UIMainGameplay>().Init();
    Hub().ShowUIInfoUser();
    if (HomeUI* home = HomeUI::Find()) home->SetUpUI(false);
}

} // namespace ribbon
