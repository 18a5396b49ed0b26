#pragma once

namespace ribbon {

/// How far an ad SDK's initialisation has come.
enum class SdkState { NotStarted, Starting, Ready, Failed };

inline bool IsStartingOrReady(SdkState state) {
    return state == SdkState::Starting || state == SdkState::Ready;
}

} // namespace ribbon
