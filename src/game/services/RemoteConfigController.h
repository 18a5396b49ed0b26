#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/services/RemoteValues.h"

namespace ribbon {

/// The mirror of the remote configuration. It fetches once at start-up, and from then on everybody reads its copy and
/// nobody asks the service. A failed fetch never holds the game up: the authored values stand, and it tries again
/// whenever the app regains focus.
class RemoteConfigController : public DontDestroySingletonAbstract<RemoteConfigController> {
public:
    using DontDestroySingletonAbstract::DontDestroySingletonAbstract;

    /// Starts the start-up fetch.
    void Init();
    /// Starts a repeat fetch, whose success also gives the ads their new configuration.
    void Reinit();

    /// Ready to be read: the start-up fetch has ended, one way or the other.
    bool IsInit() const { return isInit; }
    /// A fetch has succeeded.
    bool IsFetch() const { return isFetch; }
    bool IsFetching() const { return isFetching; }

    RemoteValues values = RemoteValues::Authored();

private:
    void Start() override { isStart = true; }
    void OnApplicationFocus(bool focused) override;

    void Fetch();
    void ReFetch();
    /// Ends a fetch. True when there were fetched values to copy: its own, or those of one that ran beside it.
    bool RefrectProperties(bool succeeded);

    bool isStart = false;
    bool isInit = false;
    bool isFetch = false;
    bool isFetching = true;
};

} // namespace ribbon
