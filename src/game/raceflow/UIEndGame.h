#pragma once

#include "game/raceflow/ItemPlayerWin.h"
#include "game/raceflow/UiWinStar.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/UIStarEffect.h"

namespace ribbon {

/// The results' row of three stars, which slam in one after another.
class UIStarEndGame : public Widget {
public:
    UIStarEndGame(Widget& parent, std::string name);

    /// No star.
    void Init() { uiStarEffect.Init(0); }
    /// Reveals that many stars and then runs `onDone`; -1 runs it at once.
    void PlayAnim(int star, Action onDone);
    int Star() const { return uiStarEffect.Star(); }

private:
    UIStarEffect uiStarEffect{*this, "uiStarEffect"};
};

/// The results of a race on a stage that is not a boss's. It fills its table of six places as the cars cross the line,
/// opens three seconds after the player's own finish, saves the stage's stars, best time and the opening of the next
/// stage, and then plays the show: the player's row, the stars, the star rewards and the season experience. In the
/// normal mode it then leads on to the lucky machine, or back to a prepared race behind the menus.
///
/// Its phase: 0 while the race runs, 1 while the player's row is revealed, 2 once it is, 3 while the screen leaves.
class UIEndGame : public AnimatedScreen {
public:
    static constexpr int kPlaces = 6;

    UIEndGame();

    /// Empties the table for a new race.
    void ResetListFinish();
    /// A car has finished in place `index`, from 0; `indexInfo` is its profile, 0 for the player.
    void Finish(int index, int indexInfo, float time);
    /// Opens the results for the player's place, from 0, and saves the stage's progress.
    void Appear(int pos);
    /// Comes back after a screen that lay over it.
    void Appear();
    /// The player's row has been revealed.
    void FinishActivePlayer();
    /// Leads on from the results.
    void NextUI();
    void DisApeear();
    void SaveDataUser();

    int Phase() const { return indexAnim; }

private:
    void OnShowDone() override;
    void PlayAnimStar();
    void OnPlayStarDone();
    Routine WaitNext();

    // The season experience: UIEndGameMasterPass
    void InitMasterPass();
    void SetSlideMassterPass();
    void ShowMasterPass();
    void SetAnimExp(int count, Widget& from, Action onFirst);
    /// Replays on the bar a gain of `amount` from `xp` on `tier`, which the season has been given already.
    Routine MoveSlideExp(int tier, int xp, int amount, float timeMove, Action onDone);
    void UpdateExpText(int curExp, int maxExp);

    UiWinStar uiWinStar{*this, "uiWinStar"};
    List<ItemPlayerWin> itemUI{*this, "itemUI", kPlaces};
    UIStarEndGame uIStar{*this, "uIStar"};
    /// In place of the stars after a kart race: the kart stage raced.
    Group objKart{*this, "objKart"};
    Text txtKartStage{objKart, "txtKartStage"};

    Group objMasterPass{*this, "objMasterPass"};
    Animator animMasterPass{objMasterPass, "animMasterPass"};
    Slider sliderMasterPass{objMasterPass, "sliderMasterPass"};
    Text txtExpMasterPass{objMasterPass, "txtExpMasterPass"};
    Text txtSeason{objMasterPass, "txtSeason"};
    Group rectSlideExp{objMasterPass, "rectSlideExp"};
    List<Widget> listIconExp{*this, "listIconExp", 5};

    int countExpMasterPass = 0;
    int posPlayer = 0;
    std::array<int, kPlaces> playerOnlineInformation;
    std::array<float, kPlaces> timePlayerOnlineInformation{};
    std::vector<int> listInfoCoroutine;
    int indexAnim = 0;
};

} // namespace ribbon
