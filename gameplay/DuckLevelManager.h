/*
 * Declares the component that stocks a level with ducks from templates and keeps a list of those
 * it placed. The lists and counts are its input, `ducks` its running state; InstantiateDucks has
 * to run before GetDuckCount says anything about the level.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "gameplay/Duck.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One duck-shooting level: places floating, flying, idle and walking ducks on their paths and points and owns
// them. Lives on each level template.
class DuckLevelManager final : public engine::Behaviour {
public:
    // Templates of all kinds mixed; the kind is read from each one's Duck component.
    std::vector<engine::Ref<engine::GameObject>> duckPrefabs;
    std::vector<engine::Ref<engine::Transform>> floatingDuckStartPoints;
    std::vector<engine::Ref<engine::Transform>> floatingDuckEndPoints;
    // An upper limit: the number of start and end points can lower it.
    int floatingDuckCount = 0;
    std::vector<engine::Ref<engine::Transform>> flyingDuckStartPoints;
    std::vector<engine::Ref<engine::Transform>> flyingDuckEndPoints;
    int flyingDuckCount = 0;
    std::vector<engine::Ref<engine::Transform>> walkingDuckStartPoints;
    std::vector<engine::Ref<engine::Transform>> walkingDuckEndPoints;
    int walkingDuckCount = 0;
    std::vector<engine::Ref<engine::Transform>> idleDuckPoints;
    int idleDuckCount = 0;
    std::vector<engine::Ref<engine::GameObject>> ducks;  // placed by InstantiateDucks

    void InstantiateDucks();
    void DestroyDucks();
    void OnDuckDestroyed(engine::Ref<engine::GameObject> destroyedDuck);

    // Ducks listed, not ducks alive: a killed duck counts until OnDuckDestroyed or DestroyDucks
    // takes it off.
    [[nodiscard]] int GetDuckCount() const { return static_cast<int>(ducks.size()); }

    static void Describe(engine::TypeTable<DuckLevelManager>& table);

private:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    // Logs missingWarning and places nothing if either list is empty.
    void PlacePathDucks(Duck::DuckType type, const Points& starts, const Points& ends, int count,
                        const char* missingWarning);
    void PlaceIdleDucks();
    void PlaceDuck(Duck::DuckType type, engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end);
    // Null if no template is of that kind.
    [[nodiscard]] const engine::GameObject* DrawTemplate(Duck::DuckType type) const;
};
