#include "game/core/UIName.h"

#include <fmt/format.h>

#include "engine/data/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/cars/Render.h"
#include "game/cars/RenderCar.h"
#include "game/core/App.h"
#include "game/core/AudioName.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/race/car/GlobalGameParameters.h"

namespace ribbon {
namespace {

/// The two cars that a new player chooses between.
constexpr std::array kStarterCars{0, 1};

/// Where the turntable stands when a car is set on it: the car's three-quarter front towards the player.
constexpr float kDefaultAngle = 0; ///< degrees about the up axis

/// The code point whose UTF-8 bytes begin at `at`.
char32_t CodePointAt(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return lead;
    const int trail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t letter = lead & (0x3F >> trail);
    for (int i = 1; i <= trail; ++i) letter = (letter << 6) | (byte(i) & 0x3F);
    return letter;
}

/// A mark that combines with the letter before it.
bool IsAccent(char32_t letter) {
    return (letter >= 0x300 && letter <= 0x36F) || (letter >= 0x1AB0 && letter <= 0x1AFF) ||
           (letter >= 0x1DC0 && letter <= 0x1DFF) || (letter >= 0x20D0 && letter <= 0x20FF) ||
           (letter >= 0xFE20 && letter <= 0xFE2F);
}

/// What a name is once the spaces around it are gone, cut to the length that a name may have.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    std::string name = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // Characters, not bytes: a letter of any script is one, however many bytes it takes, and the accents that follow
    // it belong to it, so that a cut never leaves "Zoe" of a "Zoë" typed as an "e" and a diaeresis.
    int letters = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(name[at]) & 0xC0) != 0x80;
        if (starts && !IsAccent(CodePointAt(name, at)) && ++letters > UIName::kMaxNameLength) return name.substr(0, at);
    }
    return name;
}

} // namespace

UIName::UIName() : SingletonAbstract("UIName") {}

bool UIName::IsWanted() {
    return !Prefs().HasKey(kFirstOpenKey);
}

void UIName::Start() {
    KeepAcrossLoads();
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    for (auto [button, name, picture, id] : {std::tuple{&item_1, &txtName1, &imgCar1, kStarterCars[0]},
                                             std::tuple{&item_2, &txtName2, &imgCar2, kStarterCars[1]}}) {
        name->SetText(cars.Get(id).nameObj);
        picture->SetSource(cars.Get(id).Picture());
    }
    RenderCar::Instance().shown.Connect(*this, [this](Camera& /*camera*/) {
        // Each car is set down facing the same way, and a confirmed one stays as the player last saw it.
        RotateCarRender& table = Render::Instance().Turntable();
        table.Face(kDefaultAngle);
        table.SetTurning(!init);
    });
    Item_1();
    Run(AppearAfterLoading());
}

Routine UIName::AppearAfterLoading() {
    // Input stays off until the entrance is over, and the entrance waits for the loading screen to go.
    SetInteractable(false);
    co_await Until([] { return Ui().Find("SPLManager") == nullptr; });
    PlayIn();
    SetInteractable(false);
}

void UIName::OnShowDone() {
    if (!init) SetInteractable(true);
}

void UIName::Choose(int id) {
    AudioName::Instance().Click();
    idCar = id;
    item_1.Set("chosen", id == kStarterCars[0]);
    item_2.Set("chosen", id == kStarterCars[1]);
    ShowMetricCar(id);
    RenderCar(id, 0, CarDataBaseManager::Instance().Get(id).idSkinBasic);
}

float UIName::MetricValue(int id, int line) {
    return CarDataBaseManager::Instance().Stat(id, line);
}

float UIName::MetricShare(int id, int line) {
    const float top = GlobalGameParameters::Instance().maxValueUpgrade.at(line);
    return top > 0 ? MetricValue(id, line) / top : 0;
}

void UIName::ShowMetricCar(int id) {
    txtCarName.SetText(CarDataBaseManager::Instance().Get(id).nameObj);
    const std::array<std::pair<Text*, Slider*>, StatLine::Count> shown{
        {{&txtHanding, &sliderBarHanding}, {&txtSpeed, &sliderBarSpeed}, {&txtAcceleration, &sliderBarAcceleration}}};
    for (int line = 0; line < StatLine::Count; ++line) {
        shown[line].first->SetNumber(static_cast<long long>(MetricValue(id, line)));
        shown[line].second->SetValue(MetricShare(id, line));
    }
}

void UIName::RenderCar(int id, int level, int skin) {
    // The starter cars run on the wheel set of their own number.
    RenderCar::Instance().CarRender(rectRender, id, id, skin, level);
}

void UIName::Confirm() {
    if (init) return;
    init = true;
    if (Render* preview = Render::Find()) preview->Turntable().SetTurning(false);
    AudioName::Instance().Click();
    const std::string typed = Trimmed(inputName.GetText());
    Prefs().SetString(DataNameUserManager::kNameKey, typed.empty() ? kDefaultName : typed);
    PlayOut();

    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    cars.data.indexSelectCar = idCar;
    if (idCar == kStarterCars[1]) {
        cars.StateOf(kStarterCars[1]).isUnlock = true;
        cars.StateOf(kStarterCars[0]).isUnlock = false;
    }
    cars.SaveData();

    CarSkinDatabaseManager& skins = CarSkinDatabaseManager::Instance();
    const int skin = cars.Get(idCar).idSkinBasic;
    skins.StateOf(0).isUnlock = false;
    skins.StateOf(skin).isUnlock = true;
    skins.data.indexSelectSkin = skin;
    skins.SaveData();

    Prefs().SetInt(kFirstOpenKey, 1);
    Prefs().Flush();
    DataNameUserManager::Instance().SetNamePlayer(typed);
}

void UIName::OnHideDone() {
    Run(LoadGame());
}

Routine UIName::LoadGame() {
    co_await NextFrame();
    const SceneChange change = Scenes().Load(SceneName::Game);
    co_await Until([&change] { return change.IsDone(); });
    Destroy();
}

} // namespace ribbon
