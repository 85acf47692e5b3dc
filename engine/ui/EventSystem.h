#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
struct Touch;

// Sends pointer input to the UI. Once a frame, after the input step and before Update, it brings the canvases'
// layout up to date, then takes the frame's touches (or, without touches, the mouse buttons) and sends pointer
// down, up and click, and begin-drag, drag and end-drag, to the handler components of the graphic under each
// pointer (see IPointerDownHandler and its kin).
//
// The graphic under a point is the topmost raycast target of the shown screen-space canvases: higher sort order
// first, then whatever draws later (later siblings, children over parents). A canvas group that does not block
// raycasts lets the pointer through to what lies below. Made by the first canvas.
class EventSystem final : public EngineSystem {
public:
    static constexpr int kDefaultPixelDragThreshold = 10;
    static constexpr float kDoubleClickSeconds = 0.3f;

    EventSystem();
    ~EventSystem() override;

    // The running engine's event system, added to it on first use.
    [[nodiscard]] static EventSystem& Get();
    [[nodiscard]] static EventSystem* TryGet();

    [[nodiscard]] int GetPriority() const override { return -100; }
    void OnInput() override;

    // Every graphic under the point, topmost first.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    [[nodiscard]] std::optional<RaycastResult> RaycastTop(Vector2 screenPosition) const;
    // Whether a UI graphic is under the mouse (the mouse ids) or under a finger that is down (a finger id).
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeftId) const;

    // Pixels a pressed pointer must move before a drag begins.
    [[nodiscard]] int GetPixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // Canvases add themselves while enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);
    // Lays out every root canvas when a layout-driven transform, a canvas, its scale or the screen has changed
    // since the last time (always, with `force`).
    void UpdateLayout(bool force = false);
    // Off: the input step no longer lays out the canvases; they are laid out only when asked
    // (Canvas::ForceUpdateCanvases) or read. For measuring what the layout costs.
    void SetLayoutEveryFrame(bool everyFrame) { layoutEveryFrame_ = everyFrame; }

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        bool tracked = false;  // has a position from an earlier frame to measure delta from
        Ref<GameObject> lastPress;
    };
    struct SortingRoot {
        const Canvas* canvas = nullptr;
        int order = 0;
        int sequence = 0;  // later canvases of the same order draw on top
    };
    struct SortedHit {
        RaycastResult result;
        int sequence = 0;
    };

    void ProcessTouch(const Touch& touch);
    void ProcessMouseButton(int button, Vector2 position);
    void Press(PointerState& state, Vector2 position);
    void Move(PointerState& state, Vector2 position);
    void Release(PointerState& state);
    void Track(PointerState& state, Vector2 position);
    [[nodiscard]] bool ShouldStartDrag(const PointerEventData& data) const;
    [[nodiscard]] std::vector<SortingRoot> CollectSortingRoots() const;
    void CollectHits(const GameObject& object, const SortingRoot& root, bool isRoot, Vector2 point, int& depth,
                     std::vector<SortedHit>& hits) const;
    [[nodiscard]] bool IsHit(const Graphic& graphic, Vector2 point) const;

    std::vector<Ref<Canvas>> canvases_;
    // What the last layout was made for.
    struct LayoutInputs {
        std::uint64_t changes = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        std::vector<std::pair<std::uint64_t, float>> rootCanvases;  // handle, scale (negative: world space)
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs laidOutFor_;
    bool layoutEveryFrame_ = true;
    bool laidOut_ = false;
    std::map<int, PointerState> pointers_;
    int pixelDragThreshold_ = kDefaultPixelDragThreshold;
};

}  // namespace engine
