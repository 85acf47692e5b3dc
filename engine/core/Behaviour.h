#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

namespace engine {

class Collider;
struct Collision;

// A script: a component with an enabled flag and the lifecycle steps the engine calls.
//
// Awake and OnEnable run when the component is made on an active object (or when its object is first
// activated); Start runs once, before the first Update, and only while enabled and active. Disabling stops the
// update steps but not timed invocations; deactivating the object stops its routines.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsBehaviour() const override { return true; }
    [[nodiscard]] bool HasStarted() const { return started_; }

    // Timed invocation of a registered operation by name, in game time. Unknown names log an error.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view operation) const;
    [[nodiscard]] bool IsInvoking() const;

    // Routines hosted by this component: stopped when it is destroyed or its object is deactivated.
    // An inactive host refuses to start a routine, with an error line, and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    // Starts a registered operation that returns a Routine, by name.
    RoutineHandle StartRoutine(std::string_view operation);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view operation);
    void StopAllRoutines();

    // Lifecycle steps. Scripts override what they need.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnAnimatorMove() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    int executionOrder_ = 0;
    std::uint64_t sequence_ = 0;  // creation order, for stable sorting
};

}  // namespace engine
