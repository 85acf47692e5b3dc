#pragma once

#include <string>
#include <vector>

namespace testing_support {

// What a shipped scene must carry for a feature: a component on an object and the reference fields of it that
// the scene has to fill. `objectPath` runs from a root object through child names ("PlayerCanvas/Joystick") and
// reaches inactive objects too; a field "record.member" reaches into a nested record, and a list field counts as
// filled only when it has entries and none of them is empty.
struct SceneWiringRow {
    std::string scene;
    std::string objectPath;
    std::string component;  // the registered type name; a derived component serves too
    std::vector<std::string> fields;
};

// A button whose operation is not built yet: it may stay unbound, and the walk reports it once it is bound so the
// entry goes.
struct PendingButton {
    std::string scene;
    std::string objectPath;
    std::string reason;
};

// The tables of every feature. Each feature's test file under tests/scenes/ adds its own at namespace scope:
//
//     const testing_support::SceneWiring kStonesWiring{"stones", {
//         {"GamePlay", "Hero0", "SuperHero_CharacterController", {"stonePrefab", "stonePhysicsMaterial"}},
//     }};
//
// and the scene walk (tests/scenes/SceneWalkTest.cpp) checks them all, so no shared list is edited.
class SceneWiring final {
public:
    SceneWiring(std::string feature, std::vector<SceneWiringRow> rows, std::vector<PendingButton> pending = {});

    struct Entry {
        std::string feature;
        std::vector<SceneWiringRow> rows;
        std::vector<PendingButton> pending;
    };
    [[nodiscard]] static const std::vector<Entry>& GetAll();

private:
    [[nodiscard]] static std::vector<Entry>& Registry();
};

}  // namespace testing_support
