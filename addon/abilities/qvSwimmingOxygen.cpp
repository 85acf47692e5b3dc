// Oxygen under water, the breath bar and mouth bubbles, and the splashes of entering the water and of strokes.
#include "addon/abilities/qvParticleSizeAdjuster.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvParticlePlayer.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "packages/thirdperson/Footstep.h"

#include <cmath>

using namespace engine;

bool qvSwimming::BreathConsumption() {
    qvThirdPersonController* controller = Controller();
    if (controller == nullptr || controller->isDead) {
        return false;
    }
    float dt = Time::deltaTime();
    bool oxygenOn = oxygen.origin > 0.0f;
    bool breathing = true;
    if (oxygenOn) {
        Slider* slider = oxygenSlider.Resolve();
        if (swimMode_ != SwimModeAnimatorState::UnderWater) {
            // Recovers a share of what is missing, so it slows towards the top: 40 of 100 with a
            // speed of 2 and a frame of 0.02 gains 4 percent of 60, or 2.4. The return below also
            // skips the bubbles.
            oxygen.current = Mathf::Lerp(oxygen.current, oxygen.origin, oxygenRecoverySpeed * dt);
            if (slider != nullptr) {
                slider->SetValue(oxygen.current);
            }
            return true;
        }
        // The frame the level reaches 0 only stops the swim input; the next frame under water ends the hero.
        if (oxygen.current <= 0.0f) {
            oxygen.current = 0.0f;
            // Rounded up because the change is a whole number: a health of 12.3 takes -13, where
            // cutting it to -12 would leave 0.3.
            controller->ChangeHealth(-static_cast<int>(std::ceil(controller->currentHealth)));
            SetMouthBubble(false);
        } else {
            oxygen.current -= breathAmount * dt;
        }
        if (slider != nullptr) {
            slider->SetValue(oxygen.current);
        }
        breathing = oxygen.current > 0.0f;
    }

    qvParticleEmitter* emitter = mouthBubbleEmitter.Resolve();
    if (emitter == nullptr) {
        return breathing;
    }
    mouthBubbleTimer += dt;
    // mouthBubbleFrequency is the number of seconds between two puffs, so a larger value means
    // fewer bubbles.
    if (mouthBubbleTimer < mouthBubbleFrequency) {
        return breathing;
    }
    mouthBubbleTimer = 0.0f;
    float amount = 1.0f;
    if (oxygenOn) {
        float ratio = oxygen.current / oxygen.origin;
        amount = mouthBubbleAmountCurve.Evaluate(ratio);
        if (AudioSource* source = audioSource.Resolve()) {
            source->volume = mouthBubbleVolumeCurve.Evaluate(ratio);
            // This clip serves high oxygen and also stands in when the fitting one is not set.
            // With a range of 0.3 to 0.6, a ratio of 0.3 picks mouthBubbleBClip, 0.5 picks
            // mouthBubbleMClip and 0.8 stays here.
            Ref<AudioClip> clip = mouthBubbleSClip;
            if (ratio <= lightBreathOxygenRatio.min && mouthBubbleBClip) {
                clip = mouthBubbleBClip;
            } else if (lightBreathOxygenRatio.min < ratio && ratio <= lightBreathOxygenRatio.max && mouthBubbleMClip) {
                clip = mouthBubbleMClip;
            }
            if (clip) {
                source->PlayOneShot(clip);
            }
        }
    }
    if (debugMode) {
        Debug::Log("MouthBubbleEmitter: {}", amount);
    }
    emitter->Emit(amount);
    return breathing;
}

void qvSwimming::SetOxygenSlider(bool enable) {
    if (Slider* slider = oxygenSlider.Resolve()) {
        slider->GetGameObject().SetActive(enable);
    }
}

void qvSwimming::SetMouthBubble(bool enable) {
    GameObject* bubbles = mouthBubbleFX.Resolve();
    // Asking for the state already set must not clear the timer, or repeated calls would hold the
    // next puff back.
    if (bubbles == nullptr || bubbles->IsActiveSelf() == enable) {
        return;
    }
    mouthBubbleTimer = 0.0f;
    bubbles->SetActive(enable);
}

void qvSwimming::AddOxygen(float value) {
    // Capped at the full amount: 95 plus 10 of 100 gives 100.
    oxygen.current = Mathf::Min(oxygen.current + value, oxygen.origin);
}

// Falling speeds are negative, so the splash needs a velocity at or below the threshold. With a
// threshold of -5, a fall at -3 makes none, and one at -8 makes a splash with a size ratio of 1.6.
void qvSwimming::PlayEntrySplash() {
    const qvThirdPersonController* controller = Controller();
    if (!divingWaterSplashFXPrefab || controller == nullptr || controller->verticalVelocity > waterSplashVelocity) {
        return;
    }
    Vector3 hero = GetTransform().GetPosition();
    GameObject* splash = CreateEffect(divingWaterSplashFXPrefab, Vector3(hero.x, waterSurfaceLevel_, hero.z),
                                      GetTransform().GetRotation(), nullptr);
    if (splash == nullptr) {
        return;
    }
    // A threshold of 0 would make every entry splash at an endless size: the splash then keeps its own size.
    float ratio = waterSplashVelocity != 0.0f ? Mathf::Abs(controller->verticalVelocity / waterSplashVelocity) : 1.0f;
    if (qvParticleSizeAdjuster* adjuster = splash->GetComponent<qvParticleSizeAdjuster>()) {
        adjuster->SetSizeRatio(ratio);
    }
}

void qvSwimming::PlayFootWaterSplash(bool leftFoot) {
    const Footstep* steps = footStep.Resolve();
    const qvThirdPersonController* controller = Controller();
    if (steps == nullptr || !swimWaterSplashFXPrefab || controller == nullptr) {
        return;
    }
    // Only a firm stroke at the surface splashes; idling, dashing or gentle input does not.
    if (swimMode_ != SwimModeAnimatorState::AboveWater || swimState_ != SwimStateAnimatorState::Swim ||
        controller->inputMagnitude < 0.75f) {
        return;
    }
    const Transform* foot = leftFoot ? steps->leftFootTrigger.Resolve() : steps->rightFootTrigger.Resolve();
    if (foot == nullptr) {
        return;
    }
    // Placed above or below the foot at the height of the water, so the splash lies on the surface
    // however deep the foot is.
    Vector3 at(foot->GetPosition().x, waterSurfaceLevel_, foot->GetPosition().z);
    GameObject* splash = CreateEffect(swimWaterSplashFXPrefab, at, GetTransform().GetRotation(), nullptr);
    if (splash == nullptr) {
        return;
    }
    if (qvParticlePlayer* player = splash->GetComponent<qvParticlePlayer>()) {
        player->Play();
    }
}
