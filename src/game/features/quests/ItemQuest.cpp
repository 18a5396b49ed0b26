#include "game/features/quests/ItemQuest.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace ribbon {
namespace {

/// The quest's title for the target of a tier. A title that its own braces would break is shown as it stands.
std::string TitleOf(const std::string& format, int target) {
    try {
        return fmt::vformat(format, fmt::make_format_args(target));
    } catch (const fmt::format_error&) {
        return format;
    }
}

} // namespace

ItemQuest::ItemQuest(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

void ItemQuest::Init(const DataItemQuest& item, const Handlers& rowHandlers) {
    kind = item.typeQuest;
    handlers = rowHandlers;
    const DataDailyQuestManager& quests = DataDailyQuestManager::Instance();
    const DataQuest& progress = quests.dataUser.dicData.at(kind);
    const int target = quests.CurrentTarget(kind);
    // A counter past the tier being worked on shows how far it has come, up to the last tier's target.
    const int shown = std::min(progress.curValue, item.target.back());
    const bool claimable = quests.CanClaim(kind);

    imgIcon.SetSource(IconOf(kind));
    txtName.SetText(TitleOf(item.nameQuest, target));
    txtPoint.SetText(fmt::format("+{}", item.pointReward));
    txtProgress.SetText(fmt::format("{}/{}", progress.isCollected ? std::min(shown, target) : shown, target));
    slider.SetValue(progress.isCollected ? 1 : static_cast<float>(progress.curValue) / static_cast<float>(target));
    objClaimed.SetActive(progress.isCollected);
    btnGo.SetActive(!progress.isCollected && !claimable);
    btnClaim.SetActive(claimable);
    Set("look", std::string(progress.isCollected ? "done" : claimable ? "claim" : "go"));
    Set("tier", fmt::format("{}/{}", std::min(progress.countTargetDone + 1, item.Tiers()), item.Tiers()));
    SetActive(true);
}

const char* ItemQuest::IconOf(Quest quest) {
    switch (quest) {
        case Quest::Nitro: return "nitro";
        case Quest::UpgradeCar: return "upgrade";
        case Quest::FirstPlace: return "trophy";
        case Quest::Race: return "flag_finish";
        case Quest::RewardAds: return "ad";
        case Quest::CrashEnemy: return "car";
        case Quest::CrashObstacle: return "target";
        case Quest::MiniNitro: return "speed";
        case Quest::SuperKart: return "item_box";
        case Quest::DestroyTank: return "bullet";
    }
    return "quest";
}

} // namespace ribbon
