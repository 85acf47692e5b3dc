#pragma once

#include "engine/core/EngineSystem.h"

#include <string>
#include <string_view>

namespace engine {

// The game's hand-off to the platform: opening an external link (a privacy page, a store page) in the browser.
// Only http and https addresses are opened; anything else is refused with a warning, so a bad setting cannot make
// the platform run a file or another app. The headless and desktop builds record the address instead of
// launching a browser, so tests can see what would have opened.
//
// The record belongs to the running engine (each new engine starts with none); the system adds itself to the
// running engine when first used, and game code calls the static functions.
class Application final : public EngineSystem {
public:
    // Logs the host and path only: a link may carry a key in its query.
    static void OpenURL(std::string_view url);
    // The last address OpenURL accepted in the running engine; empty when none was.
    [[nodiscard]] static std::string GetLastOpenedURL();

private:
    std::string lastOpenedUrl_;
};

}  // namespace engine
