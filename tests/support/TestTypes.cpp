/*
 * Fills the global type registry through a function-local static, whose initializer runs on the
 * first call only, so later calls register nothing twice.
 */
#include "tests/support/TestTypes.h"

#include "engine/app/EngineTypes.h"
#include "engine/core/TypeInfo.h"
#include "game/GameTypes.h"

namespace testing_support {

void RegisterAllTypesOnce() {
    static const bool registered = [] {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        return true;
    }();
    (void)registered;
}

}  // namespace testing_support
