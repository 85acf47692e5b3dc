#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
}
class qvSimpleDemoFish;

// A flock of demo fish in the box of this object's position and scale. At start it fills the box with fish made
// from its template; now and then it moves the point they all swim toward.
class qvSimpleDemoFlock : public qvBehaviour {
public:
    engine::Ref<engine::GameObject> fishPrefab;  // template carrying a qvSimpleDemoFish
    int fishCount = 10;

    // The fish of the flock, shared; a fish that dies leaves it.
    static std::vector<engine::Ref<qvSimpleDemoFish>> fishList;
    // The point the fish swim toward, as an offset from the flock's position (meters, inside half its scale).
    static engine::Vector3 targetPosition;

    // Half the scale on each axis: the box's extents and the reach of the target.
    [[nodiscard]] engine::Vector3 HalfExtents() const;
    // The target in world space.
    [[nodiscard]] engine::Vector3 GetTargetWorldPosition() const;
    // A random point of the box, as an offset from the flock's position.
    [[nodiscard]] engine::Vector3 RandomOffset() const;

    static void Describe(engine::TypeTable<qvSimpleDemoFlock>& table);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
