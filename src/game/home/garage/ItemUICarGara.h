#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// One car of the car list. It shows whether the car is owned, selected, locked behind a level or for sale, and at what
/// price; a tap previews the car and selects it when it is owned; its buttons buy it for cash or for watched ads.
///
/// How it looks is said through properties: "look" of `imgBG` is "locked", "selected" or "owned"; "outline" of the
/// cell is "default", "active" or "deactive"; "affordable" of `buttonCoin` tells whether the cash is there.
class ItemUICarGara : public Button {
public:
    ItemUICarGara(Widget& parent, std::string name);

    int Id() const { return id; }
    Widget& Rect() { return *this; }

    void Init(int index);
    void Repair();
    void ClickMe();
    void UnClick();
    void UnSelect();
    void Unlock();
    void SetActiveSelect(bool value);
    void BuyMe();
    void BuyAds();
    void CheckNoti();

private:
    /// `level` decides whether the car is still locked: the opened stage while the list is built, and the player's
    /// level at every later refresh.
    void ShowState(int level);
    void SetText(Text& text, const std::string& value);
    void HideText();
    void SetOutline(const char* colour) { Set("outline", std::string(colour)); }
    void SetLook(const char* look) { imgBG.Set("look", std::string(look)); }
    /// The car's own picture at its transform level.
    void ShowPicture();

    Text txtNameCar{*this, "txtNameCar"};
    Slider imgStar{*this, "imgStar"};
    Image imgCar{*this, "imgCar"};
    Widget imgBG{*this, "imgBG"};
    Group objLock{*this, "objLock"};
    Group objSelect{*this, "objSelect"};
    Group objNoti{*this, "objNoti"};
    Button buttonCoin{*this, "buttonCoin", [this] { BuyMe(); }};
    Button buttonAds{*this, "buttonAds", [this] { BuyAds(); }};
    Group imageBtCoin{buttonCoin, "imageBtCoin"};
    Group imageBtAds{buttonAds, "imageBtAds"};
    Text txtValue{*this, "txtValue"};
    Text txtNoti{*this, "txtNoti"};

    int id = 0;
    int ads = 0; ///< rewarded ads watched toward the car
};

} // namespace ribbon
