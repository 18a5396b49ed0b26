#pragma once

#include "engine/scene/Component.h"
#include "platform/WebView.h"

namespace ribbon {

/// A test page for a web view, whose three buttons ask the game for the size of the screen. No scene uses it.
class WebViewCommunication : public Component {
public:
    WebViewCommunication(Node& node, platform::WebView& webView) : Component(node), webView(webView) {}

private:
    void Start() override { Run(Open()); }

    Routine Open();
    void Answer(const std::string& message);

    platform::WebView& webView;
};

} // namespace ribbon
