#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vThirdPersonController.h"

// The add-on's controller layer, the component on the hero: an ignore-falling flag for abilities that end falls
// themselves (swimming, flying), mirrored into the animator, and a gravity lock that stops the body and hands its
// vertical motion to an ability.
class qvThirdPersonController : public vThirdPersonController {
public:
    bool ignoreFalling = false;
    bool lockGravity = false;

    [[nodiscard]] bool GetIgnoreFalling() const { return ignoreFalling; }
    // Stores the flag and writes the animator bool "IgnoreFalling".
    void SetIgnoreFalling(bool value);
    [[nodiscard]] bool GetLockGravity() const { return lockGravity; }
    // Locking turns the body's gravity off and stops it; unlocking turns gravity back on. Either way
    // ignoreFalling follows the lock.
    void SetLockGravity(bool value);
    virtual void EnableGravity();
    virtual void DisableGravity();

    static void Describe(engine::TypeTable<qvThirdPersonController>& table);

protected:
    [[nodiscard]] bool IsFallingIgnored() const override { return ignoreFalling; }
};
