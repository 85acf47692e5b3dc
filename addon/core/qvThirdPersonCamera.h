#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

// The add-on's camera layer: a rotate-only mode that keeps the camera where it is and only turns it toward the
// target (for abilities that place the camera themselves), and its own static instance.
class qvThirdPersonCamera : public vThirdPersonCamera {
public:
    bool useRotateOnly = false;

    // The scene's add-on camera: the one found last, or found now by searching the scene; nullptr when none.
    [[nodiscard]] static qvThirdPersonCamera* Instance();

    static void Describe(engine::TypeTable<qvThirdPersonCamera>& table);

protected:
    void FixedUpdate() override;

private:
    void RotateOnly(float deltaSeconds);

    static engine::Ref<qvThirdPersonCamera> _instance;
};
