#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ribbon {

/// The mix's groups. Each source may sound through one group, whose volume the game sets by the group's name; a
/// source in no group is heard at its own volume alone.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80; ///< at or below this a group is not heard at all

    /// Adds a group, or sets the volume of one that exists. Decibels.
    void Define(std::string name, float volumeDb = 0);

    /// False when there is no such group.
    bool SetFloat(std::string_view name, float volumeDb);
    std::optional<float> GetFloat(std::string_view name) const;

    /// The factor by which a group scales its sources; 1 for no group, 0 for an unknown one.
    float Gain(std::string_view name) const;

    static float ToGain(float volumeDb);

private:
    struct Group {
        std::string name;
        float volumeDb;
    };

    const Group* Find(std::string_view name) const;

    std::vector<Group> groups;
};

} // namespace ribbon
