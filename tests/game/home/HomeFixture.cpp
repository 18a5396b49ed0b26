#include "game/home/HomeFixture.h"

#include <fmt/format.h>

#include "game/core/UIName.h"

namespace ribbon {

void HomeFixture::SetUp() {
    stored[UIName::kFirstOpenKey] = int64_t{1};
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

void HomeFixture::WaitForTaps(std::string_view path) {
    ASSERT_TRUE(RunUntil([path] {
        Widget* widget = Ui().Find(path);
        return widget && Ui().Accepts(*widget);
    })) << path;
}

void HomeFixture::DoubleTap(std::string_view path) {
    WaitForTaps(path);
    Widget& widget = *Ui().Find(path);
    Ui().Post(widget, {});
    Ui().Post(widget, {});
    Step();
}

void HomeFixture::WatchAd() {
    ASSERT_TRUE(RunUntil([] { return IsShown("LocalAd/btnClose"); }));
    RunFor(3.5);
    Tap("LocalAd/btnClose");
    ASSERT_TRUE(RunUntil([] { return !IsShown("LocalAd"); }));
    Step(3);
}

} // namespace ribbon
