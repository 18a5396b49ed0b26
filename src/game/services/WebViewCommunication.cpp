/*
 * Loads a small page into the web view and answers its messages with the screen's size. A button
 * posts a request, Answer replies with text, and the page's script displays that reply.
 */
#include "game/services/WebViewCommunication.h"

#include "engine/core/Log.h"
#include "engine/ui/Pointer.h"

namespace ribbon {
namespace {

constexpr const char* kPage = R"html(<!DOCTYPE html>
<button onclick="game.postMessage('GetDimensions')">Dimensions</button>
<button onclick="game.postMessage('GetWidth')">Width</button>
<button onclick="game.postMessage('GetHeight')">Height</button>
<p id="reply"></p>
<script>game.onmessage = event => document.getElementById('reply').textContent = event.data</script>
)html";

} // namespace

Routine WebViewCommunication::Open() {
    while (!webView.IsInitialized()) co_await NextFrame();
    // Connected before the page is loaded, so that no press of a button can come before there is a
    // listener.
    webView.messageReceived.Connect(*this, [this](const std::string& message) { Answer(message); });
    webView.LoadHtml(kPage);
}

void WebViewCommunication::Answer(const std::string& message) {
    const glm::ivec2 size(Input().ScreenSize());
    if (message == "GetDimensions") {
        // Doubled braces are literal ones for fmt. A screen of 1080 by 1920 gives
        // {"width":"1080","height":"1920"}, with both numbers as strings.
        webView.PostMessage(fmt::format(R"({{"width":"{}","height":"{}"}})", size.x, size.y));
    } else if (message == "GetWidth") {
        webView.PostMessage(std::to_string(size.x));
    } else if (message == "GetHeight") {
        webView.PostMessage(std::to_string(size.y));
    } else {
        Log::Warning("Unexpected message: {}", message);
    }
}

} // namespace ribbon
