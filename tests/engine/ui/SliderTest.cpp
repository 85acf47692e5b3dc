/*
 * Drives a Slider through its setters and through simulated pointer input, then checks its value,
 * its change events and the anchors of its fill. Build makes the same bar for each test and hooks
 * a listener that appends to the Bar's own list. An expected list therefore fixes both how many
 * changes were announced and their order.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::RectOf;
using testing_support::UiElementDef;

namespace {

// A 400 x 40 bar with its left edge at x 100, y 500: Slider, background, fill area with a fill.
struct Bar {
    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    std::vector<float> heard;
};

class SliderTest : public testing_support::UiFixture {
protected:
    void Build(Bar& bar) {
        GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
        GameObject& root = MakeElement("Health", canvas,
                                       {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f}, {100.0f, 500.0f}, {400.0f, 40.0f}});
        root.AddComponent<Image>();
        // Anchors on opposite corners with no offset or size make an element cover its parent, so
        // the fill's width depends on its anchors alone.
        UiElementDef stretch{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
        GameObject& area = MakeElement("FillArea", root, stretch);
        bar.fill = &MakeElement("Fill", area, stretch);
        bar.fill->AddComponent<Image>();
        bar.slider = &root.AddComponent<Slider>();
        bar.slider->fillRect = Ref<RectTransform>(&RectOf(*bar.fill));
        // The listener keeps a reference to the caller's Bar, so the Bar must outlive any event
        // the slider raises.
        bar.slider->onValueChanged.AddListener([&bar](float value) { bar.heard.push_back(value); });
    }
};

TEST_F(SliderTest, ValuesStayInTheRangeAndOnlyChangesAreHeard) {
    struct Case {
        const char* name;
        float minValue;
        float maxValue;
        bool wholeNumbers;
        std::vector<float> set;
        float expected;
        std::vector<float> heard;
    };
    // The bottom case sets 7 first, so clamping 1 to 5 is a change from a value inside the range
    // and is heard as a second event.
    const Case cases[] = {
        {"inside the range", 0.0f, 1.0f, false, {0.25f}, 0.25f, {0.25f}},
        {"above the top is the top", 0.0f, 10.0f, false, {12.0f}, 10.0f, {10.0f}},
        {"below the bottom is the bottom", 5.0f, 10.0f, false, {7.0f, 1.0f}, 5.0f, {7.0f, 5.0f}},
        {"whole numbers round", 0.0f, 10.0f, true, {3.4f, 3.6f}, 4.0f, {3.0f, 4.0f}},
        {"the same value twice is heard once", 0.0f, 1.0f, false, {0.5f, 0.5f}, 0.5f, {0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar;
        Build(bar);
        bar.slider->minValue = c.minValue;
        bar.slider->maxValue = c.maxValue;
        bar.slider->wholeNumbers = c.wholeNumbers;
        for (float value : c.set) {
            bar.slider->SetValue(value);
        }
        EXPECT_FLOAT_EQ(bar.slider->GetValue(), c.expected);
        EXPECT_EQ(bar.heard, c.heard);
        // The next round makes another "Canvas", and this round's Bar ends here, so the slider
        // whose listener refers to it has to go first.
        Object::DestroyImmediate(Ref<Object>(GameObject::Find("Canvas")));
    }
}

TEST_F(SliderTest, TheFillFollowsTheValueAndARangeChangeIsHeard) {
    Bar bar;
    Build(bar);
    bar.slider->SetMaxValue(200.0f);
    bar.slider->SetValue(50.0f);
    // 50 of 200 is a quarter, so the right anchor sits at 0.25 and the fill is 0.25 * 400 = 100
    // wide.
    EXPECT_EQ(RectOf(*bar.fill).GetAnchorMax(), Vector2(0.25f, 1.0f));
    EXPECT_NEAR(RectOf(*bar.fill).GetScreenRect().width, 100.0f, 1e-3f);

    // 50 no longer fits, so the new limit pulls the value down to 40 and announces it.
    bar.slider->SetMaxValue(40.0f);
    EXPECT_FLOAT_EQ(bar.slider->GetValue(), 40.0f);
    EXPECT_EQ(bar.heard, (std::vector<float>{50.0f, 40.0f}));
    EXPECT_EQ(RectOf(*bar.fill).GetAnchorMax(), Vector2(1.0f, 1.0f));

    // The silent setter skips the listener but still moves the fill: 10 of 40 is 0.25.
    bar.slider->SetValueWithoutNotify(10.0f);
    EXPECT_EQ(bar.heard.size(), 2u);
    EXPECT_EQ(RectOf(*bar.fill).GetAnchorMax(), Vector2(0.25f, 1.0f));
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderTheFinger) {
    Bar bar;
    Build(bar);
    bar.slider->maxValue = 100.0f;

    // The bar spans x 100 to 500, so 200 gives (200 - 100) / 400 * 100 = 25, 204 gives 26, and 700
    // is past the end.
    ui().Drag({{200.0f, 500.0f}, {204.0f, 500.0f}, {700.0f, 500.0f}});

    EXPECT_EQ(bar.heard, (std::vector<float>{25.0f, 26.0f, 100.0f})) << "no threshold, clamped past the end";

    bar.slider->interactable = false;
    // On an interactable slider x 300 would give 50; here the 100 left by the drag must stay.
    ui().TapAt({300.0f, 500.0f});
    EXPECT_FLOAT_EQ(bar.slider->GetValue(), 100.0f);
}

}  // namespace
