/*
 * Declares the local ad network, whose loads and banners are answered from the settings after a
 * delay.
 */
#pragma once

#include "platform/AdNetwork.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

class LocalAd;

/// An ad network that fills its units with placeholders.
class LocalAdNetwork : public LocalService, public AdNetwork {
public:
    LocalAdNetwork(Node& node, const LocalSettings& settings, LocalAd& screen)
        : LocalService(node, settings), screen(screen) {}

    void Initialize(std::function<void(bool)> done) override;
    void Load(AdFormat format, const std::string& unitId, LoadResult done) override;
    std::shared_ptr<NetworkBanner> CreateBanner(const std::string& unitId) override;

private:
    // Borrowed and passed on to each full-screen ad, so it must outlive those ads as well.
    LocalAd& screen;
};

} // namespace ribbon::platform
