#pragma once

namespace testing_support {

// Registers the engine's and the game's component classes, once per test program.
void RegisterAllTypesOnce();

}  // namespace testing_support
