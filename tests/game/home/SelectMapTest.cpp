// The map selection: its cards, the preview of a tapped map, and a change of map that home and the race follow.

#include "game/home/HomeFixture.h"
#include "game/home/UISelectMap.h"
#include "game/home/UiComingSoon.h"

namespace ribbon {
namespace {

// Counts from 0. The index equal to the number of maps is valid too: it is the card of the map to
// come.
std::string Card(int index) {
    return "UISelectMap/itemSelectMap[" + std::to_string(index) + "]";
}

class SelectMap : public HomeFixture {
protected:
    static UISelectMap& Screen() { return Hub().Get<UISelectMap>(); }

    void Open() {
        Tap("HomeUI/btnSelectMap");
        WaitForTaps("UISelectMap/btnClose");
    }
    // The pause after the tap gives the preview time to change before a test reads the screen.
    void TapCard(int index) {
        Tap(Card(index) + "/objItem/btnSelect");
        RunFor(0.4);
    }
};

TEST_F(SelectMap, EveryMapHasACardWithItsStarsWithoutTheBossAndTheLastCardIsTheMapToCome) {
    // A reference into the live data, so the stars below are in place before the screen opens and
    // fills its cards.
    MapDataUser& city = Maps().GetCurrentMapDataUser();
    for (const auto& [stage, stars] : {std::pair{0, 3}, {1, 2}, {2, 0}, {5, 3}}) city.listMapDetail[stage].star = stars;
    Open();
    const int maps = static_cast<int>(Maps().mapUIConfig.size());
    EXPECT_EQ(TextOf(Card(maps) + "/objItem/txtIndexMap"), "MAP " + std::to_string(maps + 1));
    EXPECT_TRUE(IsShown(Card(maps) + "/objItem/objComingSoon"));
    EXPECT_EQ(Ui().Find(Card(maps) + "/objItem/imgMap")->Get<std::string>("source"), ItemSelectMap::sprComingSoon);
    // Stages 0 to 2 give 3 + 2 + 0 = 5, out of five stages with three stars each. The three stars
    // of stage 5, the boss, are left out of both numbers.
    EXPECT_EQ(TextOf(Card(0) + "/objItem/txtStar"), "5/15");
    EXPECT_EQ(TextOf("UISelectMap/txtNameMap"), "1. " + Maps().GetCurrentMapUIConfig().nameMap);
    for (int map = 1; map < maps; ++map) EXPECT_TRUE(IsShown(Card(map) + "/objItem/objLock")) << map;
}

TEST_F(SelectMap, ALockedMapOrTheCurrentOneShowsItsTrackButCannotBeSelected) {
    Open();
    TapCard(1);
    // The preview follows the tap even though the map is locked; only the select button is
    // withheld.
    EXPECT_EQ(Screen().Selected(), MapType::Green_Track);
    EXPECT_FALSE(Screen().IsSelectShown());
    EXPECT_FALSE(IsShown("UISelectMap/curMapTrack/listStateMap[0]/uIStar")) << "a locked map shows no stars";
    TapCard(0);
    EXPECT_FALSE(Screen().IsSelectShown());
    Tap("UISelectMap/btnClose");
    ASSERT_TRUE(RunUntil([] { return Home().IsOpen() && !Hub().IsMasked(); }));
    EXPECT_EQ(Maps().dataUser.currentMapType, MapType::City_Building);
}

TEST_F(SelectMap, SelectingAnOpenedMapMakesItCurrentAndHomeSwapsItsTrack) {
    // Map ids count from 0, so 1 opens the second map, which makes its card selectable.
    Maps().dataUser.openedMapId = 1;
    Maps().SaveData();
    Open();
    TapCard(1);
    ASSERT_TRUE(Screen().IsSelectShown());
    TapCard(0);
    EXPECT_FALSE(Screen().IsSelectShown()) << "the current map is no choice";
    TapCard(1);
    // The second tap falls on a change already under way and must not disturb it.
    DoubleTap("UISelectMap/btnSelect");
    EXPECT_EQ(Maps().dataUser.currentMapType, MapType::Green_Track);
    // Looks for the raw text of the saved JSON, so a change in its spacing or key name fails here
    // even if the value is right.
    EXPECT_NE(Prefs().GetString("DataMapSave").find(R"("CurrentMapType":1)"), std::string::npos);
    EXPECT_TRUE(Hub().IsMasked()) << "the map's data loads before the screen closes";
    ASSERT_TRUE(RunUntil([] { return Home().IsOpen() && !Hub().IsMasked(); }, 5));
    // Home can be open while the selection screen is still on its way out, so its end is awaited
    // separately.
    ASSERT_TRUE(RunUntil([] { return !Screen().IsActive(); }));
    RunFor(0.5);
    EXPECT_EQ(Home().MapTrack().GetMapType(), MapType::Green_Track);
    EXPECT_EQ(TextOf("HomeUI/txtNameMap"), "2. " + Maps().GetCurrentMapUIConfig().nameMap);
    EXPECT_EQ(TextOf("HomeUI/txtLevelInfoMap"), "MAP 2-1");
}

// The second Appear replaces the first action, so `first` stays 0. The double tap on OK must run
// the remaining one just once, and by the time the popup is inactive.
TEST_F(SelectMap, TheComingSoonPopupRunsItsActionOnceItHasClosedAndTakesANewOneWhileOpen) {
    int first = 0, second = 0;
    UiComingSoon& popup = Hub().Get<UiComingSoon>();
    popup.Appear([&] { ++first; });
    popup.Appear([&] { ++second; });
    DoubleTap("UiComingSoon/btnOk");
    ASSERT_TRUE(RunUntil([&] { return !popup.IsActive(); }));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Hub().IsMasked());
}

} // namespace
} // namespace ribbon
