/*
 * Checks an address and records it on the running engine's Application system. OpenURL finishes
 * its checks before it looks for the system, so a refused address neither creates the system nor
 * replaces the last record. GetLastOpenedURL only looks the system up, so reading does not add it.
 */
#include "engine/net/Application.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/net/WebUrl.h"

#include <optional>

namespace engine {
namespace {

Application* FindOrAddApplication() {
    Engine* engine = Engine::TryCurrent();
    if (!Check(engine != nullptr, "Application: no engine is running")) {
        return nullptr;
    }
    return &engine->GetOrAddSystem<Application>();
}

}  // namespace

void Application::OpenURL(std::string_view url) {
    // The refusals never echo the address: whatever it holds stays out of the log.
    if (WebUrl::HasSpacesOrControlCharacters(url)) {
        Debug::LogWarning("Application.OpenURL: refused an address with spaces or control characters");
        return;
    }
    std::optional<WebUrl> parsed = WebUrl::TryParse(url);
    if (!parsed) {
        Debug::LogWarning("Application.OpenURL: refused an address that is not a plain http or https link");
        return;
    }
    Application* application = FindOrAddApplication();
    if (application == nullptr) {
        return;
    }

    // The whole address is copied, query included, because the view belongs to the caller; the log
    // line below gets only the parsed address's log text.
    application->lastOpenedUrl_ = std::string(url);
    Debug::Log("Application.OpenURL: opening {}", parsed->GetLogText());
}

std::string Application::GetLastOpenedURL() {
    Engine* engine = Engine::TryCurrent();
    const Application* application = engine != nullptr ? engine->GetSystem<Application>() : nullptr;
    return application != nullptr ? application->lastOpenedUrl_ : std::string();
}

}  // namespace engine
