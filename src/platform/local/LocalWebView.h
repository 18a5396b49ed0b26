#pragma once

#include "platform/WebView.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

/// A web view that draws nothing and runs no script. Whoever holds it plays the page's side of the conversation.
class LocalWebView : public LocalService, public WebView {
public:
    using LocalService::LocalService;

    bool IsInitialized() const override { return isInitialized; }
    void LoadHtml(const std::string& html) override { page = html; }
    void PostMessage(const std::string& message) override {
        Later([this, message] { pageReceived(message); });
    }

    const std::string& Page() const { return page; }
    void SendFromPage(const std::string& message) {
        Later([this, message] { messageReceived(message); });
    }

    Signal<const std::string&> pageReceived;

private:
    void Start() override { isInitialized = true; }

    std::string page;
    bool isInitialized = false;
};

} // namespace ribbon::platform
