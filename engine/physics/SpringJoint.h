#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

template <typename T>
class TypeTable;
class Rigidbody;

// A spring between this object's body and a connected body (or a fixed world point when there is none).
// It pulls only while the distance between the two anchors is outside minDistance..maxDistance by more than
// `tolerance`, with `spring` newtons per meter past the band and `damper` newton seconds per meter of the
// relative speed along the spring. Applied at every fixed step, just before the physics step.
// Needs a Rigidbody on the same object; one is added when missing.
class SpringJoint final : public Behaviour {
public:
    // The other end's body; empty ties this body to the world point `connectedAnchor`.
    Ref<Rigidbody> connectedBody;
    // This end, in this object's local space.
    Vector3 anchor;
    // When true, the first step sets `connectedAnchor` to where `anchor` is then (so the spring holds the
    // starting distance).
    bool autoConfigureConnectedAnchor = true;
    // The other end: in the connected body's local space, or a world point without a connected body.
    Vector3 connectedAnchor;
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float tolerance = 0.025f;
    // Scales how strongly each side answers the spring (how light the joint finds it): 2 moves that side twice
    // as much.
    float massScale = 1.0f;
    float connectedMassScale = 1.0f;

    // World positions of the two ends as the transforms place them now.
    [[nodiscard]] Vector3 GetWorldAnchor() const;
    [[nodiscard]] Vector3 GetWorldConnectedAnchor() const;
    [[nodiscard]] float GetCurrentDistance() const;

    // Called by the physics world once per fixed step, before it steps.
    void ApplySpring(float fixedDeltaTime);

    static void Describe(TypeTable<SpringJoint>& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] float GetStretch(float distance) const;

    bool anchorConfigured_ = false;
    bool registered_ = false;
};

}  // namespace engine
