/*
 * Keeps the groups in a list searched by name, with their volumes in decibels, and works out the
 * factor anew at each request, so a change of volume needs no other step.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace ribbon {

void AudioMixer::Define(std::string name, float volumeDb) {
    if (SetFloat(name, volumeDb)) return;
    groups.push_back({std::move(name), volumeDb});
}

bool AudioMixer::SetFloat(std::string_view name, float volumeDb) {
    // The cast is allowed because this method is not const, and so neither are the groups.
    auto* group = const_cast<Group*>(Find(name));
    if (group) group->volumeDb = volumeDb;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Group* group = Find(name);
    return group ? std::optional(group->volumeDb) : std::nullopt;
}

float AudioMixer::Gain(std::string_view name) const {
    if (name.empty()) return 1;
    const Group* group = Find(name);
    return group ? ToGain(group->volumeDb) : 0;
}

float AudioMixer::ToGain(float volumeDb) {
    // Every 20 decibels are a factor of ten: 0 gives 1 and -20 gives 0.1. The floor turns what
    // would be 0.0001 at -80 into true silence.
    return volumeDb <= kSilentDb ? 0 : std::pow(10.0f, volumeDb / 20);
}

const AudioMixer::Group* AudioMixer::Find(std::string_view name) const {
    const auto match = std::ranges::find(groups, name, &Group::name);
    return match == groups.end() ? nullptr : &*match;
}

} // namespace ribbon
