/*
 * Plays a list of steps one after another as a state machine that OnFrameStart advances.
 * TryNextStep waits until the current step can be done and its delay has passed, then starts it.
 * Taps and notes finish there; the other kinds set fingerHeld_, and StepHeldFinger carries them
 * through later frames. FinishStep moves nextStep_ on. A held step comes first in a frame, then a
 * finger due to be lifted, then an ad, then the next step, so ads are dealt with between steps.
 * Times are real seconds since startup.
 */
#include "frontend/AutoplayPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "packages/ads/AdMediationSdk.h"

#include <cmath>

using namespace engine;

namespace {
constexpr const char* kHouseAdClose = "HouseAd/Close";
constexpr const char* kHeroTag = "Player";
// How far the finger pushes the stick on a walk: past any stick's range, so the hero runs.
constexpr float kWalkPushPixels = 400.0f;
}  // namespace

// Leaves kind at its default, Tap; Hold, Drag and WalkTo build on this and set their own kind
// afterwards.
AutoplayPlayer::Step AutoplayPlayer::Tap(std::string scene, std::string button, float delaySeconds) {
    Step step;
    step.scene = std::move(scene);
    step.button = std::move(button);
    step.delaySeconds = delaySeconds;
    return step;
}

AutoplayPlayer::Step AutoplayPlayer::Hold(std::string scene, std::string button, float holdSeconds,
                                          float delaySeconds) {
    Step step = Tap(std::move(scene), std::move(button), delaySeconds);
    step.kind = StepKind::Hold;
    step.holdSeconds = holdSeconds;
    return step;
}

AutoplayPlayer::Step AutoplayPlayer::Drag(std::string scene, std::string stick, Vector2 offset, float holdSeconds,
                                          float delaySeconds) {
    Step step = Hold(std::move(scene), std::move(stick), holdSeconds, delaySeconds);
    step.kind = StepKind::Drag;
    step.drag = offset;
    return step;
}

AutoplayPlayer::Step AutoplayPlayer::WalkTo(std::string scene, std::string stick, std::string target,
                                            float arriveDistance, float timeoutSeconds) {
    // The delay is fixed at half a second. holdSeconds stays 0 because a walk ends by arrival or
    // timeout instead.
    Step step = Tap(std::move(scene), std::move(stick), 0.5f);
    step.kind = StepKind::WalkTo;
    step.target = std::move(target);
    step.arriveDistance = arriveDistance;
    step.timeoutSeconds = timeoutSeconds;
    return step;
}

AutoplayPlayer::Step AutoplayPlayer::WalkToEach(std::string scene, std::string stick, std::string target,
                                                float arriveDistance, float timeoutSeconds) {
    Step step = WalkTo(std::move(scene), std::move(stick), std::move(target), arriveDistance, timeoutSeconds);
    step.eachUntilGone = true;
    return step;
}

AutoplayPlayer::Step AutoplayPlayer::HoldKey(std::string scene, KeyCode key, float holdSeconds, float delaySeconds) {
    Step step;
    step.scene = std::move(scene);
    step.kind = StepKind::HoldKey;
    step.key = key;
    step.holdSeconds = holdSeconds;
    step.delaySeconds = delaySeconds;
    return step;
}

AutoplayPlayer::Step AutoplayPlayer::Wait(std::string scene, float seconds) {
    Step step;
    step.scene = std::move(scene);
    step.kind = StepKind::Wait;
    // Clears the default delay of 1 second, which would be added to the wait: Wait(scene, 3) would
    // otherwise take 4 seconds.
    step.delaySeconds = 0.0f;
    step.holdSeconds = seconds;
    return step;
}

AutoplayPlayer::Step AutoplayPlayer::Note(std::string scene, std::string text) {
    Step step;
    step.scene = std::move(scene);
    step.kind = StepKind::Note;
    step.delaySeconds = 0.0f;
    step.text = std::move(text);
    return step;
}

std::vector<AutoplayPlayer::Step> AutoplayPlayer::GetStartUpRoadScript() {
    return {
        Tap("MainMenu", "PlayButton"),
        Tap("MainMenu", "NextButton"),
        Tap("MainMenu", "DoneButton"),
    };
}

// The engine may hand back a player that is already there, so progress is set back to the first
// step. taps_ is not cleared and goes on growing.
AutoplayPlayer& AutoplayPlayer::Install(Engine& engine, std::vector<Step> script) {
    AutoplayPlayer& player = engine.GetOrAddSystem<AutoplayPlayer>();
    player.script_ = std::move(script);
    player.nextStep_ = 0;
    player.readySince_.reset();
    Debug::Log("Autoplay: a scripted player of {} steps is at the controls", player.script_.size());
    return player;
}

void AutoplayPlayer::OnFrameStart() {
    double now = Time::realtimeSinceStartupAsDouble();
    if (fingerHeld_) {
        // Read before StepHeldFinger, which may call FinishStep: after that, nextStep_ points at
        // another step or past the end. A wait or key hold has no touch to lift, so its end falls
        // through and the next step can be looked at in this same frame.
        bool touching = IsTouchStep(script_[nextStep_].kind);
        if (StepHeldFinger(now)) {
            return;
        }
        fingerHeld_ = false;
        fingerDown_ = touching;  // lifted below, like a tap's
    }
    // A tap is a finger down one frame and up the next.
    if (fingerDown_) {
        InputDriver::EndTouch(kFingerId);
        fingerDown_ = false;
        // Ends the frame here, so the same finger id is not put down again in the frame that
        // lifted it.
        return;
    }
    if (TryCloseHouseAd(now)) {
        return;
    }
    TryNextStep(now);
}

// True means an ad has the frame, even when nothing was pressed, and the script must not act;
// false lets TryNextStep run. adSince_ times one unbroken sighting of the close button.
bool AutoplayPlayer::TryCloseHouseAd(double now) {
    std::optional<Vector2> close = FindTapPoint(kHouseAdClose);
    if (!close) {
        adSince_.reset();
        return false;
    }
    // A rewarded video is watched to the end, or it grants nothing; it closes itself when it is over.
    std::optional<AdMediationSdk::ShowingAd> showing = AdMediationSdk::Get().GetShowingFullScreenAd();
    if (showing && showing->format == AdFormat::Rewarded) {
        adSince_.reset();
        return true;
    }
    if (!adSince_) {
        adSince_ = now;
    }
    // A close button first seen at 10.0 s is pressed in the first frame at or after 11.0 s.
    // Clearing adSince_ then makes a further press wait another full second if the ad is still up.
    if (now - *adSince_ >= kAdCloseSeconds) {
        PressFinger(kHouseAdClose, *close);
        fingerDown_ = true;
        adSince_.reset();
    }
    return true;
}

void AutoplayPlayer::TryNextStep(double now) {
    if (IsFinished()) {
        return;
    }
    const Step& step = script_[nextStep_];
    // Empty means the step cannot be done yet. Steps without a touch get a dummy point, so the
    // active scene alone decides for them.
    std::optional<Vector2> point;
    if (SceneManager::GetActiveScene().name == step.scene) {
        point = IsTouchStep(step.kind) ? FindTapPoint(step.button) : std::optional<Vector2>(Vector2{});
    }
    if (!point) {
        // The delay must pass without a break. With a delay of 1 s, a button tappable at 5.0,
        // covered at 5.6 and back at 6.0 is tapped at 7.0.
        readySince_.reset();
        return;
    }
    if (!readySince_) {
        readySince_ = now;
    }
    if (now - *readySince_ < step.delaySeconds) {
        return;
    }

    // Hold times and the walk timeout count from here, so the delay is not part of them.
    heldSince_ = now;
    if (step.kind == StepKind::Note) {
        Debug::Log("Autoplay: {} at {:.1f} s", step.text, now);
        FinishStep();
        return;
    }
    if (step.kind == StepKind::Wait) {
        fingerHeld_ = true;  // nothing is touched; the hold only keeps the time
        return;
    }
    if (step.kind == StepKind::HoldKey) {
        PressKey(step.key);
        fingerHeld_ = true;
        return;
    }
    PressFinger(step.button, *point);
    if (step.kind == StepKind::Tap) {
        // The step is over at once although the finger is still down; the flag alone makes the
        // next frame lift it.
        fingerDown_ = true;
        FinishStep();
        return;
    }
    fingerHeld_ = true;
    // Drag offsets and walk pushes are added to this point, not to the finger's last position, so
    // they don't build up from frame to frame.
    fingerStart_ = *point;
}

// Before it returns false, FinishStep has already run, here or in StepWalk, so the caller must not
// take script_[nextStep_] for the step that ended.
bool AutoplayPlayer::StepHeldFinger(double now) {
    const Step& step = script_[nextStep_];
    if (step.kind == StepKind::WalkTo) {
        return StepWalk(now);
    }
    if (step.kind == StepKind::Drag) {
        InputDriver::MoveTouch(kFingerId, fingerStart_ + step.drag);
    }
    if (now - heldSince_ < step.holdSeconds) {
        return true;
    }
    // OnFrameStart lifts touches but not keys, so the key has to be released here.
    if (step.kind == StepKind::HoldKey) {
        InputDriver::ReleaseKey(step.key);
    }
    FinishStep();
    return false;
}

bool AutoplayPlayer::StepWalk(double now) {
    const Step& step = script_[nextStep_];
    const GameObject* goal = FindWalkGoal(step);
    // Running out of targets is the normal end of a walk to each. For a single target, a null goal
    // goes on to FindWalkPush, which returns empty and leads to the warning below.
    if (goal == nullptr && step.eachUntilGone) {
        Debug::Log("Autoplay: no {} left", step.target);
        FinishStep();
        return false;
    }
    bool arrived = false;
    std::optional<Vector2> push = FindWalkPush(goal, step.arriveDistance, arrived);
    if (arrived && !step.eachUntilGone) {
        Debug::Log("Autoplay: reached {} at {:.1f} s", step.target, now);
        FinishStep();
        return false;
    }
    // A missing hero, goal or camera ends the walk at once, without waiting for the timeout. With
    // eachUntilGone the timeout covers the whole round, since heldSince_ is not renewed for each
    // object.
    if (!push || now - heldSince_ >= step.timeoutSeconds) {
        Debug::LogWarning("Autoplay: gave up walking to '{}' after {:.1f} s", step.target, now - heldSince_);
        FinishStep();
        return false;
    }
    // Standing on one of several: it goes once it has been used, and the walk turns to the next.
    if (arrived) {
        // Zero offset lets the stick go back to its centre while the finger stays down, ready to
        // steer to the next object.
        InputDriver::MoveTouch(kFingerId, fingerStart_);
        return true;
    }
    InputDriver::MoveTouch(kFingerId, fingerStart_ + *push);
    return true;
}

// Clearing readySince_ makes the next step's delay start from its own first ready frame.
void AutoplayPlayer::FinishStep() {
    readySince_.reset();
    ++nextStep_;
    if (IsFinished()) {
        Debug::Log("Autoplay: the script is done after {:.1f} s", Time::realtimeSinceStartupAsDouble());
    }
}

// Looked up anew each frame of the walk, so with eachUntilGone the goal changes as objects
// disappear or another becomes the nearest.
const GameObject* AutoplayPlayer::FindWalkGoal(const Step& step) {
    if (!step.eachUntilGone) {
        return GameObject::Find(step.target);
    }
    const GameObject* hero = GameObject::FindWithTag(kHeroTag);
    if (hero == nullptr) {
        return nullptr;
    }
    const Vector3 from = hero->GetTransform().GetPosition();
    const GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Transform* candidate : FindObjectsOfType<Transform>()) {
        if (candidate->GetGameObject().GetName() != step.target) {
            continue;
        }
        float distance = Vector3::Distance(candidate->GetPosition(), from);
        // The first match is taken whatever its distance; on a tie the earlier one stays.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &candidate->GetGameObject();
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Gives empty when something is missing, a zero push with `arrived` set when close enough, or else
// a push of fixed length. `arrived` is never set to false here, so the caller must do that first.
std::optional<Vector2> AutoplayPlayer::FindWalkPush(const GameObject* goal, float arriveDistance, bool& arrived) {
    const GameObject* hero = GameObject::FindWithTag(kHeroTag);
    const Camera* camera = Camera::main();
    if (hero == nullptr || goal == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    Vector3 toGoal = goal->GetTransform().GetPosition() - hero->GetTransform().GetPosition();
    // Height is ignored: a goal 3 m across, 4 m ahead and 10 m up counts as 5 m away.
    toGoal.y = 0.0f;
    if (toGoal.magnitude() <= arriveDistance) {
        arrived = true;
        return Vector2{};
    }
    Vector3 forward = camera->GetTransform().GetForward();
    Vector3 right = camera->GetTransform().GetRight();
    // Flattening shortens the forward of a tilted camera; normalizing below restores its length,
    // so that ahead and sideways weigh the same.
    forward.y = 0.0f;
    right.y = 0.0f;
    // The goal's offset along the camera's right and forward becomes the stick's x and y. For 3 m
    // right and 4 m ahead that is (3, 4), scaled to a push of (240, 320).
    Vector2 push{Vector3::Dot(toGoal, right.normalized()), Vector3::Dot(toGoal, forward.normalized())};
    // The goal is not reached, yet no direction is left, as when the camera looks straight down
    // and the goal is not to its side. A vector this short can't be normalized usefully, so the
    // stick is pushed straight up.
    if (push.magnitude() < 1e-4f) {
        return Vector2{0.0f, kWalkPushPixels};
    }
    return push.normalized() * kWalkPushPixels;
}

std::optional<Vector2> AutoplayPlayer::FindTapPoint(const std::string& nameOrPath) {
    const GameObject* object = GameObject::Find(nameOrPath);
    return object != nullptr ? FindTapPoint(*object) : std::nullopt;
}

std::optional<Vector2> AutoplayPlayer::FindTapPoint(const GameObject& object) {
    const Button* button = object.GetComponent<Button>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    // A stick has no button; it only needs to be on screen.
    if (rect == nullptr || !object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    if (button != nullptr && (!button->IsActiveAndEnabled() || !button->IsInteractable())) {
        return std::nullopt;
    }
    // The layout is brought up to date before input each frame; this runs before that.
    Canvas::ForceUpdateCanvases();
    Vector2 centre = rect->GetScreenRect().center();
    std::optional<RaycastResult> top = EventSystem::Get().RaycastTop(centre);
    if (!top) {
        return std::nullopt;
    }
    const GameObject* hit = top->gameObject.Resolve();
    // The topmost hit may be a child, such as a label on the button, and still counts; anything
    // else there covers the object.
    bool onTheButton = hit != nullptr && hit->GetTransform().IsChildOf(object.GetTransform());
    return onTheButton ? std::optional<Vector2>(centre) : std::nullopt;
}

// Decides both whether a step needs a tap point to start and whether a finger is lifted when it
// ends. A new StepKind counts as a touch unless it is excluded here.
bool AutoplayPlayer::IsTouchStep(StepKind kind) {
    return kind != StepKind::Wait && kind != StepKind::HoldKey && kind != StepKind::Note;
}

// StepHeldFinger releases the key, so the caller must set fingerHeld_ to keep the step running.
void AutoplayPlayer::PressKey(KeyCode key) {
    std::string name = "Key " + std::string(GetKeyCodeName(key));
    Debug::Log("Autoplay: holding {}", name);
    InputDriver::PressKey(key);
    taps_.push_back(std::move(name));
}

// Only puts the finger down: the caller must set fingerDown_ to lift it next frame, or fingerHeld_
// to keep it down.
void AutoplayPlayer::PressFinger(const std::string& name, Vector2 point) {
    Debug::Log("Autoplay: tapping {}", name);
    InputDriver::BeginTouch(kFingerId, point);
    taps_.push_back(name);
}
