/*
 * Fills the box given by the object's position and scale with copies of a fish template, and rolls
 * each frame for a new swim target. Start checks the template, then places, switches on, links and
 * lists each copy. The fish list and the target offset are static, so flocks share them, and each
 * flock adds its own position to the offset.
 */
#include "addon/abilities/qvSimpleDemoFlock.h"

#include "addon/abilities/qvSimpleDemoFish.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>

using namespace engine;

namespace {

// A new target about once every two hundred frames: 49 chances in 9,999.
constexpr int kTargetRollMax = 10000;
constexpr int kTargetRollBelow = 50;

}  // namespace

std::vector<Ref<qvSimpleDemoFish>> qvSimpleDemoFlock::fishList;
Vector3 qvSimpleDemoFlock::targetPosition;

void qvSimpleDemoFlock::Start() {
    const GameObject* original = fishPrefab.Resolve();
    if (original == nullptr) {
        Debug::LogWarning("qvSimpleDemoFlock.Start: '{}' has no fish template", GetGameObject().GetName());
        return;
    }
    // Checked once on the template, because the loop below uses the component of each copy without
    // a null check.
    if (original->GetComponent<qvSimpleDemoFish>() == nullptr) {
        Debug::LogWarning("qvSimpleDemoFlock.Start: the fish template '{}' has no qvSimpleDemoFish",
                          original->GetName());
        return;
    }
    Vector3 centre = GetTransform().GetPosition();
    for (int i = 0; i < fishCount; ++i) {
        GameObject& made = Instantiate(*original, centre + RandomOffset(), Quaternion::identity);
        made.SetActive(true);
        qvSimpleDemoFish* fish = made.GetComponent<qvSimpleDemoFish>();
        fish->SetFlock(Ref<qvSimpleDemoFlock>(this));
        fishList.emplace_back(fish);
    }
}

void qvSimpleDemoFlock::Update() {
    if (Random::Range(1, kTargetRollMax) < kTargetRollBelow) {
        // Drawn from this flock's box but stored for all flocks.
        targetPosition = RandomOffset();
    }
}

void qvSimpleDemoFlock::OnDestroy() {
    // Removes only dead references, so living fish stay in the shared list.
    std::erase_if(fishList, [](const Ref<qvSimpleDemoFish>& fish) { return !fish.IsValid(); });
}

Vector3 qvSimpleDemoFlock::HalfExtents() const {
    return GetTransform().GetLossyScale() * 0.5f;
}

Vector3 qvSimpleDemoFlock::GetTargetWorldPosition() const {
    return GetTransform().GetPosition() + targetPosition;
}

Vector3 qvSimpleDemoFlock::RandomOffset() const {
    Vector3 half = HalfExtents();
    // A scale of 10 on x gives offsets from -5 to 5.
    return Vector3(Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), Random::Range(-half.z, half.z));
}

void qvSimpleDemoFlock::Describe(TypeTable<qvSimpleDemoFlock>& table) {
    table.Base<qvBehaviour>();
    table.Field("fishPrefab", &qvSimpleDemoFlock::fishPrefab);
    table.Field("fishCount", &qvSimpleDemoFlock::fishCount);
}
