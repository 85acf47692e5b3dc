#include "tests/support/SceneWiring.h"

#include <utility>

namespace testing_support {

// The tables are added while the test program starts; the function-local list exists before the first one.
SceneWiring::SceneWiring(std::string feature, std::vector<SceneWiringRow> rows, std::vector<PendingButton> pending) {
    Registry().push_back({std::move(feature), std::move(rows), std::move(pending)});
}

const std::vector<SceneWiring::Entry>& SceneWiring::GetAll() {
    return Registry();
}

std::vector<SceneWiring::Entry>& SceneWiring::Registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace testing_support
