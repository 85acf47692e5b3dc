#pragma once

#include <string>

// One call the game made into a platform stand-in, kept so tests (and a curious developer) can see exactly what
// was asked and in which order. `detail` holds the arguments that matter, as text.
struct SdkCall {
    std::string name;
    std::string detail;
};
