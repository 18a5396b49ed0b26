/*
 * Fills the values from a source that maps a key to text, be it the authored file or the remote
 * service. Both go through CopyFrom, so the same parsing and the same checks hold for them.
 */
#include "game/services/RemoteValues.h"

#include "engine/data/Resources.h"

namespace ribbon {
namespace {

// Pairs each key with the field it fills. A new value needs an entry here or in kNumbers, or else
// it is neither read nor among the keys that Authored allows.
constexpr std::pair<const char*, std::string RemoteValues::*> kTexts[] = {
    {"my_mediation", &RemoteValues::my_mediation},
    {"ads_config", &RemoteValues::ads_config},
    {"ads_config_native", &RemoteValues::ads_config_native},
    {"ConfigLuckyMachine", &RemoteValues::configLuckyMachine},
    {"ConfigEventLuckyMachine", &RemoteValues::configEventLuckyMachine},
    {"ConfigTesting", &RemoteValues::configTesting},
    {"LevelUnlock", &RemoteValues::levelUnlock},
};

constexpr std::pair<const char*, int RemoteValues::*> kNumbers[] = {
    {"countMapChangeEnvironment", &RemoteValues::countMapChangeEnvironment},
    {"banner_collab", &RemoteValues::banner_collab},
    {"banner_type", &RemoteValues::banner_type},
    {"value_impress_ads", &RemoteValues::value_impress_ads},
    {"value_super_impression_ads", &RemoteValues::value_super_impression_ads},
    {"isShowMasterPass", &RemoteValues::isShowMasterPass},
    {"isShowAdsWhenDie", &RemoteValues::isShowAdsWhenDie},
    {"isShowMiniNitro", &RemoteValues::isShowMiniNitro},
};

} // namespace

RemoteValues RemoteValues::Authored() {
    const Json file = Content().Read("Data/Services/RemoteDefaults");
    std::vector<std::string_view> keys;
    RemoteValues values;
    values.CopyFrom([&](const std::string& key) -> std::optional<std::string> {
        if (!file.Has(key)) return std::nullopt;
        // CopyFrom expects text, so a number 3 becomes "3" and a nested object becomes its JSON
        // text.
        return file[key].IsText() ? file[key].ReadText() : file[key].Dump();
    });
    for (const auto& text : kTexts) keys.emplace_back(text.first);
    for (const auto& number : kNumbers) keys.emplace_back(number.first);
    file.AllowOnly(keys);
    return values;
}

void RemoteValues::CopyFrom(const Source& source) {
    for (const auto& [key, field] : kTexts) {
        if (std::string text = source(key).value_or(""); !text.empty()) this->*field = std::move(text);
    }
    for (const auto& [key, field] : kNumbers) {
        // A missing or unreadable number becomes NAN, which fails both comparisons below, so the
        // field keeps its value. "2.9" gives 2 and "-2.9" gives -2.
        const double whole = std::trunc(ParseNumber<double>(source(key).value_or("")).value_or(NAN));
        // The range is checked before the cast, because casting a double that does not fit an int
        // is undefined behaviour.
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()) {
            this->*field = static_cast<int>(whole);
        }
    }
}

} // namespace ribbon
