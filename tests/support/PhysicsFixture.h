#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace testing_support {

enum class BodyKind { Static, Dynamic, Kinematic };

// An engine fixture with helpers that lay out physics scenes: boxes and spheres that are static, dynamic or
// kinematic, and stepping by whole fixed steps (one 0.02 s frame runs exactly one).
class PhysicsFixture : public EngineFixture {
protected:
    engine::GameObject& MakeBox(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                BodyKind kind = BodyKind::Static, int layer = 0);
    engine::GameObject& MakeSphere(const std::string& name, engine::Vector3 position, float radius,
                                   BodyKind kind = BodyKind::Static, int layer = 0);
    // A 100 x 1 x 100 static box whose top face is at y = 0.
    engine::GameObject& MakeGround();

    void Step(int steps = 1) { RunFrames(steps, engine::Time::fixedDeltaTime()); }

    [[nodiscard]] static engine::Rigidbody& BodyOf(engine::GameObject& object) {
        return *object.GetComponent<engine::Rigidbody>();
    }

private:
    static void AddBody(engine::GameObject& object, BodyKind kind);
};

}  // namespace testing_support
