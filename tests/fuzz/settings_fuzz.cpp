// Settings files: any bytes read as a value or as nothing with an error line, never a crash.
#include "engine/core/Assets.h"
#include "engine/core/Value.h"
#include "engine/scene/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = fuzz::GetScratchFolder() / "assets";
    Assets::SetRoot(root);
    fuzz::WriteFile(root / "settings" / "fuzz.json", fuzz::AsText(data, size));
    std::optional<Value> value = Settings::Load("fuzz");
    (void)value;
    return 0;
}
