#pragma once

#include "engine/data/Json.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// Who drives a car, as name tags and result rows show it.
struct PlayerOnlineInformation {
    std::string namePlayer;
    std::string flagSprite; ///< picture source
    std::string avatar;     ///< picture source

    void Describe(Fields& fields) {
        fields.Required("namePlayer", namePlayer).Required("flagSprite", flagSprite).Required("avatar", avatar);
    }
};

/// The race profiles: entry 0 is the player, all the others are rivals.
class DataNameUserManager : public SingletonAbstract<DataNameUserManager> {
public:
    static constexpr const char* kNameKey = "NamePlayer";

    using SingletonAbstract::SingletonAbstract;

    /// An empty name changes nothing. Storing the name is the caller's business.
    void SetNamePlayer(const std::string& name);
    /// Fills `data` with the indices of different rivals. An empty list is given six.
    void GetRandomData1(std::vector<int>& data) const;

    std::vector<PlayerOnlineInformation> playerOnlineInformation;

private:
    void LateAwake() override;
};

} // namespace ribbon
