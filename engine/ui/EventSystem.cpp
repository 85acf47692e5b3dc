/*
 * Turns touches and mouse buttons into calls on UI handler components. OnInput brings the layout
 * up to date first, unless that is switched off, because raycasts test against the rectangles it
 * produces. Each pointer then runs through Press, Move and Release, which share one PointerState
 * per pointer id. Press records which objects the later drag, up and click calls go to, and these
 * are kept as Refs and resolved again at each use, since a handler may destroy them. Raycasts
 * gather hits one sorting root at a time and then sort them topmost first.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// A behaviour must be enabled as well as sit on an active object; for other components only the
// object's active state counts.
bool IsLiveHandler(const Component& component) {
    if (component.IsBehaviour()) {
        return static_cast<const Behaviour&>(component).IsActiveAndEnabled();
    }
    return component.GetGameObject().IsActiveInHierarchy();
}

// Handler interfaces are separate bases beside Behaviour, so they are found by a dynamic_cast
// across the component's bases.
template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.GetAllComponents()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && IsLiveHandler(*component)) {
            return true;
        }
    }
    return false;
}

// The first object from `start` up its parents with a live Handler; nullptr when none.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr; t = t->GetParent()) {
        if (HasHandler<Handler>(t->GetGameObject())) {
            return &t->GetGameObject();
        }
    }
    return nullptr;
}

// Calls every live Handler on the object. Handlers may destroy or disable things, so each is looked up again.
template <typename Handler, typename Call>
void Execute(const Ref<GameObject>& target, Call call) {
    GameObject* object = target.Resolve();
    if (object == nullptr) {
        return;
    }
    // Gathered before the first call, so a handler that adds or removes components does not
    // disturb the walk over the component list. One added during the calls is not called this
    // time.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->GetAllComponents()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Resolve();
        if (component != nullptr && IsLiveHandler(*component)) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

// Gives nullptr both for a miss and for a hit whose object no longer resolves.
GameObject* HitObject(const std::optional<RaycastResult>& hit) {
    return hit ? hit->gameObject.Resolve() : nullptr;
}

// A canvas with no raycaster still takes pointers; only one that is present but disabled blocks
// them.
bool IsRaycastBlockedOn(const Canvas& canvas) {
    const GraphicRaycaster* raycaster = canvas.GetGameObject().GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && !raycaster->IsEnabled();
}

}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Get() {
    return Engine::Current().GetOrAddSystem<EventSystem>();
}

// Unlike Get, this does not add the system, so callers must handle nullptr.
EventSystem* EventSystem::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetSystem<EventSystem>() : nullptr;
}

void EventSystem::OnInput() {
    if (layoutEveryFrame_) {
        UpdateLayout();
    }
    InputSystem& input = InputSystem::Get();
    // A local list, so handlers that run during the loop cannot change what is being walked.
    std::vector<Touch> touches = input.GetTouches();
    for (const Touch& touch : touches) {
        ProcessTouch(touch);
    }
    if (!touches.empty()) {
        return;  // a touch screen's fingers stand in for the mouse
    }
    for (int button = 0; button < 3; ++button) {
        ProcessMouseButton(button, input.GetMousePosition());
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<SortedHit> hits;
    for (const SortingRoot& root : CollectSortingRoots()) {
        // Depth restarts for each root, so depths compare only within one root; the sort must look
        // at order and sequence before it.
        int depth = 0;
        CollectHits(root.canvas->GetGameObject(), root, true, screenPosition, depth, hits);
    }
    // Written as (order, sequence, depth), the hits (0,2,7), (5,1,1) and (0,3,3) come out as
    // (5,1,1), (0,3,3), (0,2,7).
    std::stable_sort(hits.begin(), hits.end(), [](const SortedHit& a, const SortedHit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) {
            return a.result.sortingOrder > b.result.sortingOrder;
        }
        if (a.sequence != b.sequence) {
            return a.sequence > b.sequence;
        }
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const SortedHit& hit : hits) {
        results.push_back(hit.result);
    }
    return results;
}

std::optional<RaycastResult> EventSystem::RaycastTop(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits = RaycastAll(screenPosition);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Any negative id reads the one mouse position, whichever button it stands for. A finger id
    // that is not among the current touches ends in false.
    if (pointerId < 0) {
        return RaycastTop(InputSystem::Get().GetMousePosition()).has_value();
    }
    for (const Touch& touch : InputSystem::Get().GetTouches()) {
        if (touch.fingerId == pointerId) {
            return RaycastTop(touch.position).has_value();
        }
    }
    return false;
}

void EventSystem::AddCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    // Adding a canvas twice keeps its first place in the list, which matters because the place
    // decides who is on top at equal sort order.
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) {
        canvases_.push_back(ref);
    }
}

void EventSystem::RemoveCanvas(const Canvas& canvas) {
    ObjectHandle handle = canvas.GetHandle();
    // Refs that no longer point at a canvas are swept out in the same pass.
    std::erase_if(canvases_, [handle](const Ref<Canvas>& ref) { return ref.GetHandle() == handle || !ref; });
}

// Builds a snapshot of everything the layout depends on and returns early when it equals the one
// from the last layout. The snapshot is built even when forced, because it is stored for the next
// comparison.
void EventSystem::UpdateLayout(bool force) {
    LayoutInputs inputs;
    inputs.changes = Transform::GetLayoutChangeCount();
    inputs.screenWidth = Screen::width();
    inputs.screenHeight = Screen::height();
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        const Canvas* canvas = ref.Resolve();
        if (canvas == nullptr || !canvas->IsRootCanvas()) {
            continue;
        }
        roots.push_back(ref);
        // The fixed -1 keeps a world-space canvas's scale factor out of the comparison, while a
        // switch to or from screen space still shows up as a change.
        float scale = canvas->IsScreenSpace() ? canvas->GetScaleFactor() : -1.0f;
        inputs.rootCanvases.emplace_back(canvas->GetHandle().Pack(), scale);
    }
    if (!force && laidOut_ && inputs == laidOutFor_) {
        return;
    }
    for (const Ref<Canvas>& ref : roots) {
        if (const Canvas* canvas = ref.Resolve()) {
            if (const RectTransform* rect = canvas->GetComponent<RectTransform>()) {
                rect->ForceUpdateRectTransforms();
            }
        }
    }
    // Laying out moves transforms, which counts as changes: take the count after it.
    inputs.changes = Transform::GetLayoutChangeCount();
    laidOutFor_ = std::move(inputs);
    laidOut_ = true;
}

void EventSystem::ProcessTouch(const Touch& touch) {
    // Creates the state on first sight of the finger. References into a std::map stay valid when
    // other pointers are added, so it can be held across the handler calls.
    PointerState& state = pointers_[touch.fingerId];
    state.data.pointerId = touch.fingerId;
    state.data.button = PointerEventData::InputButton::Left;
    switch (touch.phase) {
        case TouchPhase::Began: Press(state, touch.position); return;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Move(state, touch.position); return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // The last position goes out first, so a running drag gets its final OnDrag before
            // OnEndDrag.
            Move(state, touch.position);
            Release(state);
            // This destroys what `state` refers to, so it must come last. The next touch with this
            // id starts untracked, with a zero delta.
            pointers_.erase(touch.fingerId);
            return;
    }
}

// A press and a release in the same frame are both sent, in that order, so a quick click is never lost.
void EventSystem::ProcessMouseButton(int button, Vector2 position) {
    InputSystem& input = InputSystem::Get();
    // Relies on the three mouse key codes being consecutive, and the InputButton cast below on the
    // same 0, 1, 2 order. Pointer ids count down instead: button 2 becomes kMouseLeftId - 2.
    KeyCode key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
    int pointerId = PointerEventData::kMouseLeftId - button;
    PointerState& state = pointers_[pointerId];
    state.data.pointerId = pointerId;
    state.data.button = static_cast<PointerEventData::InputButton>(button);
    if (input.GetKeyDown(key)) {
        Press(state, position);
    } else {
        Move(state, position);
    }
    // A release whose press was not handled here, for example because touches stood in for the
    // mouse in that frame, sends nothing.
    if (input.GetKeyUp(key) && state.pressed) {
        Release(state);
    }
}

// The nearest down handler at or above the hit graphic takes the press. Only when there is none is
// the nearest click handler remembered instead, without a call. The objects stored here receive
// the later events even if the pointer leaves them.
void EventSystem::Press(PointerState& state, Vector2 position) {
    PointerEventData& data = state.data;
    Track(state, position);
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;

    std::optional<RaycastResult> hit = RaycastTop(position);
    data.pointerCurrentRaycast = hit.value_or(RaycastResult{});
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* target = HitObject(hit);

    GameObject* pressed = FindHandler<IPointerDownHandler>(target);
    if (pressed != nullptr) {
        Execute<IPointerDownHandler>(Ref<GameObject>(pressed),
                                     [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        pressed = FindHandler<IPointerClickHandler>(target);
    }

    float now = Time::unscaledTime();
    bool again = pressed != nullptr && state.lastPress == Ref<GameObject>(pressed);
    // Counts quick presses on the same object. Presses at 1.0, 1.2 and 1.4 seconds count 1, 2, 3,
    // each being less than 0.3 after the one before; a press at 1.8 starts again at 1.
    data.clickCount = again && now - data.clickTime < kDoubleClickSeconds ? data.clickCount + 1 : 1;
    data.clickTime = now;

    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(target);
    // Looked up apart from the press, so a child can take the press while a parent, such as a
    // scroll view, takes the drag.
    data.pointerDrag = Ref<GameObject>(FindHandler<IDragHandler>(target));
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag, [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    state.pressed = true;
}

// The position is tracked even with nothing pressed, so the next delta spans one step. Drag calls
// need a press, a drag target and movement.
void EventSystem::Move(PointerState& state, Vector2 position) {
    PointerEventData& data = state.data;
    Track(state, position);
    if (!state.pressed || !data.pointerDrag || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging && ShouldStartDrag(data)) {
        Execute<IBeginDragHandler>(data.pointerDrag, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false. The first OnDrag
        // follows in this same Move.
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // Once something else takes the drag, the pressed object is let go and will not be clicked.
    if (data.pointerPress != data.pointerDrag) {
        Execute<IPointerUpHandler>(data.pointerPress, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        // With this empty, later moves and Release find nobody to send a second OnPointerUp to.
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    Execute<IDragHandler>(data.pointerDrag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

// Sends up, then click, then end-drag, and clears the press only after all three, since the
// handlers read the same data.
void EventSystem::Release(PointerState& state) {
    PointerEventData& data = state.data;
    Execute<IPointerUpHandler>(data.pointerPress, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });

    // Cast again after OnPointerUp, so the click test sees any change that handler made to the UI.
    std::optional<RaycastResult> hit = RaycastTop(data.position);
    data.pointerCurrentRaycast = hit.value_or(RaycastResult{});
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(HitObject(hit));
    GameObject* pressed = data.pointerPress.Resolve();
    // Compares handler objects, not graphics: pressing one child of a button and releasing over
    // another still clicks the button. Releasing elsewhere does not.
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        Execute<IPointerClickHandler>(data.pointerPress, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    }

    // Must be saved before pointerPress is cleared below; the next Press compares against it to
    // count repeated clicks.
    state.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    data.pointerDrag = {};
    state.pressed = false;
}

void EventSystem::Track(PointerState& state, Vector2 position) {
    // Needs the old position, so it runs before the overwrite. A move from (100, 50) to (104, 53)
    // gives (4, 3); the first position gives zero, not a jump from the origin.
    state.data.delta = state.tracked ? position - state.data.position : Vector2::zero;
    state.data.position = position;
    state.tracked = true;
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    if (!data.useDragThreshold) {
        return true;
    }
    float threshold = static_cast<float>(pixelDragThreshold_);
    // Measured from the press position, not the last frame, so slow movement adds up. Squares
    // avoid a root: with threshold 10, an offset of (6, 8) gives 100 and starts the drag, while
    // (6, 7) gives 85 and does not.
    return (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
}

// Roots are the shown screen-space root canvases and the nested canvases that sort on their own.
std::vector<EventSystem::SortingRoot> EventSystem::CollectSortingRoots() const {
    std::vector<SortingRoot> roots;
    int sequence = 0;
    for (const Ref<Canvas>& ref : canvases_) {
        const Canvas* canvas = ref.Resolve();
        // Counted for skipped canvases too; the gaps are harmless, as only the relative order
        // matters.
        ++sequence;
        if (canvas == nullptr || !canvas->IsScreenSpace() || !canvas->IsShown()) {
            continue;
        }
        // Such a canvas is reached through its parent's walk instead; listing it here as well
        // would report its graphics twice.
        if (!canvas->IsRootCanvas() && !canvas->overrideSorting) {
            continue;
        }
        // The raycaster is looked up on the root canvas, so disabling that one also blocks nested
        // canvases that sort on their own.
        if (IsRaycastBlockedOn(canvas->GetRootCanvas())) {
            continue;
        }
        roots.push_back({canvas, canvas->GetEffectiveSortingOrder(), sequence});
    }
    return roots;
}

// Walks the canvas in draw order (parents before children, siblings in order), numbering every graphic so
// that later ones sort above earlier ones. Nested canvases that sort on their own are walked as roots.
void EventSystem::CollectHits(const GameObject& object, const SortingRoot& root, bool isRoot, Vector2 point, int& depth,
                              std::vector<SortedHit>& hits) const {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    // The starting canvas skips this test, or one with overrideSorting would reject itself. A
    // disabled nested canvas hides its whole subtree from pointers.
    if (!isRoot) {
        const Canvas* nested = object.GetComponent<Canvas>();
        if (nested != nullptr && (!nested->IsEnabled() || nested->overrideSorting)) {
            return;
        }
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        // Counts graphics that are missed too, and is shared by reference through the recursion: a
        // parent gets 1, its first child 2 and the next child 3, so the last one wins.
        ++depth;
        if (IsHit(*graphic, point)) {
            RaycastResult result;
            result.gameObject = Ref<GameObject>::FromHandleUnchecked(object.GetHandle());
            result.graphic = Ref<Graphic>::FromHandleUnchecked(graphic->GetHandle());
            result.sortingOrder = root.order;
            result.depth = depth;
            result.screenPosition = point;
            hits.push_back({result, root.sequence});
        }
    }
    for (const Transform* child : object.GetTransform().GetChildren()) {
        CollectHits(child->GetGameObject(), root, false, point, depth, hits);
    }
}

// Does not test whether the object is active, because CollectHits has already dropped inactive
// ones. A graphic without a RectTransform cannot be hit.
bool EventSystem::IsHit(const Graphic& graphic, Vector2 point) const {
    if (!graphic.IsEnabled() || !graphic.raycastTarget) {
        return false;
    }
    const RectTransform* rect = graphic.GetRectTransform();
    if (rect == nullptr || !rect->ContainsScreenPoint(point)) {
        return false;
    }
    return CanvasGroup::CanReceiveRaycasts(graphic.GetGameObject());
}

}  // namespace engine
