#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/DamageRecord.h"

#include <vector>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class vCharacter;

// The character's limp body: limb bodies below the character's root, tied by joints, that follow the animation
// (kinematic) until the ragdoll is activated, then fall as one linked body under physics while the character's
// own capsule steps aside. Once every limb has come to rest the body has settled; a living character then stands
// up where its hips lie (ResetRagdoll), its limbs back in the animated pose. A hit that asks for a ragdoll (the
// character's onActiveRagdoll) activates it. Lives on the character's root; the limbs are every rigid body below
// it, found at start.
class Ragdoll final : public engine::Behaviour {
public:
    bool isActive = false;
    bool isSettled = false;
    float settleSpeed = 0.3f;          // meters per second: every limb slower than this counts as still
    float settleTime = 0.5f;           // seconds still before the body has settled
    float standUpDelay = 1.0f;         // seconds after settling before a living character stands up; below 0 never
    engine::LayerMask groundLayer{1};  // where a character that stands up finds its feet

    std::vector<engine::Ref<engine::Rigidbody>> limbs;  // found at start, the hips first

    engine::Event<> onActivateRagdoll;
    engine::Event<> onSettled;
    engine::Event<> onResetRagdoll;

    // The limbs take over with the root's velocity; the character is ragdolled. Nothing when already active.
    void ActivateRagdoll();
    // The limbs back in the animated pose, following the animation again; the character stands where the hips
    // lie and is no longer ragdolled. Nothing when not active.
    void ResetRagdoll();

    [[nodiscard]] bool IsActive() const { return isActive; }
    // The hips' body (the first limb), or nullptr without limbs.
    [[nodiscard]] engine::Rigidbody* GetHips() const;

    static void Describe(engine::TypeTable<Ragdoll>& table);

protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct LimbPose {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };

    void FindLimbs();
    [[nodiscard]] static bool HasSolidCollider(const engine::Rigidbody& body);
    void SetLimbsPhysical(bool physical, engine::Vector3 velocity);
    void SetCharacterBody(bool enabled);
    void IgnoreCapsuleContacts();
    void OnActiveRagdoll(DamageRecord damage);
    void TrackSettling(float deltaSeconds);
    [[nodiscard]] engine::Vector3 StandUpPosition() const;

    engine::Ref<vCharacter> character_;
    std::vector<LimbPose> animatedPose_;
    float stillTime_ = 0.0f;
    float standUpTimer_ = 0.0f;
    bool subscribed_ = false;
    bool contactsToIgnoreAgain_ = false;
};
