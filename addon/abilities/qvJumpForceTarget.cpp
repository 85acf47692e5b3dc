/*
 * Looks up the object's body and renderer once at start, then answers where on the object a push
 * should aim. Until Start has run, targetRigidbody is normally empty and the pad's Push skips the
 * object.
 */
#include "addon/abilities/qvJumpForceTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

using namespace engine;

void qvJumpForceTarget::Start() {
    targetRigidbody = GetGameObject().GetComponent<Rigidbody>();
    targetRenderer = GetGameObject().GetComponentInChildren<Renderer>();
}

Vector3 qvJumpForceTarget::GetApplyPoint() const {
    // A mode whose component is missing falls through to the object's position, so the caller gets
    // a usable point in every case.
    if (windStormApplyTarget == 0) {
        if (const Rigidbody* body = targetRigidbody.Resolve()) {
            return body->GetWorldCenterOfMass();
        }
    }
    if (windStormApplyTarget == 2) {
        // Bounds are read on each call, so the centre follows the renderer as it moves.
        if (const Renderer* renderer = targetRenderer.Resolve()) {
            return renderer->bounds().center;
        }
    }
    return GetTransform().GetPosition();
}

void qvJumpForceTarget::Describe(TypeTable<qvJumpForceTarget>& table) {
    table.Base<qvBehaviour>();
    table.Field("windStormApplyTarget", &qvJumpForceTarget::windStormApplyTarget);
    table.Field("targetRigidbody", &qvJumpForceTarget::targetRigidbody);
    table.Field("targetRenderer", &qvJumpForceTarget::targetRenderer);
}
