/*
 * Fills a row of map cards and lets a tap preview a map before it is chosen. A card reports its
 * tap to `SelectMap`, which moves the highlight, swaps the two preview tracks and shows or hides
 * the select button; nothing is saved at that point. `OnClickSelect` stores the choice, loads the
 * map's data if needed and then closes. Only when the closing animation has ended does
 * `OnHideDone` compare the stored map with the one from the opening and have the home track
 * changed.
 */
#include "game/home/UISelectMap.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/DataMapManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kLift = 10;                 ///< units that a selected card rises
constexpr float kTitleDelay = 0.15f;        ///< seconds from a tap to the new title
constexpr int kRacesWithStars = kBossStage; ///< the boss's stars do not count

// Map ids count from 0 and titles from 1, so the map with id 0 is titled "1. " and its name.
std::string TitleOf(const MapUIConfig& config) {
    return fmt::format("{}. {}", config.idMap + 1, config.nameMap);
}

} // namespace

ItemSelectMap::ItemSelectMap(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

// Adds up the stages whose index is below the boss's: stars of 3, 2 and 1 on the first three races
// and none on the others give 6, whatever the boss has.
int ItemSelectMap::StarsOf(MapType type) {
    const MapDataUser& progress = DataMapManager::Instance().GetMapDataUser(type);
    int stars = 0;
    for (const MapUserDetail& stage : progress.listMapDetail) {
        if (stage.indexMap < kRacesWithStars) stars += stage.star;
    }
    return stars;
}

void ItemSelectMap::Init(const MapUIConfig* data, bool comingSoon) {
    DataMapManager& maps = DataMapManager::Instance();
    mapUIConfig = data;
    // A card without data is treated as the coming-soon card, so the code after the early return
    // can rely on `data`.
    isComingSoon = comingSoon || !data;
    objItem.StopTasks();
    objItem.SetScale(1);
    objItem.SetOffset({0, 0});
    // Has to be cleared before the `AnimSelect(true)` at the end, which returns at once on a card
    // that already counts as selected.
    isSelected = false;
    if (isComingSoon) {
        // Takes the number after the last real map: with four maps it reads "MAP 5".
        txtIndexMap.SetText(fmt::format("MAP {}", maps.mapUIConfig.size() + 1));
        isMapOpened = false;
        Set("look", std::string("locked"));
        imgStar.SetActive(false);
        objLock.SetActive(true);
        imgMap.SetSource(sprComingSoon);
        objComingSoon.SetActive(true);
        return;
    }
    txtIndexMap.SetText(fmt::format("MAP {}", data->idMap + 1));
    // Maps open in the order of their ids, so one number tells for each map whether it is open.
    isMapOpened = maps.dataUser.openedMapId >= data->idMap;
    objComingSoon.SetActive(false);
    imgMap.SetSource(data->SprMapDefault());
    if (!isMapOpened) {
        Set("look", std::string("locked"));
        imgStar.SetActive(false);
        objLock.SetActive(true);
    } else {
        const bool done = maps.GetMapDataUser(data->mapType).isDoneBoss;
        txtStar.SetText(fmt::format("{}/{}", StarsOf(data->mapType), kRacesWithStars * kStarsPerStage));
        objLock.SetActive(false);
        Set("look", std::string(done ? "done" : "open"));
        imgStar.SetActive(true);
    }
    if (data->mapType == maps.dataUser.currentMapType) AnimSelect(true);
}

void ItemSelectMap::AnimSelect(bool isSelect, Action onDone) {
    // A card already in the wanted state plays nothing, and `onDone` is not run either.
    if (isSelected == isSelect) return;
    isSelected = isSelect;
    Set("selected", isSelect);
    objItem.StopTasks();
    if (isSelect) {
        objItem.Animate(ScaleTo(objItem, 1.1f, 0.3f, Ease::OutBack))
            .With(MoveTo(objItem, {0, -kLift}, 0.3f, Ease::OutBack))
            .Unscaled()
            .OnComplete(std::move(onDone));
    } else {
        objItem.Animate(ScaleTo(objItem, 1, 0.2f, Ease::InOutQuad))
            .With(MoveTo(objItem, {0, 0}, 0.2f, Ease::InOutQuad))
            .Unscaled();
    }
}

void ItemSelectMap::OnClickSelect() {
    if (isComingSoon || isSelected || !mapUIConfig) return;
    AudioManager::Instance().Click();
    Hub().Get<UISelectMap>().SelectMap(*mapUIConfig, isMapOpened);
}

UISelectMap::UISelectMap() : AnimatedScreen("UISelectMap") {
    oldMapTrack.SetActive(false);
}

void UISelectMap::Show() {
    Init();
    PlayIn(Mask::Held);
}

void UISelectMap::Init() {
    DataMapManager& maps = DataMapManager::Instance();
    isClosing = false;
    // Keeps the map that was current at the opening, for `OnHideDone` to compare with.
    curMapTypeSelected = mapTypeSelect = maps.dataUser.currentMapType;
    btnSelect.StopTasks();
    btnSelect.SetScale(1);
    btnSelect.SetActive(false);
    btnSelect.SetInteractable(true);

    const int count = static_cast<int>(maps.mapUIConfig.size());
    itemSelectMap.Resize(count + 1);
    // Cards keep a pointer into `mapUIConfig`, so that container must not be reallocated while
    // they use it.
    for (int i = 0; i < count; ++i) itemSelectMap[i].Init(&maps.mapUIConfig[i], false);
    itemSelectMap[count].Init(nullptr, true);
    if (ItemSelectMap* current = CardOf(mapTypeSelect)) itemSelectMap.Reveal(current->Index());

    txtNameMap.SetText(TitleOf(maps.GetCurrentMapUIConfig()));
    imgMap.SetSource(maps.GetCurrentMapUIConfig().SprMapDefault());
    oldMapTrack.SetActive(false);
    curMapTrack.InitSelectMap(mapTypeSelect);
}

ItemSelectMap* UISelectMap::CardOf(MapType type) {
    for (ItemSelectMap& card : itemSelectMap) {
        // The coming-soon card has no config and is passed over, so it can never be the result.
        if (card.Config() && card.Config()->mapType == type) return &card;
    }
    return nullptr;
}

void UISelectMap::SelectMap(const MapUIConfig& data, bool isOpenedMap) {
    // The old card and the leaving track both need the previous `mapTypeSelect`, so they are dealt
    // with before it is overwritten below.
    if (ItemSelectMap* old = CardOf(mapTypeSelect)) old->AnimSelect(false);
    oldMapTrack.InitSelectMap(mapTypeSelect);
    oldMapTrack.Disappear();

    mapTypeSelect = data.mapType;
    curMapTrack.InitSelectMap(mapTypeSelect);
    curMapTrack.Appear();
    if (ItemSelectMap* card = CardOf(mapTypeSelect)) card->AnimSelect(true);

    // Title and picture are copied into the callback, which runs after this call has ended and so
    // does not depend on `data`.
    const std::string title = TitleOf(data);
    const std::string picture = data.SprMapDefault();
    txtNameMap.AfterUnscaled(kTitleDelay, [this, title, picture] {
        txtNameMap.SetText(title);
        imgMap.SetSource(picture);
    });
    const MapType current = DataMapManager::Instance().dataUser.currentMapType;
    // A locked map can be previewed but not chosen, and the current map needs no choosing.
    ShowSelectButton(isOpenedMap && data.mapType != current);
}

void UISelectMap::ShowSelectButton(bool wanted) {
    if (wanted && !btnSelect.IsActive()) {
        btnSelect.StopTasks();
        // Scaled to 0 before it is activated, so that it grows from nothing instead of flashing at
        // full size.
        btnSelect.SetScale(0);
        btnSelect.SetActive(true);
        btnSelect.Animate(ScaleTo(btnSelect, 1, 0.2f, Ease::OutBack)).Unscaled();
    } else if (!wanted && btnSelect.IsActive()) {
        btnSelect.StopTasks();
        btnSelect.Animate(ScaleTo(btnSelect, 0, 0.1f, Ease::InBack)).Unscaled().OnComplete([this] {
            btnSelect.SetActive(false);
        });
    }
}

void UISelectMap::OnClickSelect() {
    DataMapManager& maps = DataMapManager::Instance();
    // Ignores further taps once a choice is being carried out, and a tap while the current map is
    // selected.
    if (isClosing || mapTypeSelect == maps.dataUser.currentMapType) return;
    ShowSelectButton(false);
    maps.dataUser.currentMapType = mapTypeSelect;
    maps.SaveData();
    isClosing = true;
    // Blocks input while waiting for the delay or the load; `OnHideDone` lifts the block.
    Hub().ShowMaskBlock();
    if (maps.IsLoaded(mapTypeSelect)) {
        AfterUnscaled(kCloseDelay, [this] { Hide(); });
    } else {
        // Here the load itself sets the time: the screen closes from its callback, without the
        // fixed delay.
        Run(maps.LoadDataMap(mapTypeSelect, [this] { Hide(); }));
    }
}

void UISelectMap::Hide() {
    // The close button, the delay and the load can all lead here, and only an open screen may play
    // its exit.
    if (!IsOpen()) return;
    PlayOut(Mask::Held);
    Hub().OpenManiMenu();
}

void UISelectMap::OnHideDone() {
    // Closing without a choice leaves both values equal, so the home track is left alone.
    if (DataMapManager::Instance().dataUser.currentMapType != curMapTypeSelected) Hub().ChangeMapTrack();
    Hub().HideMaskBlock();
}

} // namespace ribbon
