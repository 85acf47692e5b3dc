/*
 * Feeds touches and mouse input to the event system and checks which objects hear of them, in what
 * order and at which positions. Small recorder components log the calls they receive, and the
 * tests compare those logs with the expected sequence. Input set through InputDriver takes effect
 * at the next Tick, so a test that looks at a state in the middle of a gesture ticks after each
 * step. Images provide the areas that can be hit; the handlers sit on the same object or on one
 * above it.
 */
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::RectOf;
using testing_support::UiElementDef;

namespace {

using Events = std::vector<std::string>;

// Whole floats print without decimals, so a pointer at (500, 500) gives "down(500,500)" and the
// expected logs stay short.
std::string At(const char* what, Vector2 point) {
    return fmt::format("{}({},{})", what, point.x, point.y);
}

// Writes down every pointer event it gets, with the pointer's position (and delta for drags).
class PointerRecorder final : public Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IInitializePotentialDragHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData& e) override { events.push_back(At("down", e.position)); }
    void OnPointerUp(const PointerEventData& e) override { events.push_back(At("up", e.position)); }
    void OnPointerClick(const PointerEventData& e) override { events.push_back(At("click", e.position)); }
    // Runs after the press and before any drag, while the event data can still be changed.
    // Clearing useDragThreshold here makes the first move begin the drag, however small it is.
    void OnInitializePotentialDrag(PointerEventData& e) override {
        events.push_back("potential");
        e.useDragThreshold = useThreshold;
    }
    void OnBeginDrag(const PointerEventData& e) override { events.push_back(At("begin", e.position)); }
    // The delta is the movement since the previous pointer position, not since the press.
    void OnDrag(const PointerEventData& e) override { events.push_back(At("drag", e.position) + At(" by", e.delta)); }
    void OnEndDrag(const PointerEventData& e) override { events.push_back(At("end", e.position)); }

    Events events;
    bool useThreshold = true;
};

// Only drags, like a scroll view.
class DragRecorder final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData& e) override { events.push_back(At("begin", e.position)); }
    void OnDrag(const PointerEventData& e) override { events.push_back(At("drag", e.position)); }
    void OnEndDrag(const PointerEventData& e) override { events.push_back(At("end", e.position)); }
    Events events;
};

// Only clicks.
class ClickRecorder final : public Behaviour, public IPointerClickHandler {
public:
    // Keeps the pointer id, because that is what tells a left mouse click from a right one.
    void OnPointerClick(const PointerEventData& e) override { clicks.push_back(e.pointerId); }
    std::vector<int> clicks;
};

// A knob that follows the finger by moving its own Transform, as an on-screen stick does. It takes the press
// (doing nothing with it) because only the object that took the press hears of the release.
class Knob final : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData&) override {}
    // Turns the finger's position into the parent's space and limits its distance from the
    // parent's origin to 100. With the stick at (300, 300), a finger at (330, 340) gives (30, 40),
    // which is 50 long and stays. A finger at (600, 300) gives (300, 0), cut to (100, 0). The knob
    // must have a parent.
    void OnDrag(const PointerEventData& e) override {
        Vector3 local = GetTransform().GetParent()->InverseTransformPoint({e.position.x, e.position.y, 0.0f});
        GetTransform().SetLocalPosition(Vector3::ClampMagnitude(local, 100.0f));
    }
    void OnPointerUp(const PointerEventData&) override { GetTransform().SetLocalPosition(Vector3::zero); }
};

class EventSystemTest : public testing_support::UiFixture {
protected:
    // A 200 x 200 square centred at (500, 500) with a recorder.
    PointerRecorder& MakePad() {
        GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
        GameObject& pad =
            MakeElement("Pad", canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {500.0f, 500.0f}, {200.0f, 200.0f}});
        // The image makes the square something a pointer can hit; the recorder beside it then
        // receives the events.
        pad.AddComponent<Image>();
        return pad.AddComponent<PointerRecorder>();
    }
};

// The first point of a path is the press, and the release comes at the last one. Since the pad
// takes both the press and the drag, it still gets a click after dragging, provided that the
// release is over it.
TEST_F(EventSystemTest, ADragSendsDownBeginDragsUpClickAndEndInOrder) {
    struct Case {
        const char* name;
        bool useThreshold;
        std::vector<Vector2> path;
        Events expected;
    };
    // In the first case (504, 500) is 4 pixels from the press and starts nothing; (515, 500) is 15
    // away and begins the drag. Its delta is 11 because it counts from 504. In the third case
    // (505, 505) is about 7.1 pixels away, still under 10. The pad spans 400 to 600 both ways, so
    // (900, 900) is off it.
    const Case cases[] = {
        {"the drag begins once the finger is 10 pixels from where it went down",
         true,
         {{500.0f, 500.0f}, {504.0f, 500.0f}, {515.0f, 500.0f}, {530.0f, 510.0f}},
         {"down(500,500)", "potential", "begin(515,500)", "drag(515,500) by(11,0)", "drag(530,510) by(15,10)",
          "up(530,510)", "click(530,510)", "end(530,510)"}},
        {"without a threshold the first move drags",
         false,
         {{500.0f, 500.0f}, {504.0f, 500.0f}},
         {"down(500,500)", "potential", "begin(504,500)", "drag(504,500) by(4,0)", "up(504,500)", "click(504,500)",
          "end(504,500)"}},
        {"small moves press and click without a drag",
         true,
         {{500.0f, 500.0f}, {503.0f, 502.0f}, {505.0f, 505.0f}},
         {"down(500,500)", "potential", "up(505,505)", "click(505,505)"}},
        {"released off the pad: up and end, no click",
         true,
         {{500.0f, 500.0f}, {560.0f, 500.0f}, {900.0f, 900.0f}},
         {"down(500,500)", "potential", "begin(560,500)", "drag(560,500) by(60,0)", "drag(900,900) by(340,400)",
          "up(900,900)", "end(900,900)"}},
        {"a press that starts off the pad tells it nothing", true, {{100.0f, 100.0f}, {500.0f, 500.0f}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerRecorder& pad = MakePad();
        pad.useThreshold = c.useThreshold;

        ui().Drag(c.path);

        EXPECT_EQ(pad.events, c.expected);
        // The next round builds another "Canvas" with a pad in the same place, so this one must be
        // gone by then.
        Object::DestroyImmediate(Ref<Object>(GameObject::Find("Canvas")));
    }
}

// The entry covers x 100 to 300 and y 175 to 225 inside the list. The button handles the press but
// no drags, so the drag goes to the recorder on the parent.
TEST_F(EventSystemTest, AScrollViewTakesTheDragFromAButtonInsideIt) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& view =
        MakeElement("List", canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 400.0f}});
    view.AddComponent<Image>();
    DragRecorder& list = view.AddComponent<DragRecorder>();
    GameObject& entry = MakeElement("Entry", view, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 50.0f}});
    entry.AddComponent<Image>();
    Button& button = entry.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });

    InputDriver::BeginTouch(0, {200.0f, 200.0f});
    Tick();
    EXPECT_TRUE(button.IsPressed());
    // 30 pixels up is past the drag threshold and also above the entry's top edge at 225.
    InputDriver::MoveTouch(0, {200.0f, 230.0f});
    Tick();
    EXPECT_FALSE(button.IsPressed()) << "the list took the drag and let the button go";
    // Back over the button before the release, to show that a press lost to a drag is not picked
    // up again.
    InputDriver::MoveTouch(0, {200.0f, 200.0f});
    Tick();
    InputDriver::EndTouch(0);
    Tick();

    EXPECT_EQ(clicks, 0) << "a drag is no click, even back over the button";
    // Begin and the first drag arrive in the same frame, at the same position.
    EXPECT_EQ(list.events, (Events{"begin(200,230)", "drag(200,230)", "drag(200,200)", "end(200,200)"}));

    ui().TapAt({200.0f, 200.0f});
    EXPECT_EQ(clicks, 1) << "a tap still clicks the entry";
}

// Canvases are ordered by sorting order first. Inside one canvas later siblings lie over earlier
// ones, and children over their parent.
TEST_F(EventSystemTest, HitsComeTopmostFirst) {
    GameObject& low = MakeCanvas("Low", 0).GetGameObject();
    GameObject& high = MakeCanvas("High", 5).GetGameObject();
    UiElementDef full{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
    MakeElement("LowBack", low, full).AddComponent<Image>();
    GameObject& lowPanel = MakeElement("LowPanel", low, full);
    lowPanel.AddComponent<Image>();
    MakeElement("LowPanelChild", lowPanel, full).AddComponent<Image>();
    MakeElement("LowFront", low, full).AddComponent<Image>();
    MakeElement("HighBack", high, full).AddComponent<Image>();
    GameObject& nested = MakeElement("Nested", high, full);
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    // With its own sorting order of -3 the nested canvas drops below Low at 0, although its parent
    // canvas High is at 5.
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortingOrder = -3;
    MakeElement("NestedImage", nested, full).AddComponent<Image>();

    std::vector<std::string> names;
    // The centre of the 1920 x 1080 screen, which all these full-size images cover.
    for (const RaycastResult& hit : EventSystem::Get().RaycastAll({960.0f, 540.0f})) {
        names.push_back(hit.gameObject->GetName());
    }

    // Nested is missing from the list because it has no image of its own.
    EXPECT_EQ(names, (std::vector<std::string>{"HighBack", "LowFront", "LowPanelChild", "LowPanel", "LowBack",
                                               "NestedImage"}));
}

// Moving the Transform directly must move the area that can be hit as well. The stick has no
// image, so a point that the knob has left hits nothing.
TEST_F(EventSystemTest, AKnobThatMovesItsTransformIsHitWhereItNowIs) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& stick =
        MakeElement("Stick", canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {300.0f, 300.0f}, {300.0f, 300.0f}});
    GameObject& knob = MakeElement("Knob", stick, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80.0f, 80.0f}});
    knob.AddComponent<Image>();
    knob.AddComponent<Knob>();

    InputDriver::BeginTouch(0, {300.0f, 300.0f});
    Tick();
    InputDriver::MoveTouch(0, {330.0f, 340.0f});
    Tick();
    EXPECT_EQ(RectOf(knob).GetAnchoredPosition(), Vector2(30.0f, 40.0f));
    // The knob is 80 wide and covered x 260 to 340 at first, which included 265. Centred on 330 it
    // starts at 290.
    std::optional<RaycastResult> underOldCentre = EventSystem::Get().RaycastTop({265.0f, 300.0f});
    EXPECT_FALSE(underOldCentre) << "the knob left (265, 300) behind";
    std::optional<RaycastResult> underNewCentre = EventSystem::Get().RaycastTop({330.0f, 340.0f});
    ASSERT_TRUE(underNewCentre);
    EXPECT_EQ(underNewCentre->gameObject, Ref<GameObject>(&knob));

    InputDriver::MoveTouch(0, {600.0f, 300.0f});
    Tick();
    EXPECT_EQ(RectOf(knob).GetAnchoredPosition(), Vector2(100.0f, 0.0f)) << "clamped to the stick's range";

    // The finger is at x 600 while the clamped knob ends at 440. The release still reaches the
    // knob because it took the press, and it springs back to the centre.
    InputDriver::EndTouch(0);
    Tick();
    EXPECT_EQ(RectOf(knob).GetAnchoredPosition(), Vector2::zero);
}

// Button 0 goes down and up before a single Tick, so the click has to come from the recorded press
// and release, not from the state at the end of the frame.
TEST_F(EventSystemTest, TheMouseClicksWithTheLeftButtonEvenInsideOneFrame) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& target =
        MakeElement("Target", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.0f, 100.0f}});
    target.AddComponent<Image>();
    // The recorder and the button share one object, and both get the left click. The right click
    // reaches the recorder, but the button ignores it.
    ClickRecorder& clicks = target.AddComponent<ClickRecorder>();
    Button& button = target.AddComponent<Button>();
    int buttonClicks = 0;
    button.onClick.AddListener([&buttonClicks] { ++buttonClicks; });

    InputDriver::SetMousePosition({960.0f, 540.0f});
    InputDriver::PressMouseButton(0);
    InputDriver::ReleaseMouseButton(0);
    Tick();
    InputDriver::PressMouseButton(1);
    Tick();
    InputDriver::ReleaseMouseButton(1);
    Tick();

    EXPECT_EQ(clicks.clicks, (std::vector<int>{PointerEventData::kMouseLeftId, PointerEventData::kMouseRightId}));
    EXPECT_EQ(buttonClicks, 1) << "buttons answer the left button only";
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject());
    // The target covers x 910 to 1010, so (10, 10) is over the bare canvas, which has no image and
    // does not count.
    InputDriver::SetMousePosition({10.0f, 10.0f});
    Tick();
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
}

}  // namespace
