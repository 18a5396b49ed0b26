#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace ribbon::platform {

/// A web page inside the game, with which it exchanges text messages.
class WebView {
public:
    virtual ~WebView() = default;

    virtual bool IsInitialized() const = 0;
    virtual void LoadHtml(const std::string& html) = 0;
    virtual void PostMessage(const std::string& message) = 0;

    /// From the page.
    Signal<const std::string&> messageReceived;
};

} // namespace ribbon::platform
