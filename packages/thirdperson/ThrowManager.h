#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/InputBinding.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Throws the character's throwables (grenades): the throw button sends the next one from the throw point, along
// the point's forward tilted up by throwAngle, while any are left. Lives on an object among the character's
// children; abilities switch that object off while they run, which stops the throwing with it.
class ThrowManager : public engine::Behaviour {
public:
    InputBinding throwInput{"G", "RB", "Throw"};
    engine::Ref<engine::GameObject> objectToThrow;   // template with a rigid body
    engine::Ref<engine::Transform> throwStartPoint;  // this object's transform when unset
    float throwMaxForce = 12.0f;                     // meters per second at release
    float throwAngle = 20.0f;                        // degrees above the start point's forward
    int maxThrowObjects = 6;
    int currentThrowObject = 3;  // throwables left
    bool lockThrowInput = false;

    engine::Event<engine::Ref<engine::GameObject>> onThrowObject;

    [[nodiscard]] bool CanThrow() const;
    // Sends the next throwable; false when none is left or there is nothing to throw.
    bool Throw();
    // Adds throwables, up to maxThrowObjects.
    void AddThrowObjects(int count);
    // The launch velocity a throw now has.
    [[nodiscard]] engine::Vector3 GetThrowVelocity() const;

    static void Describe(engine::TypeTable<ThrowManager>& table);

protected:
    void Update() override;

private:
    [[nodiscard]] const engine::Transform& GetStartPoint() const;
};
