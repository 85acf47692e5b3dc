#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine
class qvIndicator;
class qvTarget;
class qvTargetManager;
class vHealthController;

namespace testing_support {

// A lock-on scene made in code: the main camera, a screen-space canvas with the indicator container and the
// registry, an indicator template with all three parts (name texts, distance text, both health bars), and
// enemies whose aim point carries a target. Build it inside an EngineFixture; ids are the world's.
class LockOnRig final {
public:
    explicit LockOnRig(engine::World& world);

    // A camera tagged "MainCamera" at `position` looking along `forward` (flat), 60 degrees tall on 1920 x 1080.
    engine::Camera& MakeCamera(engine::Vector3 position, engine::Vector3 forward);
    // The registry under a canvas with its indicator container.
    qvTargetManager& MakeRegistry();
    // A character root with health at `position` and, 1 m up, its aim point with a target (debug lines off),
    // enabled at once: make the registry first.
    qvTarget& MakeTarget(const std::string& name, engine::Vector3 position, int maxHealth = 100);
    // The same, without a health controller above the target.
    qvTarget& MakeTargetWithoutHealth(const std::string& name, engine::Vector3 position);
    // A point on the ground plane `distance` meters from `origin`, `degrees` to the right of +z.
    [[nodiscard]] static engine::Vector3 AtAngle(engine::Vector3 origin, float degrees, float distance);

    [[nodiscard]] engine::GameObject& GetIndicatorTemplate() { return *indicatorTemplate_; }
    [[nodiscard]] static vHealthController& HealthOf(const qvTarget& target);
    [[nodiscard]] static qvIndicator& IndicatorOf(const qvTarget& target);

private:
    engine::GameObject& MakeIndicatorTemplate();
    qvTarget& AddTarget(engine::GameObject& root, const std::string& name);

    engine::World& world_;
    engine::GameObject* indicatorTemplate_ = nullptr;
};

}  // namespace testing_support
