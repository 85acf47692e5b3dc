#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine
class vThirdPersonMotor;

// Footstep sounds: while the character walks on the ground, a step sounds every `stepDistance` meters it
// travels, left and right foot in turn, at `volume`. Swimming sets the volume to 0 in water and back after.
// Lives on the character's root with an audio source (its own, or the one set); the foot objects tell where each
// step lands (splashes and dust are spawned there).
class Footstep final : public engine::Behaviour {
public:
    float volume = 1.0f;        // 0..1, the scale of every step's sound
    float stepDistance = 0.8f;  // meters walked per step
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> footStepClips;  // played in turn
    engine::Ref<engine::Transform> leftFootTrigger;
    engine::Ref<engine::Transform> rightFootTrigger;

    engine::Event<bool> onStep;  // true for the left foot

    // One step now on that foot (also for animation events): a sound at `volume`, unless the volume is 0.
    void PlayFootStep(bool leftFoot);
    void SetVolume(float value);
    [[nodiscard]] float GetVolume() const { return volume; }
    // Where the step of that foot lands: the foot's object, else the character's feet.
    [[nodiscard]] engine::Vector3 FootPosition(bool leftFoot) const;

    static void Describe(engine::TypeTable<Footstep>& table);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<vThirdPersonMotor> motor_;
    engine::Vector3 lastPosition_;
    float walked_ = 0.0f;
    bool nextLeft_ = true;
    std::size_t nextClip_ = 0;
};
