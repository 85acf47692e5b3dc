/*
 * Turns the distance the object covers between frames into left and right steps. Start records the
 * first position so that the first Update measures real movement. Update then adds up the travel
 * and calls PlayFootStep when a full stepDistance is reached. PlayFootStep can also be called
 * directly, which leaves the distance count and the next foot as they were.
 */
#include "packages/thirdperson/Footstep.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

using namespace engine;

void Footstep::Start() {
    motor_ = GetGameObject().GetComponent<vThirdPersonMotor>();
    if (!audioSource) {
        audioSource = GetGameObject().GetComponent<AudioSource>();
    }
    lastPosition_ = GetTransform().GetPosition();
}

void Footstep::Update() {
    Vector3 position = GetTransform().GetPosition();
    Vector3 moved = position - lastPosition_;
    // Stored before the early returns, so ground covered in the air or during an action does not
    // count as one long stride afterwards.
    lastPosition_ = position;
    const vThirdPersonMotor* motor = motor_.Resolve();
    // A body still sliding to a halt after the stick is released takes no more steps.
    bool walking = motor == nullptr ||
                   (motor->isGrounded && motor->inputMagnitude > 0.1f && !motor->customAction && !motor->ragdolled);
    // The part-walked step is dropped too, so walking starts again from zero.
    if (!walking || stepDistance <= 0.0f) {
        walked_ = 0.0f;
        return;
    }
    // Height is left out, so slopes and stairs count by their horizontal length.
    walked_ += Vector3(moved.x, 0.0f, moved.z).magnitude();
    if (walked_ < stepDistance) {
        return;
    }
    // Subtracting keeps the overshoot: with 0.8 per step, a total of 0.9 leaves 0.1 toward the
    // next one.
    walked_ -= stepDistance;
    PlayFootStep(nextLeft_);
    nextLeft_ = !nextLeft_;
}

void Footstep::PlayFootStep(bool leftFoot) {
    // Raised before the sound checks, so listeners also learn of silent steps.
    onStep.Invoke(leftFoot);
    AudioSource* source = audioSource.Resolve();
    if (source == nullptr || volume <= 0.0f || footStepClips.empty()) {
        return;
    }
    // The modulo keeps the index in range if the list has shrunk since the last step.
    Ref<AudioClip> clip = footStepClips[nextClip_ % footStepClips.size()];
    nextClip_ = (nextClip_ + 1) % footStepClips.size();
    source->PlayOneShot(clip, volume);
}

void Footstep::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
}

Vector3 Footstep::FootPosition(bool leftFoot) const {
    const Transform* foot = (leftFoot ? leftFootTrigger : rightFootTrigger).Resolve();
    return foot != nullptr ? foot->GetPosition() : GetTransform().GetPosition();
}

void Footstep::Describe(TypeTable<Footstep>& table) {
    table.Field("volume", &Footstep::volume);
    table.Field("stepDistance", &Footstep::stepDistance);
    table.Field("audioSource", &Footstep::audioSource);
    table.Field("footStepClips", &Footstep::footStepClips);
    table.Field("leftFootTrigger", &Footstep::leftFootTrigger);
    table.Field("rightFootTrigger", &Footstep::rightFootTrigger);
    table.Operation("PlayFootStep", &Footstep::PlayFootStep);
    table.Operation("SetVolume", &Footstep::SetVolume);
}
