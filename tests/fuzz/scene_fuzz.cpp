// Scene and template files: read, checked and, when they pass, built and given a frame to run. Whatever the
// bytes, the loader answers with error lines, never a crash.
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "engine/scene/SceneLoader.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RegisterTypesOnce();
    // The templates a scene names are the shipped ones.
    Assets::SetRoot(SUPERHERO_SOURCE_DIR "/assets");
    static const std::filesystem::path file = fuzz::GetScratchFolder() / "scenes" / "Fuzz.json";
    fuzz::WriteFile(file, fuzz::AsText(data, size));

    Engine engine;
    std::optional<Value> value = SceneLoader::ReadFile(file, "scenes/Fuzz.json");
    if (!value) {
        return 0;
    }
    if (value->IsObject() && value->Find("root") != nullptr) {
        if (SceneLoader::ValidateTemplate(*value, "templates/Fuzz.json")) {
            (void)SceneLoader::BuildTemplate(*value, "templates/Fuzz.json", [](GameObject&) {});
        }
        return 0;
    }
    if (SceneLoader::LoadScene(*value, "scenes/Fuzz.json")) {
        engine.Tick(Engine::kDefaultFrameSeconds);
    }
    return 0;
}
