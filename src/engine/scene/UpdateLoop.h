#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ribbon {

/// Calls the running behaviours, in the order in which they were switched on. Each phase lists only those that do
/// something in it, so a thousand idle props cost a frame nothing.
class UpdateLoop {
public:
    void Enlist(Behaviour& behaviour);

    void FixedUpdate();
    void Update();
    void LateUpdate();

    /// Tells every running behaviour of something that happened to the whole application.
    void Broadcast(const std::function<void(Behaviour&)>& tell);

private:
    using Phase = Behaviour::Phase;

    void StartNewcomers();
    template <class Callback>
    void Run(Phase phase, const Callback& callback);
    void Prune(Phase phase);

    std::array<std::vector<Ref<Behaviour>>, 5> lists;
};

UpdateLoop& Updates();

} // namespace ribbon
