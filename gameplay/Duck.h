#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class DuckShootingGameManager;

// A duck of the duck range: floats, flies or walks back and forth between its two path ends (mirrored at each
// end) or stands idle, and dies when shot. Lives on each duck template; a health controller on the duck calls
// DestroyDuck when a shot empties it.
class Duck final : public engine::Behaviour {
public:
    enum class DuckType { Floating = 0, Flying = 1, Idle = 2, Walking = 3 };

    static constexpr float kArriveDistance = 0.1f;  // meters: closer than this to a path end turns back

    DuckType duckType = DuckType::Floating;
    float floatingSpeed = 1.0f;  // meters per second
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    float flyingSpeed = 2.0f;  // meters per second; also every kind's turn rate
    bool movingForward = true;
    engine::Ref<engine::Transform> walkStartPoint;
    engine::Ref<engine::Transform> walkEndPoint;
    float walkSpeed = 1.5f;  // meters per second
    bool walkingForward = true;
    engine::Ref<engine::Animator> animator;
    std::string idleAnimationName = "Idle";
    std::string floatingAnimationName = "Floating";
    std::string flyingAnimationName = "Flying";
    std::string walkingAnimationName = "Walking";
    std::string deathAnimationName = "Death";
    std::string flyDeathAnimationName = "FlyDeath";
    std::string swimDeathAnimationName = "SwimDeath";
    engine::Ref<DuckShootingGameManager> gameManager;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::BoxCollider> boxCollider;

    void DestroyDuck();

    // Seconds of the first clip of the animator's controller with that name; 0 without one.
    [[nodiscard]] float GetClipLength(const std::string& clipName) const;
    [[nodiscard]] static const char* GetTypeName(DuckType type);

    static void Describe(engine::TypeTable<Duck>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveAlong(const engine::Ref<engine::Transform>& from, const engine::Ref<engine::Transform>& to, bool& forward,
                   float speed);
    void TurnTowards(engine::Vector3 target);
    void Fall();
    void PlayState(const std::string& state);
    [[nodiscard]] const std::string& GetMoveStateName() const;
    void OnHealthEmpty(engine::Ref<engine::GameObject> dying);
};
