/*
 * Keeps two things for a results row: what it displays now and the name, time and flag stored for
 * its reveal. Init with data stores them behind placeholders, and ActiveAnim starts a flip whose
 * timed callback swaps them in; InitInstant displays and stores at once. The end of the player's
 * flip is reported to the hub, while a rival's flip reports nothing. Each redraw also works out
 * the season-experience column afresh.
 */
#include "game/raceflow/ItemPlayerWin.h"

#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/raceflow/RaceTime.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr const char* defaultName = "---------------";
constexpr const char* defaultTime = "--:--.--";
/// Places from here on earn no season experience.
constexpr int kFirstNotQualified = 3;

constexpr float kActiveSeconds = 0.5f;
constexpr float kActiveInfoAt = 0.2f;
constexpr float kActive1Seconds = 0.7f;
constexpr float kActive1InfoAt = 0.25f;

} // namespace

ItemPlayerWin::ItemPlayerWin(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState("idle");
    anim.AddState("active", kActiveSeconds).At(kActiveInfoAt, [this] { ChangeInfo(); });
    anim.AddState("active1", kActive1Seconds).At(kActive1InfoAt, [this] { ChangeInfo1(); }).OnEnd([this] {
        FinishActivePlayer();
    });
    anim.SetDefault("idle");
}

void ItemPlayerWin::Init() {
    Show(defaultName, defaultTime, "");
}

void ItemPlayerWin::InitInstant(std::string n, float t, std::string f) {
    // Show has to run first: SetInfo moves n and f away, and the row would otherwise display
    // emptied strings.
    Show(n, FormatFinishTime(t), f);
    SetInfo(std::move(n), t, std::move(f));
}

void ItemPlayerWin::Init(std::string n, float t, std::string f) {
    Show(defaultName, defaultTime, "");
    SetInfo(std::move(n), t, std::move(f));
}

void ItemPlayerWin::Show(const std::string& n, const std::string& t, const std::string& f) {
    anim.Play("idle");
    imgCountry.SetSource(f);
    imgCountry.SetActive(true);
    txtName.SetPlainText(n);
    txtTime.SetText(t);
    Set("mine", false);
    SetUpUI();
}

void ItemPlayerWin::SetInfo(std::string n, float t, std::string f) {
    _nname = std::move(n);
    _time = t;
    _flag = std::move(f);
}

// The flip reveals whatever SetInfo stored last, so the data must be in place before this call.
// Any other index leaves the row as it is.
void ItemPlayerWin::ActiveAnim(int index) {
    if (index == 2) {
        anim.Play("active1");
    } else if (index == 1) {
        anim.Play("active");
        // Brings back the flag that ChangeInfo1 hides, should the row have shown the player
        // before.
        imgCountry.SetActive(true);
    }
}

void ItemPlayerWin::ChangeInfo() {
    ShowData(false);
}

void ItemPlayerWin::ChangeInfo1() {
    ShowData(true);
    // The player's row carries the player's colours instead of a flag.
    imgCountry.SetActive(false);
}

void ItemPlayerWin::ShowData(bool isPlayer) {
    imgCountry.SetSource(_flag);
    txtName.SetPlainText(_nname);
    txtTime.SetText(FormatFinishTime(_time));
    Set("mine", isPlayer);
    SetUpUI();
}

void ItemPlayerWin::FinishActivePlayer() {
    Hub().CallFinishActivePlayerInfoEndGame();
}

void ItemPlayerWin::SetUpUI() {
    const DataUserManager& user = DataUserManager::Instance();
    // With levelUnlockMasterPass at 5, the column appears from level 6. UIEndGame::InitMasterPass
    // makes the same test for the season panel, so the two must change together.
    const bool counts = user.isShowMasterPass && DataModeGameController::Instance().modeGame == ModeGame::Normal &&
                        DataLevelManager::Instance().level >= user.levelUnlock.levelUnlockMasterPass + 1;
    // Index counts from 0, so rows 0, 1 and 2 earn and row 3 is the first marked as not qualified.
    const bool earns = counts && Index() < kFirstNotQualified;
    Set("withExp", counts);
    txtExpMasterPass.SetActive(earns);
    iconExp.SetActive(earns);
    objNotQualified.SetActive(counts && !earns);
}

} // namespace ribbon
