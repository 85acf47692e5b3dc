#include "frontend/AutoplayPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
constexpr const char* kHouseAdClose = "HouseAd/Close";
}  // namespace

std::vector<AutoplayPlayer::Step> AutoplayPlayer::GetStartUpRoadScript() {
    return {
        {"MainMenu", "PlayButton", 1.0f},
        {"MainMenu", "NextButton", 1.0f},
        {"MainMenu", "DoneButton", 1.0f},
    };
}

AutoplayPlayer& AutoplayPlayer::Install(Engine& engine, std::vector<Step> script) {
    AutoplayPlayer& player = engine.GetOrAddSystem<AutoplayPlayer>();
    player.script_ = std::move(script);
    player.nextStep_ = 0;
    player.readySince_.reset();
    Debug::Log("Autoplay: a scripted player of {} taps is at the controls", player.script_.size());
    return player;
}

void AutoplayPlayer::OnFrameStart() {
    // A tap is a finger down one frame and up the next.
    if (fingerDown_) {
        InputDriver::EndTouch(kFingerId);
        fingerDown_ = false;
        return;
    }
    double now = Time::realtimeSinceStartupAsDouble();
    if (TryCloseHouseAd(now)) {
        return;
    }
    TryNextStep(now);
}

bool AutoplayPlayer::TryCloseHouseAd(double now) {
    std::optional<Vector2> close = FindTapPoint(kHouseAdClose);
    if (!close) {
        adSince_.reset();
        return false;
    }
    if (!adSince_) {
        adSince_ = now;
    }
    if (now - *adSince_ >= kAdCloseSeconds) {
        Tap(kHouseAdClose, *close);
        adSince_.reset();
    }
    return true;
}

void AutoplayPlayer::TryNextStep(double now) {
    if (IsFinished()) {
        return;
    }
    const Step& step = script_[nextStep_];
    std::optional<Vector2> point;
    if (SceneManager::GetActiveScene().name == step.scene) {
        point = FindTapPoint(step.button);
    }
    if (!point) {
        readySince_.reset();
        return;
    }
    if (!readySince_) {
        readySince_ = now;
    }
    if (now - *readySince_ < step.delaySeconds) {
        return;
    }

    Tap(step.button, *point);
    readySince_.reset();
    ++nextStep_;
}

std::optional<Vector2> AutoplayPlayer::FindTapPoint(const std::string& nameOrPath) {
    GameObject* object = GameObject::Find(nameOrPath);
    if (object == nullptr) {
        return std::nullopt;
    }
    const Button* button = object->GetComponent<Button>();
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (button == nullptr || rect == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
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
    bool onTheButton = hit != nullptr && hit->GetTransform().IsChildOf(object->GetTransform());
    return onTheButton ? std::optional<Vector2>(centre) : std::nullopt;
}

void AutoplayPlayer::Tap(const std::string& name, Vector2 point) {
    Debug::Log("Autoplay: tapping {}", name);
    InputDriver::BeginTouch(kFingerId, point);
    fingerDown_ = true;
    taps_.push_back(name);
}
