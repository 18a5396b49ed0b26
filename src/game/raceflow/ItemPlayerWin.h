#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// One row of the results table: the flag, name and time of the car that finished in that place, and the season
/// experience that the place earns. A row is revealed with a flip: a rival's plainly, the player's in its own colours,
/// after which the results go on.
class ItemPlayerWin : public Widget {
public:
    ItemPlayerWin(Widget& parent, std::string name);

    /// An empty row: nobody has finished in this place.
    void Init();
    /// A filled row, at once.
    void InitInstant(std::string n, float t, std::string f);
    /// A row that shows its data only when its reveal reaches it.
    void Init(std::string n, float t, std::string f);
    void SetInfo(std::string n, float t, std::string f);
    /// 2 reveals the player's row, 1 a rival's.
    void ActiveAnim(int index);

    /// The season experience that this place earns.
    void SetExperience(int amount) { txtExpMasterPass.SetText("+" + std::to_string(amount)); }
    Widget& IconExp() { return iconExp; }
    std::string Name() const { return txtName.GetText(); }

private:
    void ChangeInfo();
    void ChangeInfo1();
    void FinishActivePlayer();
    /// The season-experience column, when the season pass counts for this race.
    void SetUpUI();
    void ShowData(bool isPlayer);
    /// At rest, in a rival's colours, with these texts and flag.
    void Show(const std::string& n, const std::string& t, const std::string& f);

    Text txtName{*this, "txtName"};
    Text txtTime{*this, "txtTime"};
    Text txtExpMasterPass{*this, "txtExpMasterPass"};
    Image imgCountry{*this, "imgCountry"};
    Animator anim{*this, "anim"};
    Group objNotQualified{*this, "objNotQualified"};
    Group iconExp{*this, "iconExp"};

    std::string _nname;
    float _time = 0;
    std::string _flag;
};

} // namespace ribbon
