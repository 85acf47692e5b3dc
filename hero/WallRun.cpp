/*
 * Splits a wall run between two clocks: Update detects the wall and counts the run's time, while
 * FixedUpdate applies the forces. They meet in isWallRunning and wallRunTimer, which the
 * scene-bound start, stop and jump operations also change. The stick supplies only the axis names;
 * the values come from the input manager. Start must have filled rb before a fixed step or a jump
 * can push anything.
 */
#include "hero/WallRun.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/TouchJoystick.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

constexpr std::string_view kBuildingsTag = "Buildings";

}  // namespace

void WallRun::Start() {
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (!rb.IsValid()) {
        Debug::LogWarning("WallRun: '{}' has no Rigidbody to run on walls with", GetGameObject().GetName());
    }
    if (!joystick.IsValid()) {
        Debug::LogWarning("WallRun: joystick is unset on '{}', so its runs push nothing", GetGameObject().GetName());
    }
}

void WallRun::Update() {
    if (isWallRunning) {
        wallRunTimer += Time::deltaTime();
        // With the default limit of 2 seconds and frames of 0.5 seconds, the fourth frame of
        // counting ends the run. A limit of 0 ends it on the first counted frame.
        if (wallRunTimer >= maxWallRunTime) {
            isWallRunning = false;
            wallRunTimer = 0.0f;
            Debug::Log("Stop Run Building");
        }
        // No probe is made during a run or in the frame that ends it. If the wall is still ahead,
        // the next frame starts a new run with a fresh timer.
        return;
    }
    if (IsBuildingAhead()) {
        isWallRunning = true;
        wallRunTimer = 0.0f;
        Debug::Log("Detect Building");
    }
}

void WallRun::FixedUpdate() {
    if (!isWallRunning) {
        return;
    }
    Rigidbody* body = rb.Resolve();
    const TouchJoystick* stick = joystick.Resolve();
    if (body == nullptr || stick == nullptr) {
        return;
    }

    const float h = CrossPlatformInputManager::GetAxis(stick->horizontalAxisName);
    const float v = CrossPlatformInputManager::GetAxis(stick->verticalAxisName);
    // Normalizing keeps only the stick's direction, while the upward push keeps its tilt. With the
    // default forces, h = 0.3 and v = 0.4 give (6, 0, 8) newtons along the world axes plus 2
    // newtons along the body's up; a negative v pushes down.
    body->AddForce(Vector3(h, 0.0f, v).normalized() * wallRunForce, ForceMode::Force);
    body->AddForce(GetTransform().GetUp() * (v * verticalWallRunForce), ForceMode::Force);
}

void WallRun::Jump() {
    if (!isWallRunning) {
        return;
    }
    StopWallRun();
    if (Rigidbody* body = rb.Resolve()) {
        body->AddForce(Vector3::up * jumpForce, ForceMode::Impulse);
    }
}

void WallRun::StartWallRun() {
    // A call during a run is ignored, so it cannot extend the run by resetting its timer.
    if (isWallRunning) {
        return;
    }
    isWallRunning = true;
    wallRunTimer = 0.0f;
}

void WallRun::StopWallRun() {
    isWallRunning = false;
    wallRunTimer = 0.0f;
}

// The probe starts at the body's feet, on its own capsule, so the body's own colliders are looked past: the
// nearest thing ahead that is not the runner itself decides.
bool WallRun::IsBuildingAhead() const {
    const Transform& self = GetTransform();
    const Rigidbody* body = rb.Resolve();
    const Ray probe(self.GetPosition(), self.GetForward());
    std::vector<RaycastHit> hits = Physics::RaycastAll(probe, kWallProbeLength, Physics::AllLayers);
    // The loop below answers from the first foreign hit, so the hits must be ordered nearest
    // first.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    for (const RaycastHit& hit : hits) {
        const Collider* collider = hit.collider.Resolve();
        if (collider == nullptr || (body != nullptr && collider->GetAttachedRigidbody() == body)) {
            continue;
        }
        // Only the nearest foreign collider counts: an untagged crate at 0.5 m hides a building at
        // 1 m, and no run starts.
        return collider->CompareTag(kBuildingsTag);
    }
    return false;
}

void WallRun::Describe(TypeTable<WallRun>& table) {
    table.Field("wallRunForce", &WallRun::wallRunForce);
    table.Field("verticalWallRunForce", &WallRun::verticalWallRunForce);
    table.Field("maxWallRunTime", &WallRun::maxWallRunTime);
    table.Field("jumpForce", &WallRun::jumpForce);
    table.Field("joystick", &WallRun::joystick);
    table.Field("isWallRunning", &WallRun::isWallRunning);
    table.Field("wallRunTimer", &WallRun::wallRunTimer);
    table.Field("rb", &WallRun::rb);
    table.Operation("Jump", &WallRun::Jump);
    table.Operation("StartWallRun", &WallRun::StartWallRun);
    table.Operation("StopWallRun", &WallRun::StopWallRun);
}
