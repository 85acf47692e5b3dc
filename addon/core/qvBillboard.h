#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Keeps its object facing the same way as the main camera (labels and health bars over characters). Lives on the
// object to turn; turns every frame while there is a main camera.
class qvBillboard : public qvBehaviour {
public:
    std::string comment;  // a note for whoever edits the scene
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Camera> mainCamera;  // found when needed

    static void Describe(engine::TypeTable<qvBillboard>& table);

protected:
    void Awake() override;
    void Update() override;
};
