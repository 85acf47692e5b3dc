/*
 * Turns queued device changes into one steady picture of input per frame. The Queue methods only
 * append to queue_; OnInput ages the touches, replays the queue in order, works out the mouse
 * delta and then updates the axes, which read the results of the earlier steps. Key edges are
 * stored as frame numbers and compared with the current frame when asked, so they need no
 * clearing. Named reads go through an index from name to table positions, with axis overrides
 * looked up first. Virtual axes and buttons are kept apart and owned here by name.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

#include <cmath>

namespace engine {

// One flat record for every device; kind decides which of the other fields mean anything, and
// index is a stick axis or a finger id. The Queue methods use designated initializers, which must
// follow this field order.
struct InputSystem::QueuedChange {
    enum class Kind { Key, MousePosition, MouseMove, Scroll, JoystickAxis, Touch };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    Vector2 vector{};
    int index = 0;
    float value = 0.0f;
    TouchPhase phase = TouchPhase::Began;
};

namespace {

// Guards the index into keys_, which has kKeyCodeLimit slots. Code 0 is refused as well, so it can
// be neither queued nor read as held.
bool IsValidKey(KeyCode key) {
    int index = static_cast<int>(key);
    return index > 0 && index < kKeyCodeLimit;
}

bool IsEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

InputSystem::InputSystem() {
    SetAxisTable(InputAxisTable::LoadFromSettings());
}

// Defined here because the header only forward-declares the virtual axis and button classes, and
// unique_ptr needs the complete types to destroy them.
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() {
    return Engine::Current().GetOrAddSystem<InputSystem>();
}

void InputSystem::OnInput() {
    int frame = Time::frameCount();
    float deltaTime = Time::unscaledDeltaTime();
    // Must run before the queue is replayed: it clears last frame's phases and deltas, and would
    // otherwise wipe the changes about to be applied.
    AgeTouches();
    // Scroll is an amount per frame, so it starts from zero and sums the queued notches; stick
    // values instead stay until a new one arrives.
    scrollDelta_ = Vector2::zero;
    for (const QueuedChange& change : queue_) {
        switch (change.kind) {
            case QueuedChange::Kind::Key: ApplyKey(change.key, change.down, frame); break;
            case QueuedChange::Kind::MousePosition: mousePosition_ = change.vector; break;
            case QueuedChange::Kind::MouseMove: mousePosition_ += change.vector; break;
            case QueuedChange::Kind::Scroll: scrollDelta_ += change.vector; break;
            case QueuedChange::Kind::JoystickAxis: joystickAxes_[change.index] = change.value; break;
            case QueuedChange::Kind::Touch: ApplyTouch(change, deltaTime); break;
        }
    }
    queue_.clear();
    // Taken after the whole queue, so it covers jumps and moves together. From (10, 5), a position
    // of (20, 5) followed by a move of (3, 0) gives a delta of (13, 0).
    mouseDelta_ = mousePosition_ - lastFrameMousePosition_;
    lastFrameMousePosition_ = mousePosition_;
    // Comes last because the axes read the keys, sticks, mouse delta and scroll settled above.
    UpdateAxes(deltaTime);
}

// The downFrame test keeps a quick tap visible. A key pressed and released in the step of frame 7
// is no longer held, yet reads as held during frame 7 and not in frame 8.
bool InputSystem::GetKey(KeyCode key) const {
    const KeyState* state = FindKey(key);
    return state != nullptr && (state->held || state->downFrame == Time::frameCount());
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    const KeyState* state = FindKey(key);
    return state != nullptr && state->downFrame == Time::frameCount();
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    const KeyState* state = FindKey(key);
    return state != nullptr && state->upFrame == Time::frameCount();
}

// Mouse and joystick buttons count too, as they live in keys_ beside the keyboard keys.
bool InputSystem::IsAnyKeyHeld() const {
    int frame = Time::frameCount();
    for (const KeyState& state : keys_) {
        if (state.held || state.downFrame == frame) {
            return true;
        }
    }
    return false;
}

bool InputSystem::IsAnyKeyDown() const {
    int frame = Time::frameCount();
    for (const KeyState& state : keys_) {
        if (state.downFrame == frame) {
            return true;
        }
    }
    return false;
}

std::optional<float> InputSystem::TryGetAxis(std::string_view name) const {
    return TryGetAxisReading(name, &AxisState::value);
}

std::optional<float> InputSystem::TryGetAxisRaw(std::string_view name) const {
    return TryGetAxisReading(name, &AxisState::raw);
}

std::optional<bool> InputSystem::TryGetButton(std::string_view name) const {
    return TryGetButtonEdge(name, [this](KeyCode key) { return GetKey(key); });
}

std::optional<bool> InputSystem::TryGetButtonDown(std::string_view name) const {
    return TryGetButtonEdge(name, [this](KeyCode key) { return GetKeyDown(key); });
}

std::optional<bool> InputSystem::TryGetButtonUp(std::string_view name) const {
    return TryGetButtonEdge(name, [this](KeyCode key) { return GetKeyUp(key); });
}

void InputSystem::ReportMissingName(std::string_view kind, std::string_view name) {
    std::string key = std::string(kind) + ":" + std::string(name);
    // insert reports true only for a new entry, which limits the log to one line. The kind is part
    // of the entry, so a name missing under two kinds is logged once for each.
    if (reportedMissing_.insert(key).second) {
        Debug::LogError("Input: {} '{}' is not set up in the axis table", kind, name);
    }
}

// Clears only the axis states. Keys and overrides stay, so an axis whose button is still held
// moves away from 0 again at the next input step.
void InputSystem::ResetAxes() {
    for (AxisState& state : axisStates_) {
        state = {};
    }
}

// Rebuilds everything derived from the table: one fresh state per axis at the same index, and the
// name index, where axes sharing a name are listed in table order. Missing names may be reported
// again, since the new table can differ. Axis overrides are kept.
void InputSystem::SetAxisTable(InputAxisTable table) {
    table_ = std::move(table);
    axisStates_.assign(table_.GetAxes().size(), AxisState{});
    axesByName_.clear();
    const std::vector<InputAxisSettings>& axes = table_.GetAxes();
    for (std::size_t i = 0; i < axes.size(); ++i) {
        axesByName_[axes[i].name].push_back(i);
    }
    reportedMissing_.clear();
}

void InputSystem::QueueKey(KeyCode key, bool down) {
    // Checked here because ApplyKey later indexes keys_ without a check of its own.
    if (!Check(IsValidKey(key), "InputSystem.QueueKey: not a key")) {
        return;
    }
    queue_.push_back({.kind = QueuedChange::Kind::Key, .key = key, .down = down});
}

void InputSystem::QueueMousePosition(Vector2 position) {
    queue_.push_back({.kind = QueuedChange::Kind::MousePosition, .vector = position});
}

void InputSystem::QueueMouseMove(Vector2 delta) {
    queue_.push_back({.kind = QueuedChange::Kind::MouseMove, .vector = delta});
}

void InputSystem::QueueScroll(Vector2 delta) {
    queue_.push_back({.kind = QueuedChange::Kind::Scroll, .vector = delta});
}

void InputSystem::QueueJoystickAxis(int axis, float value) {
    // OnInput uses the index directly on joystickAxes_, so a bad one has to be stopped before it
    // enters the queue.
    if (!Check(axis >= 0 && axis < kJoystickAxisCount, "InputSystem.QueueJoystickAxis: no such stick axis")) {
        return;
    }
    queue_.push_back({.kind = QueuedChange::Kind::JoystickAxis, .index = axis, .value = value});
}

void InputSystem::QueueTouch(int fingerId, Vector2 position, TouchPhase phase) {
    queue_.push_back({.kind = QueuedChange::Kind::Touch, .vector = position, .index = fingerId, .phase = phase});
}

void InputSystem::SetAxisOverride(std::string name, float value) {
    axisOverrides_[std::move(name)] = value;
}

void InputSystem::ClearAxisOverride(std::string_view name) {
    if (auto it = axisOverrides_.find(name); it != axisOverrides_.end()) {
        axisOverrides_.erase(it);
    }
}

// The map owns the axis and the caller gets a Ref to it. The Ref is made before the unique_ptr is
// moved into the map; the move leaves the object at the same address. The name is also moved only
// after its last use.
Ref<VirtualAxis> InputSystem::RegisterVirtualAxis(std::string name) {
    if (virtualAxes_.contains(name)) {
        Debug::LogError("CrossPlatformInputManager: there is already a virtual axis named '{}' registered", name);
        return {};
    }
    auto axis = std::make_unique<VirtualAxis>(name);
    Ref<VirtualAxis> ref(axis.get());
    virtualAxes_.emplace(std::move(name), std::move(axis));
    return ref;
}

Ref<VirtualButton> InputSystem::RegisterVirtualButton(std::string name) {
    if (virtualButtons_.contains(name)) {
        Debug::LogError("CrossPlatformInputManager: there is already a virtual button named '{}' registered", name);
        return {};
    }
    auto button = std::make_unique<VirtualButton>(name);
    Ref<VirtualButton> ref(button.get());
    virtualButtons_.emplace(std::move(name), std::move(button));
    return ref;
}

void InputSystem::UnregisterVirtualAxis(std::string_view name) {
    if (auto it = virtualAxes_.find(name); it != virtualAxes_.end()) {
        virtualAxes_.erase(it);
    }
}

void InputSystem::UnregisterVirtualButton(std::string_view name) {
    if (auto it = virtualButtons_.find(name); it != virtualButtons_.end()) {
        virtualButtons_.erase(it);
    }
}

Ref<VirtualAxis> InputSystem::FindVirtualAxis(std::string_view name) const {
    auto it = virtualAxes_.find(name);
    return it != virtualAxes_.end() ? Ref<VirtualAxis>(it->second.get()) : Ref<VirtualAxis>();
}

Ref<VirtualButton> InputSystem::FindVirtualButton(std::string_view name) const {
    auto it = virtualButtons_.find(name);
    return it != virtualButtons_.end() ? Ref<VirtualButton>(it->second.get()) : Ref<VirtualButton>();
}

// Returns null for a code outside the valid range, which the key queries turn into false.
const InputSystem::KeyState* InputSystem::FindKey(KeyCode key) const {
    return IsValidKey(key) ? &keys_[static_cast<std::size_t>(key)] : nullptr;
}

// Only a real change of state records an edge. A repeated press of a held key leaves downFrame
// alone, so key repeat does not look like a new press, and releasing a key that is not held does
// nothing.
void InputSystem::ApplyKey(KeyCode key, bool down, int frame) {
    KeyState& state = keys_[static_cast<std::size_t>(key)];
    if (down && !state.held) {
        state.held = true;
        state.downFrame = frame;
    } else if (!down && state.held) {
        state.held = false;
        state.upFrame = frame;
    }
}

void InputSystem::ApplyTouch(const QueuedChange& change, float deltaTime) {
    // Skips touches that have already ended, so a finger id can begin a new touch while its old
    // one is still listed for its last frame.
    auto touch = std::find_if(touches_.begin(), touches_.end(),
                              [&change](const Touch& t) { return t.fingerId == change.index && !IsEnded(t); });
    if (change.phase == TouchPhase::Began && touch == touches_.end()) {
        Touch began;
        began.fingerId = change.index;
        began.position = change.vector;
        began.rawPosition = change.vector;
        began.deltaTime = deltaTime;
        touches_.push_back(began);
        return;
    }
    if (touch == touches_.end()) {
        return;  // a finger that is not down cannot move or lift
    }
    // A second Began for a finger already down is handled as a move, so no finger gets two live
    // touches.
    if (change.phase == TouchPhase::Began || change.phase == TouchPhase::Moved) {
        // Adds up over the frame: from x 10, moves to 14 and then 20 give 4 + 6 = 10. AgeTouches
        // resets the sum at the next step.
        touch->deltaPosition += change.vector - touch->position;
        touch->position = change.vector;
        touch->deltaTime = deltaTime;
        // A touch that moves in its first frame keeps Began, so scripts still see it start.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
        return;
    }
    // A finger lifted in the frame it touched down still shows one frame as down, so a tap is seen.
    if (touch->phase == TouchPhase::Began) {
        endingTouches_.push_back(touch->fingerId);
        return;
    }
    touch->phase = change.phase;
}

// Ended touches are removed first, which gives each of them one full frame in the list. The
// delayed lifts are marked last, or the reset to Stationary would hide them. A tap within frame 5
// shows Began in 5, Ended in 6 and is gone in 7.
void InputSystem::AgeTouches() {
    std::erase_if(touches_, IsEnded);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
    }
    for (int fingerId : endingTouches_) {
        for (Touch& touch : touches_) {
            if (touch.fingerId == fingerId) {
                touch.phase = TouchPhase::Ended;
            }
        }
    }
    endingTouches_.clear();
}

void InputSystem::UpdateAxes(float deltaTime) {
    const std::vector<InputAxisSettings>& axes = table_.GetAxes();
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const InputAxisSettings& axis = axes[i];
        AxisState& state = axisStates_[i];
        switch (axis.type) {
            case InputAxisType::KeyOrMouseButton: UpdateButtonAxis(axis, state, deltaTime); break;
            case InputAxisType::MouseMovement:
                // Not scaled by deltaTime, because mouse and scroll deltas are already amounts per
                // frame.
                state.raw = ReadMovement(axis.axis) * axis.sensitivity;
                state.value = state.raw;
                break;
            case InputAxisType::JoystickAxis: {
                // The index comes from the axis table, so it is checked before use; an axis
                // outside the range reads 0.
                bool known = axis.axis >= 0 && axis.axis < kJoystickAxisCount;
                state.raw = known ? joystickAxes_[static_cast<std::size_t>(axis.axis)] * axis.sensitivity : 0.0f;
                state.value = state.raw;
                break;
            }
        }
    }
}

// Buttons move the value towards -1, 0 or 1 at `sensitivity` units a second; once none is held it falls back
// at `gravity`. With snap, pushing the other way starts from 0 rather than crawling back through it.
void InputSystem::UpdateButtonAxis(const InputAxisSettings& axis, AxisState& state, float deltaTime) const {
    bool positive = GetKey(axis.positiveButton) || GetKey(axis.altPositiveButton);
    bool negative = GetKey(axis.negativeButton) || GetKey(axis.altNegativeButton);
    // Holding both directions cancels out to 0, so the value then falls back by gravity as if
    // nothing were held.
    float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    state.raw = target;
    if (target == 0.0f) {
        state.value = Mathf::MoveTowards(state.value, 0.0f, axis.gravity * deltaTime);
        return;
    }
    // A negative product means the value and the target lie on opposite sides of 0. With
    // sensitivity 3, a step of 0.1 s and value 0.6, pressing the negative button gives -0.3 with
    // snap and 0.3 without it.
    if (axis.snap && state.value * target < 0.0f) {
        state.value = 0.0f;
    }
    state.value = Mathf::Clamp(Mathf::MoveTowards(state.value, target, axis.sensitivity * deltaTime), -1.0f, 1.0f);
}

float InputSystem::ReadMovement(int axisIndex) const {
    switch (axisIndex) {
        case 0: return mouseDelta_.x;
        case 1: return mouseDelta_.y;
        case 2: return scrollDelta_.y;
        default: return 0.0f;
    }
}

// Applied when an axis is read, so the stored states stay free of inversion and dead zone. A size
// equal to dead passes; only smaller ones become 0.
float InputSystem::Output(const InputAxisSettings& axis, float value) const {
    float output = axis.invert ? -value : value;
    return std::fabs(output) < axis.dead ? 0.0f : output;
}

// Serves both the smoothed and the raw reading through the member pointer. An override is returned
// as given, without inversion or dead zone, even for a name the table lacks.
std::optional<float> InputSystem::TryGetAxisReading(std::string_view name, float AxisState::*reading) const {
    if (auto it = axisOverrides_.find(name); it != axisOverrides_.end()) {
        return it->second;
    }
    std::optional<float> best;
    const std::vector<std::size_t>* named = FindAxesNamed(name);
    if (named == nullptr) {
        return best;
    }
    const std::vector<InputAxisSettings>& axes = table_.GetAxes();
    for (std::size_t i : *named) {
        float value = Output(axes[i], axisStates_[i].*reading);
        // Among axes sharing a name the strongest reading wins: -0.8 beats 0.5. On a tie the one
        // earlier in the table stays.
        if (!best || std::fabs(value) > std::fabs(*best)) {
            best = value;
        }
    }
    return best;
}

// One matching key on one axis of that name is enough for true. Negative buttons and axis
// overrides play no part, and nullopt means the name is unknown, unlike false.
std::optional<bool> InputSystem::TryGetButtonEdge(std::string_view name,
                                                  const std::function<bool(KeyCode)>& test) const {
    const std::vector<std::size_t>* named = FindAxesNamed(name);
    if (named == nullptr) {
        return std::nullopt;
    }
    const std::vector<InputAxisSettings>& axes = table_.GetAxes();
    for (std::size_t i : *named) {
        if (test(axes[i].positiveButton) || test(axes[i].altPositiveButton)) {
            return true;
        }
    }
    return false;
}

// The pointer leads into axesByName_ and is good only until SetAxisTable rebuilds that map.
const std::vector<std::size_t>* InputSystem::FindAxesNamed(std::string_view name) const {
    auto it = axesByName_.find(name);
    return it != axesByName_.end() ? &it->second : nullptr;
}

}  // namespace engine
