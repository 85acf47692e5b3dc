#pragma once

namespace engine {

// A part of the engine that the frame driver steps: scene loading, physics, input, animation, UI. Each
// overrides the phases it takes part in; the engine calls them in the frame's order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Systems with a lower priority are called first in every phase.
    [[nodiscard]] virtual int GetPriority() const { return 0; }

    // Before anything else this frame (a pending scene load is applied here).
    virtual void OnFrameStart() {}
    // After FixedUpdate, once per fixed step (the physics step and its contact callbacks).
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // Before Update (input edges).
    virtual void OnInput() {}
    // After Update, invocations and routines (the animator step).
    virtual void OnAnimate(float /*deltaTime*/) {}
    // After OnGUI.
    virtual void OnGui() {}
    // After the destroy queue, last thing in the frame.
    virtual void OnFrameEnd() {}
};

}  // namespace engine
