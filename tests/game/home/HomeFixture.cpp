#include "game/home/HomeFixture.h"

#include <fmt/format.h>

#include "game/core/UIName.h"

namespace ribbon {

void HomeFixture::SetUp() {
    stored[UIName::kFirstOpenKey] = int64_t{1};
    stored["data_special_deal"] = kDealsBought;
    Start();
}

void HomeFixture::Start() {
    Launch();
    WaitForTaps("HomeUI/btnPlay");
}

void HomeFixture::Restart() {
    Quit();
    for (auto& [key, value] : std::exchange(seeds, {})) stored[key] = std::move(value);
    Start();
}

void HomeFixture::SeedOpenedStage(int index) {
    Seed("DataMapSave",
         fmt::format(R"({{"Data": {{"City_Building": {{"CurrentMapIndex": {0}, "OpenedMapIndex": {0}}}}}}})", index));
}

} // namespace ribbon
