/*
 * Plays at random with one simulated finger and measures the run at the same time. The start of a
 * frame drives a small state machine: StepAction carries on the running action, and once that is
 * over StartNextAction rolls a new one, which PickButton supplies with a target. The end of a
 * frame runs three independent timers: topping up charges, sampling, and starting the scene over.
 * The two halves meet in action_ and fingerDown_, which StartOver resets, and in tapped_ and
 * seen_, which PickButton and StartTap fill and TakeSample reports.
 */
#include "frontend/SoakPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeapUsage.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/AutoplayPlayer.h"
#include "gameplay/PlayerSkinsHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kGamePlay = "GamePlay";
// The way back into the gameplay scene from the menus (and past an ad on the way).
constexpr std::array<std::string_view, 4> kRoadButtons{"HouseAd/Close", "PlayButton", "NextButton", "DoneButton"};

// Ties a stored key to the counter and label of the same ability through member pointers, so one
// loop in TopUpCharges can serve them all.
struct ChargeSlot {
    const char* key;
    int PlayerSkinsHandler::*counter;
    Ref<Text> PlayerSkinsHandler::*text;
};

// The array size must match the number of rows: a row left out would be filled with null pointers,
// which TopUpCharges would then follow.
constexpr std::array<ChargeSlot, 6> kChargeSlots{{
    {"ThunderClapCounter", &PlayerSkinsHandler::ThunderClapCounter, &PlayerSkinsHandler::ThunderClapText},
    {"AtomicRushCounter", &PlayerSkinsHandler::AtomicRushCounter, &PlayerSkinsHandler::AtomicRushText},
    {"AreaRageCounter", &PlayerSkinsHandler::AreaRageCounter, &PlayerSkinsHandler::AreaRageText},
    {"ThrowStoneCounter", &PlayerSkinsHandler::ThrowStoneCounter, &PlayerSkinsHandler::ThrowStoneText},
    {"ThrowVehicleCounter", &PlayerSkinsHandler::ThrowVehicleCounter, &PlayerSkinsHandler::ThrowVehicleText},
    {"PunchFollowCounter", &PlayerSkinsHandler::PunchFollowCounter, &PlayerSkinsHandler::PunchFollowText},
}};

// Holds a bare object pointer, so a candidate is meant to be used within the PickButton call that
// found it and not kept across frames.
struct Candidate {
    GameObject* object = nullptr;
    Vector2 point;
    std::string path;
};

// Builds the path from the object up to its root, putting each parent's name in front. Objects
// with the same names all the way up share one path, so tapped_ and seen_ count them as one
// button.
[[nodiscard]] std::string GetPath(const GameObject& object) {
    std::string path = object.GetName();
    for (const Transform* parent = object.GetTransform().GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetGameObject().GetName() + "/" + path;
    }
    return path;
}

// Matches the end of the path, so "Canvas/HouseAd/Close" counts whatever canvas it hangs under.
// The size test must come first: with a path shorter than the road name the subtraction would wrap
// round to a huge offset and compare would throw.
[[nodiscard]] bool IsRoadButton(const std::string& path) {
    for (std::string_view road : kRoadButtons) {
        if (path.size() >= road.size() && path.compare(path.size() - road.size(), road.size(), road) == 0) {
            return true;
        }
    }
    return false;
}

// Adds an object once even when it carries several of the searched components. A button that also
// has an event trigger would otherwise sit in the list twice and be picked twice as often.
template <typename T>
void AddOwners(std::vector<GameObject*>& objects) {
    for (T* component : FindObjectsOfType<T>()) {
        GameObject* owner = &component->GetGameObject();
        if (std::find(objects.begin(), objects.end(), owner) == objects.end()) {
            objects.push_back(owner);
        }
    }
}

// Everything on screen a finger can press: buttons and toggles, and the hold-down controls (sprint, fire) that
// answer pointer events through a trigger or a virtual-button handler.
[[nodiscard]] std::vector<GameObject*> FindPressables() {
    std::vector<GameObject*> objects;
    AddOwners<Button>(objects);
    AddOwners<Toggle>(objects);
    AddOwners<EventTrigger>(objects);
    AddOwners<ButtonHandler>(objects);
    return objects;
}

[[nodiscard]] double ToMiB(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

// A second call finds the player already there and restarts only its random sequence; the running
// action, the counts and the meter carry on. The cast keeps the bits of the seed, so 4294967295
// becomes -1 and large seeds stay distinct.
SoakPlayer& SoakPlayer::Install(Engine& engine, std::uint32_t seed) {
    SoakPlayer& player = engine.GetOrAddSystem<SoakPlayer>();
    player.random_.InitState(static_cast<int>(seed));
    Debug::Log("Soak: a random player (seed {}) is at the controls", seed);
    return player;
}

// StepAction returning false means the action ended in this frame, and the next one starts at once
// without an idle frame. actionEnds_ is set and compared on this clock only; the timers in
// OnFrameEnd use another.
void SoakPlayer::OnFrameStart() {
    double now = Time::realtimeSinceStartupAsDouble();
    if (action_ != ActionKind::None && StepAction(now)) {
        return;
    }
    StartNextAction(now);
}

// The first two timers begin at 0, so the first frame tops up and samples, while the first restart
// waits for kStartOverSeconds. Each next time counts from now, not from the time that was due, so
// a long stall leads to one late run and not to a burst of them. When both fall due together, the
// sample is taken before the restart is asked for.
void SoakPlayer::OnFrameEnd() {
    double now = Time::unscaledTime();
    if (now >= nextTopUp_) {
        TopUpCharges();
        nextTopUp_ = now + kTopUpSeconds;
    }
    if (now >= nextSample_) {
        TakeSample(now);
        nextSample_ = now + kSampleSeconds;
    }
    if (now >= nextReload_) {
        StartOver();
        nextReload_ = now + kStartOverSeconds;
    }
}

// Some choices cannot be undone within a session (a panel opened over another hides the other's button for good),
// so now and then the player starts the scene over, as one who restarts the game would. It also shows whether a
// scene's load and unload leave anything behind. A restarted game runs at the normal pace: the time scale outlives
// a scene load, so a pause left open would otherwise freeze the new scene, and every later pause would take the
// stopped clock for the pace to go back to.
void SoakPlayer::StartOver() {
    // The finger is lifted before the load, so no touch stays down without an action that would
    // end it.
    if (fingerDown_) {
        InputDriver::EndTouch(kFingerId);
        fingerDown_ = false;
    }
    action_ = ActionKind::None;
    std::string scene = SceneManager::GetActiveScene().name;
    Debug::Log("Soak: starting {} over", scene);
    Time::SetTimeScale(1.0f);
    SceneManager::LoadScene(std::string_view(scene));
}

// A tap ends on the next frame whatever actionEnds_ says; a hold, a drag or a wait lasts until
// that time. Returning true keeps OnFrameStart from starting anything else.
bool SoakPlayer::StepAction(double now) {
    // A tap is a finger down one frame and up the next; then a pause, as a person reads the screen.
    if (action_ == ActionKind::Tap) {
        InputDriver::EndTouch(kFingerId);
        fingerDown_ = false;
        action_ = ActionKind::Wait;
        actionEnds_ = now + random_.Range(0.2f, 1.5f);
        return true;
    }
    if (now < actionEnds_) {
        if (action_ == ActionKind::Drag) {
            // Now and then the thumb swings round.
            if (random_.value() < 0.01f) {
                // The chance is rolled per frame: at 60 frames a second the direction changes
                // about every 1.7 seconds on average.
                drag_ = random_.insideUnitCircle().normalized() * random_.Range(30.0f, 400.0f);
            }
            InputDriver::MoveTouch(kFingerId, fingerStart_ + drag_);
        }
        return true;
    }
    if (fingerDown_) {
        InputDriver::EndTouch(kFingerId);
        fingerDown_ = false;
    }
    action_ = ActionKind::None;
    return false;
}

// Out of 100 rolls, 0 to 49 tap, 50 to 61 hold, 62 to 84 drag the stick and 85 to 99 wait.
// actions_ counts every roll, waits included.
void SoakPlayer::StartNextAction(double now) {
    ++actions_;
    int roll = random_.Range(0, 100);
    if (roll >= 85) {
        action_ = ActionKind::Wait;
        actionEnds_ = now + random_.Range(0.2f, 3.0f);
        return;
    }
    if (roll >= 62) {
        // Without a stick that can be touched the roll falls through to a button. A roll of 70
        // then ends as a plain tap, since the hold test further down stops at 62.
        GameObject* stick = GameObject::Find(kStick);
        std::optional<Vector2> point = stick != nullptr ? AutoplayPlayer::FindTapPoint(*stick) : std::nullopt;
        if (point) {
            StartDrag(*point, now);
            return;
        }
    }
    Vector2 point;
    GameObject* button = PickButton(point);
    // With nothing to press, a short wait spares the search for pressable objects from running
    // again on every frame.
    if (button == nullptr) {
        action_ = ActionKind::Wait;
        actionEnds_ = now + 0.3;
        return;
    }
    StartTap(*button, point, now);
    // A hold starts as a tap, so it is logged and recorded as tapped too. Changing the action
    // before the next frame keeps StepAction's tap branch from lifting the finger.
    if (roll >= 50 && roll < 62) {
        action_ = ActionKind::Hold;
        actionEnds_ = now + random_.Range(0.3f, 2.5f);
    }
}

void SoakPlayer::StartTap(GameObject& button, Vector2 point, double now) {
    std::string path = GetPath(button);
    Debug::Log("Soak: tapping {}", path);
    tapped_.insert(std::move(path));
    InputDriver::BeginTouch(kFingerId, point);
    fingerDown_ = true;
    fingerStart_ = point;
    action_ = ActionKind::Tap;
    actionEnds_ = now;
}

// The finger goes down on the stick itself; the offset in drag_ is first applied by StepAction on
// a later frame, so the stick sees a press and then a move. The length runs from 30 to 400.
void SoakPlayer::StartDrag(Vector2 point, double now) {
    InputDriver::BeginTouch(kFingerId, point);
    fingerDown_ = true;
    fingerStart_ = point;
    drag_ = random_.insideUnitCircle().normalized() * random_.Range(30.0f, 400.0f);
    action_ = ActionKind::Drag;
    actionEnds_ = now + random_.Range(0.5f, 5.0f);
}

// Leaves point alone when it returns null. Every object with a tap point goes into seen_, chosen
// or not, and as StartTap is only given objects from here, tapped_ stays a subset of seen_.
GameObject* SoakPlayer::PickButton(Vector2& point) {
    std::vector<Candidate> all;
    std::vector<Candidate> preferred;
    bool inGamePlay = SceneManager::GetActiveScene().name == kGamePlay;
    bool preferNew = random_.value() < 0.5f;
    for (GameObject* object : FindPressables()) {
        std::optional<Vector2> at = AutoplayPlayer::FindTapPoint(*object);
        if (!at) {
            continue;
        }
        Candidate candidate{object, *at, GetPath(*object)};
        seen_.insert(candidate.path);
        // In the gameplay scene half the calls favour buttons not tapped yet; in any other scene
        // the road buttons are favoured on every call. If no candidate qualifies, the choice is
        // made among all of them.
        bool wanted = inGamePlay ? preferNew && tapped_.count(candidate.path) == 0 : IsRoadButton(candidate.path);
        if (wanted) {
            // This has to be a copy made before the move below, which empties the candidate's
            // path.
            preferred.push_back(candidate);
        }
        all.push_back(std::move(candidate));
    }
    const std::vector<Candidate>& pool = preferred.empty() ? all : preferred;
    if (pool.empty()) {
        return nullptr;
    }
    // The upper bound of the integer range is exclusive, so the result is a valid index; the pool
    // must not be empty here.
    const Candidate& chosen = pool[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pool.size())))];
    point = chosen.point;
    return chosen.object;
}

// A counter of 2 is raised to 20, while one of 3 is left alone until it drops further. The
// counter, the stored value and the label are written together so that they agree.
void SoakPlayer::TopUpCharges() {
    PlayerSkinsHandler* hub = FindObjectOfType<PlayerSkinsHandler>();
    if (hub == nullptr) {
        return;
    }
    for (const ChargeSlot& slot : kChargeSlots) {
        if (hub->*slot.counter >= kTopUpBelow) {
            continue;
        }
        hub->*slot.counter = kTopUpCharges;
        PlayerPrefs::SetInt(slot.key, kTopUpCharges);
        if (Text* text = (hub->*slot.text).Resolve()) {
            text->SetText(std::to_string(kTopUpCharges));
        }
    }
}

// Only a sample that closes a minute gets past the early return, so the report comes about once a
// minute and not every five seconds. Minutes are logged from 1: index 0 reads as "minute 1".
void SoakPlayer::TakeSample(double now) {
    SoakMeter::Sample sample{now, World::Current().GetObjectCount(), GetHeapBytesInUse()};
    std::optional<SoakMeter::Minute> minute = meter_.Add(sample);
    if (!minute) {
        return;
    }
    Debug::Log("Soak: minute {}: {}..{} objects, heap {:.1f}..{:.1f} MiB, {} of {} buttons seen tapped, {} actions",
               minute->index + 1, minute->minObjects, minute->maxObjects, ToMiB(minute->minHeapBytes),
               ToMiB(minute->maxHeapBytes), tapped_.size(), seen_.size(), actions_);
    std::string untapped;
    // The set is walked in sorted order, so the same untapped buttons give the same text, and
    // comparing it with lastUntapped_ is enough to avoid logging an unchanged list again.
    for (const std::string& path : seen_) {
        if (tapped_.count(path) == 0) {
            untapped += (untapped.empty() ? "" : ", ") + path;
        }
    }
    if (!untapped.empty() && untapped != lastUntapped_) {
        Debug::Log("Soak: seen, not tapped yet: {}", untapped);
    }
    lastUntapped_ = std::move(untapped);
    if (!minute->growth.empty()) {
        Debug::LogError("Soak: minute {}: {}", minute->index + 1, minute->growth);
    }
}
