// Animator controller files: any bytes give a controller or error lines, never a crash or an abort.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RegisterTypesOnce();
    std::string error;
    std::unique_ptr<AnimatorController> controller =
        AnimatorControllerLoader::LoadText(fuzz::AsText(data, size), "animators/Fuzz.json", error);
    if (controller == nullptr && error.empty()) {
        fuzz::Fail("a refused controller came without an error");
    }
    return 0;
}
