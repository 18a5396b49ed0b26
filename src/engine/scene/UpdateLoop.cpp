/*
 * Holds one list of references per phase and calls the running behaviours in them. The bits in
 * `listed` say which lists hold a behaviour, and those in `declined` which it stays out of. Each
 * update first empties the Start list, then runs its own phase and prunes it.
 */
#include "engine/scene/UpdateLoop.h"

namespace ribbon {

void UpdateLoop::Enlist(Behaviour& behaviour) {
    for (size_t i = 0; i < lists.size(); ++i) {
        const uint8_t bit = Behaviour::Bit(static_cast<Phase>(i));
        // A behaviour switched off and on again before the next prune is still listed, so it keeps
        // its place and is not called twice.
        if ((behaviour.declined | behaviour.listed) & bit) continue;
        // Application events are rare, so their list is tidied here instead, whenever it is about to grow.
        if (static_cast<Phase>(i) == Phase::Application && lists[i].size() == lists[i].capacity()) {
            std::erase_if(lists[i], [](const Ref<Behaviour>& entry) { return !entry; });
        }
        behaviour.listed |= bit;
        lists[i].emplace_back(behaviour);
    }
}

void UpdateLoop::FixedUpdate() {
    StartNewcomers();
    Run(Phase::FixedUpdate, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void UpdateLoop::Update() {
    StartNewcomers();
    Run(Phase::Update, [](Behaviour& behaviour) { behaviour.Update(); });
}

void UpdateLoop::LateUpdate() {
    StartNewcomers();
    Run(Phase::LateUpdate, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void UpdateLoop::Broadcast(const std::function<void(Behaviour&)>& tell) {
    // Walks a copy, since a callback may enlist others and so move the list's storage.
    for (const Ref<Behaviour>& entry : std::vector(lists[static_cast<size_t>(Phase::Application)])) {
        if (entry && entry->running) tell(*entry);
    }
}

void UpdateLoop::StartNewcomers() {
    // A Start may enlist further newcomers, which Run leaves for the next round.
    while (!lists[static_cast<size_t>(Phase::Start)].empty()) {
        Run(Phase::Start, [](Behaviour& behaviour) {
            // Declined before the call, so that Prune drops the entry and switching off and on
            // later does not start it again.
            behaviour.Decline(Phase::Start);
            behaviour.Start();
        });
    }
}

template <class Callback>
void UpdateLoop::Run(Phase phase, const Callback& callback) {
    const auto& list = lists[static_cast<size_t>(phase)];
    // By index and only up to the present end: a callback may enlist more, and those have not been started yet.
    for (size_t i = 0, end = list.size(); i < end; ++i) {
        Behaviour* behaviour = list[i].Get();
        if (behaviour && behaviour->running) callback(*behaviour);
    }
    Prune(phase);
}

void UpdateLoop::Prune(Phase phase) {
    const uint8_t bit = Behaviour::Bit(phase);
    std::erase_if(lists[static_cast<size_t>(phase)], [bit](const Ref<Behaviour>& entry) {
        Behaviour* behaviour = entry.Get();
        if (!behaviour) return true;
        if (behaviour->running && !(behaviour->declined & bit)) return false;
        // Clearing the bit lets Enlist add the behaviour again when it is switched back on.
        behaviour->listed &= ~bit;
        return true;
    });
}

} // namespace ribbon
